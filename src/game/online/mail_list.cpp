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

}  // namespace game
