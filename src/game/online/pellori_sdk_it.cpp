/*
 * Carries the game's calls to the host activity by method name, and the host's named messages back
 * into member functions. Init has to run first, since it stores the activity that the calls go
 * through and registers the listeners. A login arrives as a token, which is kept in SDKData and
 * starts the server's login routines. The user id comes in a message of its own and is sent along
 * with a purchase. The texts "cancel" and "fail" stand in place of a token, an id or a payment
 * result.
 */
#include "game/online/pellori_sdk_it.h"

#include "engine/platform/engine.h"
#include "game/framework/game_enter.h"
#include "game/online/my_server_data.h"
#include "game/online/purchase.h"
#include "game/settings.h"

namespace game {
namespace {

constexpr std::string_view kCancelled = "cancel";
constexpr std::string_view kFailed = "fail";

HostValue CallSdk(std::string_view method, const std::vector<HostValue>& arguments = {}) {
  return SDKData::jo->Call(method, arguments);
}

// Logs a login that did not come about.
bool LoginRefused(const std::string& result) {
  if (result == kCancelled) Log::Info("SDK登录取消");
  if (result == kFailed) Log::Info("SDK登录失败");
  return result == kCancelled || result == kFailed;
}

}  // namespace

void PelloriSdkIt::Init() {
  canChangeAccount = true;
  // instance() dereferences this, so neither it nor the static BuyStore may be used before Init.
  instance_ = this;
  node().KeepAcrossLoads();
  SDKData::jo = HostBridge::Activity();

  // Listeners are pointers to members of one signature, so a callback takes a string even where it
  // ignores it.
  const auto listen = [this](const char* name, void (PelloriSdkIt::*callback)(const std::string&)) {
    HostBridge::Listen(name, this, [this, callback](const std::string& argument) { (this->*callback)(argument); });
  };
  listen("AndroidSdkLogin", &PelloriSdkIt::AndroidSdkLogin);
  listen("AndroidSdkSetUserId", &PelloriSdkIt::AndroidSdkSetUserId);
  listen("AndroidSdkPage", &PelloriSdkIt::AndroidSdkPage);
  listen("AndroidToGameActionChangeAccount", &PelloriSdkIt::AndroidToGameActionChangeAccount);
  listen("AndroidToGameActionQuit", &PelloriSdkIt::AndroidToGameActionQuit);
}

void PelloriSdkIt::SDKInit() { CallSdk("initSDK"); }

bool PelloriSdkIt::GetSDKInit() { return CallSdk("getInitSDK") == HostValue(true); }

void PelloriSdkIt::SdkLogin() { CallSdk("LoginSdk"); }

void PelloriSdkIt::ChangeAccount() { CallSdk("ChangeSdk"); }

void PelloriSdkIt::SetSdkData(const std::string& uid, const std::string& name, const std::string& type,
                              const std::string& time) {
  CallSdk("SetDataSdk", {uid, name, type, time});
}

void PelloriSdkIt::SetCanChangeAccount(bool canChange) {
  canChangeAccount = canChange;
  CallSdk("setCanChangeAccount", {canChange});
}

void PelloriSdkIt::BuyStore(const std::string& orderId, int storeId, const std::string& storeName,
                            const std::string& needMoney, const std::string& storeDescribe, int flags, int fcount,
                            int nfcount) {
  instance().m_StoreId = storeId;
  // The SDK gets two ids: orderId first, then the store id as text, "3164" for 3164.
  MyServerData::ShopOderId = std::to_string(storeId);
  const std::string product = ProductPay::For(storeId, storeDescribe, flags, fcount, nfcount).Text();
  Log::Info("jsondata = {}", product);
  // A name that is not set travels as an empty HostValue, not as an empty string.
  const HostValue user_name = SDKData::UserName ? HostValue(*SDKData::UserName) : HostValue();
  CallSdk("BuySdk", {orderId, MyServerData::ShopOderId, storeName, needMoney, SDKData::UserId, user_name, storeDescribe,
                     product});
}

void PelloriSdkIt::AndroidSdkLogin(const std::string& token) {
  Log::Info("SDK登录回调");
  // A refused login leaves the earlier token in place and starts no routine.
  if (LoginRefused(token)) {
    MyServerData::StartUpFailed = true;
    return;
  }
  SDKData::Token = token;
  MyServerData::ServerIp = Settings::Current().server.production_url;
  MyServerData& server = MyServerData::instance();
  Routines::Start(server.Login(), server.StartServerPost(token));
}

void PelloriSdkIt::AndroidSdkSetUserId(const std::string& user_id) {
  // A refusal keeps the earlier UserId and, unlike in AndroidSdkLogin, does not raise
  // StartUpFailed.
  if (LoginRefused(user_id)) return;
  Log::Info("SDK登陆成功UserId = {}", user_id);
  SDKData::UserId = user_id;
}

// Only the server confirms a payment, over the hub.
void PelloriSdkIt::AndroidSdkPage(const std::string& result) {
  // Any text but the two refusals counts as a success, and the outcome changes nothing but the
  // log.
  if (result == kCancelled) {
    Log::Info("支付取消");
  } else if (result == kFailed) {
    Log::Info("支付失败");
  } else {
    Log::Info("支付成功");
  }
}

void PelloriSdkIt::AndroidToGameActionChangeAccount(const std::string& /*ignored*/) { SystemControl::ChangeAccount(); }

void PelloriSdkIt::AndroidToGameActionQuit(const std::string& /*ignored*/) { Engine::Quit(); }

}  // namespace game
