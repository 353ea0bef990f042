#include "game/online/mail_list.h"

#include <unordered_set>

#include "engine/scene/routine.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"

namespace game {
namespace {

// The mails that the hub has brought since the list was last put in order. They are placed at the end of the frame:
// placing each as it comes would cost the list's length a mail, and the hub may bring thousands in a frame.
std::vector<MessageServerMail> arrived;

// As appending each and putting the list in order after each would, which moves each after every unread mail and
// before every read one.
void PlaceArrived() {
  if (arrived.empty()) return;
  std::vector<MessageServerMail>& mails = UserData::instance().m_MessageServerMailList;
  std::unordered_set<int> known;
  for (const MessageServerMail& mail : mails) known.insert(mail.Index);
  for (MessageServerMail& mail : std::exchange(arrived, {})) {
    // A pull may have brought it first, or the hub twice.
    if (known.insert(mail.Index).second) mails.push_back(std::move(mail));
  }
  SetMailList(std::move(mails));
}

RoutineHandle placing;

Routine PlaceAtFrameEnd() {
  co_await EndOfFrame();
  PlaceArrived();
}

}  // namespace

MessageServerMail ReadMail(int id, const ReplyValue& content) {
  MessageServerMail mail{.Index = id, .Title = content["Title"].Text(), .Describe = content["Content"].Text()};
  for (const ReplyValue& item : content["MailItems"].Items()) {
    TableEquipData attachment{.Type = item["TypeId"].ItemId(), .Count = std::to_string(item["Count"].Int())};
    if (LoadDataControl::ReturnType(attachment.Type) == item_kind::kNone) {
      Log::Warning("Mail {} holds the unknown item \"{}\"", id, attachment.Type);
    } else {
      mail.EquipData.push_back(std::move(attachment));
    }
  }
  return mail;
}

void SetMailList(std::vector<MessageServerMail> mails) {
  std::stable_partition(mails.begin(), mails.end(), [](const MessageServerMail& mail) { return !mail.IsRead; });
  LoadDataControl::m_MailCount = Count(mails);
  UserData::instance().m_MessageServerMailList = std::move(mails);
}

void SetPulledMails(std::vector<MessageServerMail> mails) {
  arrived.clear();
  SetMailList(std::move(mails));
}

void AddMail(MessageServerMail mail) {
  arrived.push_back(std::move(mail));
  if (!placing.Running()) placing = Routines::Start(Owner::Forever(), PlaceAtFrameEnd());
}

}  // namespace game
