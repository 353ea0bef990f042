/*
 * Answers the game's SDK calls by method name and sends the outcome of logins and payments back as
 * HostBridge messages, not as return values. Each account is a random token; the list and the
 * current index are kept in a file and loaded or created by the constructor. A purchase goes from
 * the pay sheet to the game server as a POST, whose reply becomes one word for the game.
 */
#include "sandbox/channel_sdk.h"

#include "engine/core/cipher.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "sandbox/channel_token.h"
#include "sandbox/screen.h"

namespace sandbox {
namespace {

using engine::HostBridge;
using engine::HostValue;
using engine::Json;

constexpr int kLocalAccounts = 2;
constexpr size_t kUserIdLength = 12;

// The arguments of "BuySdk".
enum BuyArgument { kOrderId, kStoreId, kName, kPrice, kUserId, kUserName, kDescription, kProduct };

// get_if gives null for an argument of another type, and Require turns that into a fault.
const std::string& TextAt(const std::vector<HostValue>& arguments, BuyArgument position) {
  return engine::Require(std::get_if<std::string>(&engine::At(arguments, position)), "a text argument");
}

void ReportPayment(const char* result) { HostBridge::Send("AndroidSdkPage", result); }

}  // namespace

ChannelSdk::ChannelSdk(const engine::Path& data_dir, std::string server_address)
    : file_(FileIn(data_dir)), server_address_(std::move(server_address)) {
  if (Load()) return;
  // A failed Load may have filled both fields in part. Without the reset, rejected tokens would
  // stay ahead of the new ones.
  current_ = 0;
  tokens_.clear();
  for (int i = 0; i < kLocalAccounts; ++i) tokens_.push_back(engine::RandomToken(kTokenLength));
  Save();
}

bool ChannelSdk::Load() {
  if (!std::filesystem::exists(file_)) return false;
  const std::string text = engine::ReadFile(file_);
  try {
    const Json saved = Json::Parse(text);
    for (const Json& token : saved["tokens"].Items()) tokens_.push_back(token.String());
    current_ = static_cast<size_t>(saved["current"].Int());
    // A negative index becomes a huge size_t and fails here, and so does any index into an empty
    // list. Token() and the modulo in Call rely on this.
    if (current_ < tokens_.size() && std::ranges::all_of(tokens_, IsChannelToken)) return true;
  } catch (const engine::Fault&) {
    // Its message could quote a token.
  }
  engine::Log::Warning("{} is damaged; the channel starts new accounts", file_.string());
  engine::SetAside(file_);
  return false;
}

void ChannelSdk::Save() const {
  const Json saved = Json::Object({{"current", static_cast<int>(current_)}, {"tokens", tokens_}});
  engine::WriteFileSafely(file_, saved.Dump(), engine::Access::kUserOnly);
}

HostValue ChannelSdk::Call(std::string_view method, const std::vector<HostValue>& arguments) {
  if (record_calls) calls.push_back({std::string(method), arguments});
  if (method == "getInitSDK") return ready;
  if (method == "LoginSdk") {
    LogIn();
  } else if (method == "ChangeSdk") {
    // With two accounts the index goes 0, 1, 0. It is saved, so the next run starts with the
    // account chosen last.
    current_ = (current_ + 1) % tokens_.size();
    LogIn();
    Save();
  } else if (method == "BuySdk") {
    ShowPaySheet(arguments);
  } else if (method != "initSDK" && method != "SetDataSdk" && method != "setCanChangeAccount") {
    // An unknown name is a fault and does not pass unnoticed; the three names tested above are
    // accepted and need no work.
    engine::Fail("the channel SDK has no method {}", method);
  }
  return {};
}

void ChannelSdk::LogIn() {
  // Used up by one login. It replaces both the user id and the token, so both messages then carry
  // the same word.
  const std::optional<std::string> refusal = std::exchange(next_login_result, std::nullopt);
  // The id is shown to other players. It must say nothing of the token, nor of the hash that the server keeps.
  const std::string user_id = engine::Sha256("user:" + Token()).substr(0, kUserIdLength);
  HostBridge::Send("AndroidSdkSetUserId", refusal.value_or(user_id));
  HostBridge::Send("AndroidSdkLogin", refusal.value_or(Token()));
}

void ChannelSdk::ShowPaySheet(const std::vector<HostValue>& arguments) {
  const Json order = Json::Object({{"orderId", TextAt(arguments, kOrderId)}, {"product", TextAt(arguments, kProduct)}});
  // The earlier order gets its "cancel" before the new sheet takes its place. The new order's id
  // and product are read first, so a bad argument there leaves the old sheet open.
  if (sheet_) Cancel();
  sheet_ = OpenScreen("SandboxPaySheet");
  const std::optional<ShownProduct> shown = shown_product ? shown_product(TextAt(arguments, kStoreId)) : std::nullopt;
  // The fallback is built even when the store shows the product, so name, description and price
  // must be text in every order.
  const ShownProduct product = shown.value_or(
      ShownProduct{TextAt(arguments, kName), TextAt(arguments, kDescription), "¥" + TextAt(arguments, kPrice)});
  SetText(*sheet_, "product", product.name);
  SetText(*sheet_, "description", product.description);
  SetText(*sheet_, "price", product.price);
  OnClick(*sheet_, "pay", this, [this, order] { Pay(order.Dump()); });
  OnClick(*sheet_, "cancel", this, [this] { Cancel(); });
}

void ChannelSdk::Pay(std::string order) {
  // The sheet goes before the request is sent, so a second click cannot send the order twice.
  sheet_->DestroyNow();
  engine::Http::Send({.url = server_address_ + kPayPath,
                      .method = "POST",
                      .headers = {{"Authorization", "Bearer " + Token()}, {"Content-Type", "application/json"}},
                      .body = std::move(order)})
      .Then(this, [](const engine::HttpReply& reply) { ReportPayment(reply.Ok() ? "success" : "fail"); });
}

void ChannelSdk::Cancel() {
  sheet_->DestroyNow();
  ReportPayment("cancel");
}

}  // namespace sandbox
