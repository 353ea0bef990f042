// From the shop's buy button to the channel's pay sheet. The goods come later, with the hub's payout.
#include "engine/net/hub_connection.h"
#include "game/data/tables/shop_tables.h"
#include "game/framework/ui/hud_core.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/server_call.h"

namespace game {
namespace {

// The overlay stays up while the channel opens its pay sheet.
constexpr float kOrderOverlaySeconds = 2;

}  // namespace

void MyServerData::GetOrderId(const Store2& store, Done action) {
  Routines::Start(this, Purchase(store, std::move(action)));
}

Routine MyServerData::Purchase(Store2 store, Done action) {
  // Only the hub delivers, so nothing may be paid for while it is down.
  if (!IsHubConnected()) co_await Reconnect();
  if (!IsHubConnected()) {
    Log::Warning("Product {} was not ordered: the hub is down", store.ItemID);
    co_return;
  }
  GetUersBuyCode({this, [this, store, action](const std::string& locked) {
                    if (locked == "true" || locked == "True") return;
                    Routines::Start(this,
                                    ServerOrderIdGet(store.ItemID, store.Name, std::to_string(store.SpendNum),
                                                     store.ItemDescribe, At(store.GetNum, 0), store.GiftNum, action));
                  }});
}

Routine MyServerData::Reconnect() {
  const auto connecting = [this] { return _connection && _connection->state() == HubConnection::State::kConnecting; };
  if (!connecting()) WebSocket();
  HudCore::Show(HudTag::WaitPanel, HudOpenType::AddOpen);
  while (connecting()) co_await NextFrame();
  HudCore::CloseHud(HudTag::WaitPanel);
}

void MyServerData::GetUersBuyCode(DoneWithText action) {
  const ServerCall call{.path = "/api/Account/TrySetLockFlag",
                        .status_line = "获取可购买状态 =",
                        .success_line = "获取可购买状态成功 =",
                        .failure_line = "获取可购买状态失败 ="};
  call.Send(this, std::move(action));
}

Routine MyServerData::ServerOrderIdGet(int storeid, std::string storename, std::string needcount,
                                       std::string storedescribe, int fcount, int nfcount, Done /*action*/) {
  HudCore::Show(HudTag::WaitPanel, HudOpenType::AddOpen);
  const ServerCall call{.path = "/api/Account/NewOrderId",
                        .overlay = false,
                        .status_line = "获取订单号接口回调 = ",
                        .success_line = "serverCallBack=OrderId="};
  const Pending<HttpReply> pending = call.Send(this, [=](const std::string& order_id) {
    // Nothing could be credited to it, so nothing may be paid for it.
    if (order_id.empty()) throw BadReply("the order number is empty");
    ServerData::OrderId = order_id;
    PelloriSdkIt::BuyStore(order_id, storeid, storename, needcount, storedescribe, ServerUserData::Flags, fcount,
                           nfcount);
  });
  co_await pending;
  co_await Seconds(kOrderOverlaySeconds);
  HudCore::CloseHud(HudTag::WaitPanel);
}

}  // namespace game
