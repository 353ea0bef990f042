// The real-time hub: opening the connection, and the three messages that the server pushes.
#include "engine/core/strings.h"
#include "engine/scene/stage.h"
#include "game/data/profile/user_data.h"
#include "game/framework/msger.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/auth_provider.h"
#include "game/online/mail_list.h"
#include "game/online/my_server_data.h"
#include "game/online/purchase.h"

namespace game {
namespace {

void Listen(HubConnection& connection, const char* target, std::function<void(const ReplyValue&)> handle) {
  connection.On(target, {connection, [target, handle = std::move(handle)](const Json& arguments) {
                           ReadReply(target, [&] { handle(ReplyValue(arguments, "the argument list")); });
                         }});
}

void ShowLinkPanel(const char* tips) {
  MyServerData::TipsText = tips;
  MyServerData::IsWebSocketLink = false;
  HudCore::Show(HudTag::WebSocketLinkPanel, HudOpenType::AddOpen);
}

// From "CODE/BIT;DIAMONDS".
int DiamondsOf(const std::vector<std::string>& pieces) {
  const std::vector<std::string> detail = Split(pieces.size() > 1 ? pieces[1] : "", ";");
  const auto diamonds = detail.size() > 1 ? TryParseInt(detail[1]) : std::nullopt;
  if (!diamonds) throw BadReply("a diamond pack without its count");
  return *diamonds;
}

// The bus keys name no product, so the listeners read PaidCode.
void Announce(int code, std::string_view key) {
  MyServerData::PaidCode = code;
  Msger::Broadcast(key);
}

}  // namespace

void MyServerData::WebSocket() {
  // Between an account switch and the next login the token is still the last account's, and what its hub pushed would
  // reach the next. The next account's hub opens with its lobby's start button.
  if (!account_) {
    Log::Info("No hub while no account is logged in");
    return;
  }
  auto authentication = std::make_unique<AuthProvider>(ServerData::Token());
  // If the last went on listening, a payout or a mail could arrive twice.
  CloseHub();
  _connection = std::make_shared<HubConnection>(ServerIp + "/hub/connection", std::move(authentication));
  _connection->on_connected.Add(this, [this] {
    Log::Info("SignalR Link Suc");
    IsWebSocketLink = true;
    GetUserData();
  });
  _connection->on_error.Add(this, [this](const std::string& message) { _connection_OnError(message); });
  AddListenerOnffline();
  AddListenerOnPayCallBack();
  AddListenerGetMail();
}

void MyServerData::CloseHub() {
  if (!_connection) return;
  _connection->Close();
  Stage::FreeAtFrameEnd(std::move(_connection));
}

bool MyServerData::IsHubConnected() const {
  return _connection && _connection->state() == HubConnection::State::kConnected;
}

void MyServerData::_connection_OnError(const std::string& message) {
  Log::Info("_connection_OnError{}", message);
  // With the flag down no battle moves, so the player must be able to try again.
  if (!IsWebSocketLink) ShowLinkPanel(kLostNetworkTips);
}

void MyServerData::AddListenerOnffline() {
  Listen(*_connection, "Offline", [this](const ReplyValue& arguments) {
    if (arguments[0].Text() == _connection->id()) return;
    _connection->Close();
    ShowLinkPanel(kOtherDeviceTips);
  });
}

void MyServerData::AddListenerOnPayCallBack() {
  Listen(*_connection, "OnPayoutFinished", [this](const ReplyValue& arguments) {
    const std::string ok = arguments[0].Text();
    Log::Info("OnPayoutFinished =1= {}---{}", ok, arguments[1].Text());
    const std::string server_call_back = arguments[1].Embedded()["ServerCallBack"].Text();
    if (ok == "True") DeliverPayout(server_call_back);
  });
}

void MyServerData::DeliverPayout(const std::string& server_call_back) {
  const std::vector<std::string> pieces = Split(server_call_back, "/");
  const int code = TryParseInt(pieces.front()).value_or(0);
  if (code == product_code::kGiftPack) {
    Announce(code, msg::kBuyShopItem1);
    GetUserData();
  } else if (code == product_code::kVipPack) {
    Announce(code, msg::kBuyShopItem2);
    Announce(code, msg::kBuyShopVip);
  } else if (product_code::IsDiamondPack(code)) {
    GetDiaCount = DiamondsOf(pieces);
    Announce(code, msg::kBuyShopDia);
    GetUserData();
  } else if (product_code::IsDailyGift(code)) {
    PostDayAward(product_code::DailyGiftRow(code), {this, [code] { Announce(code, msg::kBuyDayShopItem); }});
    // The server has credited the goods, whatever becomes of that record, and the bundle's delivery does not read the
    // account: without this the device would not see them.
    GetUserData();
  } else if (product_code::IsRandomPack(code)) {
    Announce(code, msg::kBuyRandomShopItem);
  }
}

void MyServerData::AddListenerGetMail() {
  Log::Info("AddListenerGetMail");
  Listen(*_connection, "OnReceivedMail", [](const ReplyValue& arguments) {
    Log::Info("Signlar 接收邮件 = {}", arguments[1].Text());
    AddMail(ReadMail(arguments[0].Int(), arguments[1].Embedded()));
  });
}

}  // namespace game
