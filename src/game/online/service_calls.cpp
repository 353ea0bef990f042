// The calls behind the lobby's service screens: ranking, mail, notice, feedback and gift codes.
#include "engine/net/url.h"
#include "game/data/json_core.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/ui/hud_database.h"
#include "game/online/mail_list.h"
#include "game/online/my_server_data.h"
#include "game/online/server_call.h"

namespace game {
namespace {

// ServerCall applies a reply of status 200 alone, so GetMyRankData has to look for this status
// itself.
constexpr int kNoContent = 204;
constexpr std::string_view kMailClaimed = "2";
constexpr std::string_view kGiftCodeAccepted = "1";

// Reads one entry for both ranking calls: GetRankData runs it on each element of a list,
// GetMyRankData on the whole reply. The weapon goes through ItemId because the field is an item
// identifier here, where the uploaded ServerRankModel has a number.
ServerGetRankModel ReadRankEntry(const ReplyValue& reply) {
  ServerGetRankModel entry;
  entry.userId = reply["userId"].Text();
  entry.weaponTypeId = reply["weaponTypeId"].ItemId();
  entry.nickName = reply["nickName"].Text();
  entry.duration = reply["duration"].Int();
  // The braces fill ServerRankCardModel by position, id first and count second. Both are ints, so
  // swapping its fields would still compile and mix up card and level.
  for (const ReplyValue& card : reply["cards"].Items()) entry.cards.push_back({card["id"].Int(), card["count"].Int()});
  return entry;
}

ServerCall ClaimCall(const char* method, std::string path) {
  return {.method = method,
          .path = std::move(path),
          .status_line = "领取邮件 =",
          .success_line = "领取邮件成功 =",
          .failure_line = "领取邮件失败 ="};
}

OutcomeItemData GrantWeapon(const std::string& id) {
  const Weapon& weapon = WeaponTable::Get(LoadDataControl::GetWeaponId(id));
  // Asked before HaveWeapon, so that the answer describes the profile as it was before this gift.
  const bool duplicate = LoadDataControl::IsDuplicate(id);
  LoadDataControl::HaveWeapon(id);
  // A weapon already held is reported under the type of its material. The second value is the
  // weapon's Id either way, whereas GrantGifts puts a count there for other items.
  return {duplicate ? ProductResHelper::GetItemType(weapon.MaterialsID) : OutcomeItemType::Weapon, weapon.Id};
}

// The server has credited the currencies already.
std::vector<OutcomeItemData> GrantGifts(const ReplyValue& items) {
  std::vector<OutcomeItemData> rewards;
  for (const ReplyValue& item : items.Items()) {
    const std::string id = item["TypeId"].ItemId();
    const int count = item["Count"].Int();
    const int kind = LoadDataControl::ReturnType(id);
    if (kind == item_kind::kNone) {
      // Logged and passed over, so that the remaining items are still granted; the unknown one
      // leaves no entry in the rewards.
      Log::Warning("A gift code holds the unknown item \"{}\"", id);
    } else if (kind == item_kind::kWeapon) {
      rewards.push_back(GrantWeapon(id));
    } else {
      // Materials are added to the profile here. Other kinds, such as a currency, just get an
      // entry in the rewards, as adding a credited sum again would count it twice.
      if (kind == item_kind::kMaterial) UserData::AddObj(id, count);
      rewards.push_back({ProductResHelper::GetItemType(id), count});
    }
  }
  return rewards;
}

}  // namespace

void MyServerData::GetRankData(Done action) {
  const ServerCall call{
      .path = "/api/Rank/GetTianTi", .status_line = "获取排行榜数据回调 =", .success_line = "获取排行榜数据成功 ="};
  call.Send(this, [action](const std::string& text) {
    // Parsed before the old ranking is cleared, so text that cannot be parsed leaves that ranking
    // in place.
    const std::vector<ReplyValue> entries = ReplyValue::Parse(text).Items();
    std::vector<ServerGetRankModel>& ranking = UserData::instance().m_RankList;
    ranking.clear();
    for (const ReplyValue& reply : entries) {
      const ServerGetRankModel& entry = ranking.emplace_back(ReadRankEntry(reply));
      Log::Info("UserData.instance.m_RankList = {} {} {} {}", ranking.size() - 1, entry.userId, entry.duration,
                entry.nickName);
    }
    action();
  });
}

void MyServerData::GetMyRankData(Done action) {
  const ServerCall call{.path = "/api/Rank/GetUserTianTi",
                        .status_line = "获取排行榜自己的数据回调 =",
                        .success_line = "获取排行榜自己的数据成功 ="};
  const Pending<HttpReply> pending = call.Send(this, [action](const std::string& text) {
    UserData::instance().m_MyRankData = ReadRankEntry(ReplyValue::Parse(text));
    action();
  });
  // No entry yet is a reply as well, and belongs to the account it was asked for as the others do.
  pending.Then(Account(), [action](const HttpReply& reply) {
    // m_MyRankData stays as it was, and action still runs. The two handlers need different
    // statuses, so action cannot run twice.
    if (reply.status == kNoContent) action();
  });
}

void MyServerData::SetRankData(const ServerRankModel& data, Done action) {
  const ServerCall call{.method = "POST",
                        .path = "/api/Rank/RankTianTi",
                        .body = JsonCore::ToJson(data),
                        .status_line = "设置排行榜数据回调 ="};
  Log::Info("设置排行榜数据{}", call.body);
  call.Send(this, [action](const std::string& /*text*/) {
    Log::Info("设置排行榜数据成功");
    action();
  });
}

// A start-up fetch: Judge looks at IsMailData after the reply has been handled, and a flag that is
// still down marks the start-up as failed.
void MyServerData::GetMailData(Done action) {
  const ServerCall call{.path = "/api/Notification/PullMail/0",
                        .ready_flag = &IsMailData,
                        .status_line = "获取邮件数据 =",
                        .success_line = "获取邮件数据成功 =",
                        .failure_line = "获取邮件数据失败 ="};
  call.Send(this, [action](const std::string& text) {
    std::vector<MessageServerMail> mails;
    for (const ReplyValue& entry : ReplyValue::Parse(text).Items()) {
      // One bad mail must not keep the others, and the lobby, from the player.
      ReadReply("mail", [&] {
        MessageServerMail mail = ReadMail(entry["id"].Int(), entry["content"].Embedded());
        mail.IsRead = entry["state"].Text() == kMailClaimed;
        // Added last, so a mail whose reading throws leaves no half-filled record in the list.
        mails.push_back(std::move(mail));
      });
    }
    SetPulledMails(std::move(mails));
    IsMailData = true;
    action();
  });
}

void MyServerData::PostMailData(int index, Done action) {
  const ServerCall call = ClaimCall("POST", fmt::format("/api/Notification/ClaimMail/{}", index));
  call.Send(this, [action](const std::string& /*text*/) { action(); });
}

void MyServerData::GetMailState(int index, Done action) {
  const ServerCall call = ClaimCall("GET", fmt::format("/api/Notification/GetClaimMailState/{}", index));
  call.Send(this, [index, action](const std::string& text) {
    // Sets the mark both ways: the text "true" marks the mail as read, any other text clears the
    // mark. If the mail has left the list meanwhile, nothing changes and action still runs.
    for (MessageServerMail& mail : UserData::instance().m_MessageServerMailList) {
      if (mail.Index == index) mail.IsRead = text == "true";
    }
    action();
  });
}

// The identifiers go out as a JSON array, so 3 and 7 become [3,7]. The local mail list is not
// touched here; that is left to the caller.
void MyServerData::PostDeleteMail(const std::vector<int>& index, Done action) {
  const ServerCall call{.method = "POST",
                        .path = "/api/Notification/DeleteMail",
                        .body = JsonCore::ToJson(index),
                        .status_line = "删除邮件 =",
                        .success_line = "删除邮件成功 =",
                        .failure_line = "删除邮件失败 ="};
  call.Send(this, [action](const std::string& /*text*/) { action(); });
}

void MyServerData::GetNotice(DoneWithText action) {
  const ServerCall call{.path = "/api/Notification/GetNotice",
                        .ready_flag = &IsNData,
                        .status_line = "获取公告 =",
                        .success_line = "获取公告成功 =",
                        .failure_line = "获取公告失败 ="};
  call.Send(this, [action](const std::string& text) {
    IsNData = true;
    action(text);
  });
}

void MyServerData::PostSuggest(const std::string& str, Done action) {
  Log::Info(" IEPostSuggest ={}/api/Feedback/Add", ServerIp);
  // The text travels in the query, with an empty body. Without encoding, an & or # in it would cut
  // the value short.
  const ServerCall call{.method = "POST",
                        .path = "/api/Feedback/Add?content=" + PercentEncode(str),
                        .content_type = kTextContent,
                        .status_line = "玩家意见提交 =",
                        .failure_line = "玩家意见提交 ="};
  call.Send(this, [action](const std::string& text) {
    Log::Info("玩家意见提交 =");
    Log::Info("玩家意见提交成功 ={}", text);
    action();
  });
}

// Runs action for an accepted code and fail, with the server's state, for a refused one. After a
// reply without status 200 neither runs.
void MyServerData::SetCdkeyData(const std::string& str, Done action, DoneWithText fail) {
  const ServerCall call{.method = "POST",
                        .path = "/api/Award/ReceiveAward?key=" + PercentEncode(str),
                        .content_type = kTextContent,
                        .status_line = "兑换码 =",
                        .success_line = "兑换码 ="};
  call.Send(this, [this, action, fail](const std::string& text) {
    const ReplyValue reply = ReplyValue::Parse(text);
    const std::string state = reply["state"].Text();
    if (state != kGiftCodeAccepted) return fail(state);
    Log::Info("JsonData data = {}", reply["items"].Text());
    // Stored before action runs, so that a panel opened by it finds these rewards.
    HudDatabase::ShowProductItemsPanel_ResDatas = GrantGifts(reply["items"].Embedded());
    action();
    // GrantGifts adds no currency to the profile, so the account is fetched again to bring in what
    // the server credited.
    GetUserData();
  });
}

}  // namespace game
