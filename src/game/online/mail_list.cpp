#include "game/online/mail_list.h"

#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"

namespace game {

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

// In the list itself, read once: a copy of it for each mail that the hub brings would cost many times the list.
void AddMail(MessageServerMail mail) {
  std::vector<MessageServerMail>& mails = UserData::instance().m_MessageServerMailList;
  // An unread mail goes before the first read one, where every unread one is before it, as it is unless a claim's
  // state was read in its place.
  size_t first_read = mails.size();
  bool in_order = !mail.IsRead;
  for (size_t at = 0; at < mails.size(); ++at) {
    // A pull may have brought it first.
    if (mails[at].Index == mail.Index) return;
    if (mails[at].IsRead) first_read = std::min(first_read, at);
    if (!mails[at].IsRead && first_read < at) in_order = false;
  }
  if (!in_order) {
    mails.push_back(std::move(mail));
    return SetMailList(std::move(mails));
  }
  mails.insert(mails.begin() + static_cast<ptrdiff_t>(first_read), std::move(mail));
  LoadDataControl::m_MailCount = Count(mails);
}

}  // namespace game
