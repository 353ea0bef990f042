// The calls that keep the player's progress on the server: talents, levels, sign-in and daily gifts.
#include "game/data/profile/user_data.h"
#include "game/online/my_server_data.h"
#include "game/online/server_call.h"

namespace game {
namespace {

// Shared by GetSignData and SetSignData, so reading the record and signing in look alike in the
// log.
constexpr const char* kSignInStatusLine = "获取签到数据 =";
constexpr const char* kSignInSuccessLine = "获取签到数据成功 =";

// Repeats on the local lists a change that the server has accepted. The two lists run in parallel:
// the same position holds a slot's id in TalentIdList and its level in TalentIndexList, so they
// must grow together.
void ChangeTalent(TalentData& talents, int type, int index, int id, int level) {
  // Opening ignores index and level: the new slot goes to the end, at level 0.
  if (type == talent_change::kOpen) {
    ++talents.OpenCount;
    talents.TalentIdList.push_back(id);
    talents.TalentIndexList.push_back(0);
    return;
  }
  // With three slots, indexes 0 to 2 pass, while -1 and 3 change nothing.
  if (index < 0 || index >= Count(talents.TalentIndexList)) return;
  if (type == talent_change::kLevelUp) At(talents.TalentIndexList, index) = level;
  // Evolving moves the id on by one and starts the level again: id 2 at level 10 becomes id 3 at
  // level 0.
  if (type == talent_change::kEvolve) {
    At(talents.TalentIndexList, index) = 0;
    ++At(talents.TalentIdList, index);
  }
}

}  // namespace

void MyServerData::GetTalentData() {
  const ServerCall call{.path = "/api/User/GetUserGenes", .ready_flag = &IsTalentData, .status_line = "获取基因天赋 ="};
  call.Send(this, [](const std::string& text) {
    // After an account switch the lobby is still alive, and must never see half a list.
    TalentData talents = UserData::instance().PlayerProperty;
    // The work is done on a copy, so a BadReply from any slot leaves the player's talents as they
    // were.
    talents.TalentIdList.clear();
    talents.TalentIndexList.clear();
    for (const ReplyValue& slot : ReplyValue::Parse(text).Items()) {
      talents.TalentIdList.push_back(slot["quality"].Int());
      talents.TalentIndexList.push_back(slot["level"].Int());
    }
    // The count is taken from the list and not from the reply: four slots give 4.
    talents.OpenCount = Count(talents.TalentIdList);
    UserData::instance().PlayerProperty = std::move(talents);
    IsTalentData = true;
    Log::Info("获取基因天赋成功 ={}", text);
  });
}

// The local talents change only when the reply comes, and before the action runs, so the action
// can already read the new state. Without an action the request is still sent, but its reply
// changes nothing here.
void MyServerData::SetTalentData(int type, int index, int id, int level, int goldcount, Done action) {
  // The path has its own order, and leaves out the type: index 2, level 5, goldcount 300 and id 7
  // end it in /2/5/300/7.
  const ServerCall call{.method = "POST",
                        .path = fmt::format("/api/User/LevelUp/{}/{}/{}/{}", index, level, goldcount, id),
                        .status_line = "设置基因天赋 =",
                        .success_line = "设置基因天赋成功 ="};
  Log::Info("设置基因天赋数据1 = {}", call.Address());
  // Asked now: the change must be made even if the callback's owner has gone by the time of the reply.
  const bool given = static_cast<bool>(action);
  call.Send(this, [=, this](const std::string& /*text*/) {
    if (!given) return;
    ChangeTalent(UserData::instance().PlayerProperty, type, index, id, level);
    GetUserData();
    action();
  });
}

void MyServerData::GetGameLevelData() {
  const ServerCall call{
      .path = "/api/User/GetGameLevel", .ready_flag = &IsGameLevelData, .status_line = "获取关卡数据 ="};
  call.Send(this, [](const std::string& text) {
    const ReplyValue reply = ReplyValue::Parse(text);
    GameLevelServerData& progress = UserData::instance().m_GameLevelServerData;
    progress.GameLevel1 = reply["classicsNum"].Int();
    progress.GameLevel2 = reply["rageNum"].Int();
    // Set after both reads, so a reply that lacks either number does not mark the data as ready.
    IsGameLevelData = true;
    Log::Info("获取关卡数据成功 ={}", text);
  });
}

// The local record is not written here. Once the server has accepted the levels they are read
// back, so the game holds what the server holds.
void MyServerData::SetGameLevelData(int level1, int level2) {
  const ServerCall call{.method = "POST",
                        .path = fmt::format("/api/User/UpdateGameLevel/{}/{}", level1, level2),
                        .status_line = "设置关卡数据 =",
                        .success_line = "设置关卡数据成功 ="};
  Log::Info("IESetGameLevelData = {}", call.Address());
  call.Send(this, [this](const std::string& /*text*/) { GetGameLevelData(); });
}

void MyServerData::GetSignData() {
  const ServerCall call{.path = "/api/User/GetLastSignIn", .ready_flag = &IsSignData, .status_line = kSignInStatusLine};
  call.Send(this, [](const std::string& text) {
    const ReplyValue reply = ReplyValue::Parse(text);
    SignInData& sign_in = UserData::instance().SignInData;
    sign_in.SignInDays = reply["signInNum"].Int();
    // In spite of its name, true means that today's reward has been claimed.
    sign_in.IsSignIn = reply["allowSignIn"].Text();
    IsSignData = true;
    Log::Info("{}{}", kSignInSuccessLine, text);
  });
}

void MyServerData::SetSignData(Done action) {
  const ServerCall call{.method = "POST",
                        .path = "/api/User/SignIn",
                        .status_line = kSignInStatusLine,
                        .success_line = kSignInSuccessLine};
  call.Send(this, [action](const std::string& /*text*/) {
    SignInData& sign_in = UserData::instance().SignInData;
    ++sign_in.SignInDays;
    // The spelling that ReplyValue::Text() gives a JSON true, so a claim made now looks like one
    // read by GetSignData.
    sign_in.IsSignIn = "True";
    action();
  });
}

// Passes the reply on as text, so the caller has to parse the record itself.
void MyServerData::GetDayAward(DoneWithText action) {
  const ServerCall call{.path = "/api/User/GetDailyGiftRecord",
                        .status_line = "获取每日礼包购买记录 =",
                        .success_line = "获取每日礼包购买记录成功 =",
                        .failure_line = "获取每日礼包购买记录失败 ="};
  call.Send(this, std::move(action));
}

// Touches no local data: whatever the purchase changes in the game is left to the action.
void MyServerData::PostDayAward(int id, Done action) {
  const ServerCall call{.method = "POST",
                        .path = fmt::format("/api/User/AddDailyGiftRecord/{}", id),
                        .status_line = "每日礼包购买 =",
                        .success_line = "每日礼包购买成功 =",
                        .failure_line = "每日礼包购买失败 ="};
  Log::Info("每日礼包领取ip = {}", call.Address());
  call.Send(this, [action](const std::string& /*text*/) { action(); });
}

void MyServerData::PostOfflineAward(Callback<int> action) {
  const ServerCall call{.method = "POST",
                        .path = "/api/User/HangSignIn",
                        .status_line = "离线时间获取 =",
                        .success_line = "离线时间获取成功 =",
                        .failure_line = "离线时间获取失败 ="};
  call.Send(this, [action](const std::string& text) {
    // The text is wrapped as a JSON string and not parsed as JSON; Int() then reads a reply of 90
    // as the number 90. Anything but a 32-bit integer throws BadReply before the action is called.
    if (action) action(ReplyValue(Json(text)).Int());
  });
}

}  // namespace game
