// The profile's mail list, which both the mail pull and the hub fill.
#pragma once

#include "game/online/reply_value.h"
#include "game/online/server_models.h"

namespace game {

// An unread mail. Attachments that no table holds are left out.
MessageServerMail ReadMail(int id, const ReplyValue& content);

// Stores the list, unread mails first, and its count.
void SetMailList(std::vector<MessageServerMail> mails);
// The pull's list, in place of what the hub brought before it.
void SetPulledMails(std::vector<MessageServerMail> mails);
// The hub's mail, placed in the stored list as SetMailList would place it, unless a mail of its id is there already:
// at the end of this frame.
void AddMail(MessageServerMail mail);

}  // namespace game
