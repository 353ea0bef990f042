// The client's set-up, the login, and the calls on the account's own values.
#include "game/online/my_server_data.h"

#include "engine/net/url.h"
#include "game/data/profile/user_data.h"
#include "game/framework/game_enter.h"
#include "game/framework/msger.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/server_call.h"
#include "game/settings.h"

namespace game {
namespace {

constexpr const char* kRoleDataType = "1";

// AllFetched and ClearReadyFlags both walk this list. The flag of a new start-up fetch must be
// added here, or AllFetched will not wait for it and an account switch will not lower it.
constexpr std::array kReadyFlags = {&MyServerData::IsUserData,   &MyServerData::IsBackPackData,
                                    &MyServerData::IsTalentData, &MyServerData::IsGameLevelData,
                                    &MyServerData::IsSignData,   &MyServerData::IsMailData,
                                    &MyServerData::IsNData};

// What sets one balance's call apart from another's. `operation` is a segment of the path, and
// `balance` points at the static copy that ChangeBalance adjusts.
struct Currency {
  const char* operation;
  int* balance;
  const char* change_line;
  const char* status_line;
};
constexpr Currency kEnergy = {"IncreaseStrength", &ServerUserData::Hp, "设置玩家体力 = ", "设置玩家体力 = "};
constexpr Currency kGold = {"IncreaseGold", &ServerUserData::Gold, "设置金币 = ", "设置金币回调 = "};
// In spite of its name this call carries the signed change, like the other two.
constexpr Currency kDiamond = {"DecreaseDiamond", &ServerUserData::Diamond, "消耗钻石 = ", "消耗钻石回调 = "};

// The device's balance moves by the count that was sent, not by a figure from the reply: 100 gold
// and a count of -30 post to "/api/Account/IncreaseGold/-30" and leave 70. The next GetUserData
// replaces the result with the server's own number.
void ChangeBalance(const Owner& owner, const Currency& currency, int count, Action then) {
  Log::Info("{}{}", currency.change_line, count);
  const ServerCall call{.method = "POST",
                        .path = fmt::format("/api/Account/{}/{}", currency.operation, count),
                        .status_line = currency.status_line};
  call.Send(owner, [currency, count, then = std::move(then)](const std::string& /*text*/) {
    Log::Info("{}{}成功", currency.change_line, count);
    *currency.balance = Saturate(int64_t{*currency.balance} + count);
    // Runs after the balance has changed, so the callback reads the new value.
    then();
  });
}

}  // namespace

void MyServerData::Init() {
  // Past the first login this returns early, so `instance_` goes on naming the component that was
  // kept across scene loads.
  if (!SystemControl::m_IsFristLogin) return;
  instance_ = this;
  node().KeepAcrossLoads();
  ServerIp = Settings::Current().server.test_url;
}

bool MyServerData::AllFetched() {
  return std::ranges::all_of(kReadyFlags, [](const bool* flag) { return *flag; });
}

void MyServerData::ClearReadyFlags() {
  for (bool* flag : kReadyFlags) *flag = false;
}

// `instance_` is tested first because it names nothing until Init has run.
Owner MyServerData::Account() { return instance_ && instance_->account_ ? Owner(*instance_->account_) : Owner(); }

void MyServerData::LeaveAccount() {
  // A login still waiting for its reply would otherwise go on to SetToken and open an account just
  // after this one was left.
  login_.Cancel();
  account_.reset();
  // What the hub would push for the account left, a payout or a mail, waits on the server for its next login.
  CloseHub();
}

// Neither token may reach the log, and so neither may the address or the reply.
Routine MyServerData::StartServerPost(std::string data) {
  // The token is encoded because a '&' or '+' in it would change how the server reads the query:
  // "a&b" is sent as "a%26b".
  const HttpRequest request{.url = ServerIp + "/api/Account/Login?sdkToken=" + PercentEncode(data),
                            .method = "POST",
                            .headers = {{"Content-Type", kJsonContent}}};
  const HttpReply reply = co_await Http::Send(request);
  Log::Info("serverCallBackCode=={}", reply.status);
  // An empty token names no login, and a line break would split the header that carries it.
  const char* unusable = reply.body.empty()                                      ? "The token is empty"
                         : reply.body.find_first_of("\r\n") != std::string::npos ? "The token holds a line break"
                                                                                 : nullptr;
  // A reply of status 200 whose token cannot be used takes the same road as a failed request: no
  // token is set and the boot learns of it through StartUpFailed.
  if (reply.Ok() && !unusable) {
    ServerData::SetToken(reply.body);
    Log::Info("serverCallBack==");
  } else {
    // After a good status the fault lies in the token, so the reason logged is `unusable` and not
    // the request's error.
    Log::Info("serverCallBack Error=={}", reply.Ok() ? unusable : reply.error);
    StartUpFailed = true;
  }
}

void ServerData::SetToken(std::string value) {
  token = std::move(value);
  // No fetch replaces it, and it may be another account's.
  UserData::instance().m_MyRankData = {};

  MyServerData& server = MyServerData::instance();
  // What was asked with the last token may be another account's, and may come in after what is read now.
  server.account_.emplace();
  // These calls must come after emplace, since a fetch belongs to the account scope that is
  // current when it is asked. None waits for another, so the replies may come in any order.
  server.GetUserData();
  server.GetBackpackData();
  server.GetTalentData();
  server.GetGameLevelData();
  server.GetSignData();
  server.GetMailData();
  server.GetNotice();
}

// Besides the login, the hub asks for this on connecting and after some payouts, so the reply may
// replace balances that the game is already showing.
void MyServerData::GetUserData() {
  const ServerCall call{.path = "/api/Account/GetAccountInfo",
                        .overlay = false,
                        .ready_flag = &IsUserData,
                        .status_line = "获取玩家信息回调 =",
                        .success_line = "获取玩家信息成功 ="};
  call.Send(this, [](const std::string& text) {
    const ReplyValue account = ReplyValue::Parse(text);
    ServerUserData::Flags = account["flags"].Int();
    ServerUserData::Gold = account["gold"].Int();
    ServerUserData::Diamond = account["diamond"].Int();
    ServerUserData::IsVip = account["isVip"].Text();
    ServerUserData::Hp = account["strength"].Int();
    ServerUserData::UserName = account["nickName"].Text();
    ServerUserData::CreateUserTime = account["loginTicks"].Text();

    // Must follow the assignments above, because it passes on the name and the creation time just
    // read.
    PelloriSdkIt::instance().SetSdkData(SDKData::UserId, ServerUserData::UserName, kRoleDataType,
                                        ServerUserData::CreateUserTime);
    IsUserData = true;
    // Sent only when all the values are stored, so that listeners that redraw at once do not show
    // old ones.
    Msger::Broadcast(msg::kRefreshCurrency);
    Msger::Broadcast(msg::kShopItem1);
    Msger::Broadcast(msg::kShopItem2);
  });
}

void MyServerData::SetServerUserHp(int count, Done action) {
  // `given` records whether the caller passed a callback. Without one the balance still changes
  // but no refresh is broadcast; with one the broadcast follows the callback.
  ChangeBalance(this, kEnergy, count, [action, given = static_cast<bool>(action)] {
    action();
    if (given) Msger::Broadcast(msg::kRefreshCurrency);
  });
}

// Unlike the energy call, this one and the diamond call broadcast nothing, so redrawing the
// balance is left to the caller's callback.
void MyServerData::SetServerUserGold(int count, Done action) { ChangeBalance(this, kGold, count, std::move(action)); }

void MyServerData::SetServerUserDiamond(int count, Done action) {
  ChangeBalance(this, kDiamond, count, std::move(action));
}

void MyServerData::SetServerUserName(const std::string& name, Done action) {
  Log::Info("设置玩家昵称 = {}", name);
  const ServerCall call{.method = "POST",
                        .path = "/api/Account/UpdateNickName/" + PercentEncode(name),
                        .status_line = "设置玩家昵称回调 = "};
  call.Send(this, [name, action](const std::string& /*text*/) {
    Log::Info("设置玩家昵称 = 200成功");
    // The device's name changes only once the server has accepted it, and before the callback,
    // which can then read the new one.
    ServerUserData::UserName = name;
    action();
    Log::Info("UserName ={}", name);
  });
}

void MyServerData::GetFirstChangeName(Done action) {
  const ServerCall call{.method = "POST",
                        .path = "/api/Account/IsFirstUpdateNickName",
                        .status_line = "获取是否第一次修改昵称 =",
                        .success_line = "获取是否第一次修改昵称成功 ="};
  call.Send(this, [action](const std::string& text) {
    // The reply is kept as the text it came in, so whoever reads it must compare text and not a
    // bool.
    ServerUserData::IsFristName = text;
    action();
  });
}

}  // namespace game
