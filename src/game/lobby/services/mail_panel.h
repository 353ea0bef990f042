// The mailbox: its list, the popup in which a mail is read and claimed, and the cells of the attachments.
#pragma once

#include "game/common.h"
#include "game/framework/ui/hud_base.h"
#include "game/lobby/services/recycling_list.h"
#include "game/online/server_models.h"

namespace game {

class WeaponDataPanel;

// One attachment, on a cell of the kind that ResItem fills.
class MailPanelEItem : public Component {
 public:
  void Describe(Fields& fields) override;
  // An empty or unknown attachment hides the cell.
  void Init(const TableEquipData& attachment);

 private:
  void OnClickData() const;

  Ref<WeaponDataPanel> m_WeaponDataPanel;
  std::string equipid;
};

class MailDataPanel : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh(const MessageServerMail& mail);

 private:
  void OnClickClose() const;
  void OnClickGetAll();
  void OnClaimed(const MessageServerMail& mail) const;

  Ref<Node> box_;
  Ref<Text> title_;
  Ref<Text> m_Describe;
  Ref<Node> m_ItemContent;
  Ref<Node> m_Item;
  Ref<Button> m_GetBtn;
  MessageServerMail m_MessageServerMail;  // A copy, as in the rows: any reply may replace the mailbox.
};

class MailItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init(const MessageServerMail& mail);

 private:
  Ref<Text> m_Title;
  Ref<Node> m_ReadIcon;   // Marks an unread mail.
  Ref<Node> m_ReadIcon2;  // Marks a read one.
  Ref<MailDataPanel> m_MailDataPanel;
  MessageServerMail m_MessageServerMail;
};

class MailScrollView : public RecyclingList {
 public:
  void Init();

 private:
  int EntryCount() const override;
  void FillRow(Node& row, int index) const override;
};

class MailPanel : public HudBase {
 public:
  void InitListener() override;
  void Show() override;

 private:
  void ShowMails() const;
  void OnClcikClear();
};

}  // namespace game
