/*
 * Lists the mailbox, opens one mail from it and turns a claimed mail's attachments into rewards.
 * MailPanel asks the server for the mails and then fills the list; a tapped row hands its mail to
 * MailDataPanel, whose button claims it by Index. When the claim is answered, OnClaimed adds the
 * items, marks the mail as read in the shared mailbox, redraws the rows and asks for the user's
 * data again. The same attachment cells serve the rows and the popup.
 */
#include "game/lobby/services/mail_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/framework/game_sound.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/res_item.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/product_res_helper.h"
#include "game/lobby/shop/show_product_items_panel.h"
#include "game/online/mail_list.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.25f;

const std::vector<MessageServerMail>& Mailbox() { return UserData::instance().m_MessageServerMailList; }

// An attachment of no known kind gets a hidden cell and is skipped by a claim.
bool IsKnown(const TableEquipData& attachment) {
  return LoadDataControl::ReturnType(attachment.Type) != item_kind::kNone;
}

// For a weapon the value is its id, by which Receive looks up the table row; for the rest it is
// the count, so a Count of "5" gives 5.
OutcomeItemData AsReward(const TableEquipData& attachment) {
  const OutcomeItemType type = ProductResHelper::GetItemType(attachment.Type);
  return {type,
          type == OutcomeItemType::Weapon ? LoadDataControl::GetWeaponId(attachment.Type) : ParseInt(attachment.Count)};
}

// The server has credited the currencies with the claim; weapons and materials are the client's to add.
OutcomeItemData Receive(const TableEquipData& attachment) {
  OutcomeItemData reward = AsReward(attachment);
  const int kind = LoadDataControl::ReturnType(attachment.Type);
  if (kind == item_kind::kWeapon) {
    // Asked before HaveWeapon, because the answer depends on what the player owned before this
    // claim. A duplicate is presented as the weapon's material.
    if (LoadDataControl::IsDuplicate(attachment.Type)) {
      reward.type = ProductResHelper::GetItemType(WeaponTable::Get(reward.value).MaterialsID);
    }
    LoadDataControl::HaveWeapon(attachment.Type);
  } else if (kind == item_kind::kMaterial) {
    Log::Info("添加材料");
    UserData::AddObj(attachment.Type, reward.value);
  }
  return reward;
}

}  // namespace

void MailPanelEItem::Describe(Fields& fields) {
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
  fields.Operation("OnClickData", [this] { OnClickData(); });
}

void MailPanelEItem::Init(const TableEquipData& attachment) {
  equipid = attachment.Type;
  // Set both ways, because a row's cells are filled again for other mails, and a cell hidden for
  // one must come back for the next.
  node().SetActive(IsKnown(attachment));
  if (!node().Active()) return;
  ResItem(node()).Init(AsReward(attachment));
  if (LoadDataControl::ReturnType(equipid) != item_kind::kMoney) return;
  // Money shows its count just as the mail spells it. The children are taken by position, the icon
  // at 0 and the text at 1, so their order in the cell must not change.
  node().Child(1).Get<Text>().SetText(attachment.Count);
  if (equipid == item_id::kEnergy)
    node().Child(0).Get<Image>().SetSprite(SpriteManager::LoadSprite("img_window_icon12"));
}

void MailPanelEItem::OnClickData() const {
  const int kind = LoadDataControl::ReturnType(equipid);
  // Only weapons and materials have properties to open, so a tap on money does nothing.
  if (kind != item_kind::kWeapon && kind != item_kind::kMaterial) return;
  m_WeaponDataPanel->RefreshProperty(equipid, kind == item_kind::kWeapon);
}

void MailDataPanel::Describe(Fields& fields) {
  fields("box", box_);
  fields("title", title_);
  fields("m_Describe", m_Describe);
  fields("m_ItemContent", m_ItemContent);
  fields("m_Item", m_Item);
  fields("m_GetBtn", m_GetBtn);
  fields.Operation("OnClickClose", [this] { OnClickClose(); });
  fields.Operation("OnClickGetAll", [this] { OnClickGetAll(); });
}

void MailDataPanel::Refresh(const MessageServerMail& mail) {
  m_MessageServerMail = mail;
  node().SetActive(true);
  Popup::In(*box_, kOpenSeconds);
  title_->SetText(mail.Title);
  m_Describe->SetText(mail.Describe);
  DestroyChildren(*m_ItemContent);
  for (const TableEquipData& attachment : mail.EquipData) {
    // The clone needs no SetActive of its own, since Init shows or hides it.
    m_Item->Clone(&*m_ItemContent).Get<MailPanelEItem>().Init(attachment);
  }
  // The popup is reused for each mail and would otherwise keep the scroll position of the last
  // one.
  for (ScrollView* view : node().FindAllBelow<ScrollView>()) view->ScrollTo(0);
  // IsRead also stands for claimed: OnClaimed sets it, and it disables the button here. Opening a
  // mail does not set it.
  m_GetBtn->SetInteractable(!mail.IsRead);
}

void MailDataPanel::OnClickClose() const {
  GameSound::SystemButton();
  node().SetActive(false);
}

void MailDataPanel::OnClickGetAll() {
  GameSound::SystemButton();
  // The callback carries its own copy of the mail, because another one may be opened in this popup
  // before the answer arrives.
  MyServerData::instance().PostMailData(m_MessageServerMail.Index,
                                        {this, [this, mail = m_MessageServerMail] { OnClaimed(mail); }});
}

void MailDataPanel::OnClaimed(const MessageServerMail& mail) const {
  std::vector<OutcomeItemData> rewards;
  for (const TableEquipData& attachment : mail.EquipData) {
    if (IsKnown(attachment)) rewards.push_back(Receive(attachment));
  }
  if (!rewards.empty()) ShowProductItemsPanel::Present(std::move(rewards));

  // Mailbox gives a read-only view, so the flag is set on a copy that then replaces the list. The
  // mail is found again by its Index, and if it is gone by now, no flag is set.
  std::vector<MessageServerMail> mails = Mailbox();
  const auto claimed = std::ranges::find(mails, mail.Index, &MessageServerMail::Index);
  if (claimed != mails.end()) claimed->IsRead = true;
  SetMailList(std::move(mails));
  // The rows must not go on offering this mail if the pull below fails.
  node().Parent()->FindBelow<MailScrollView>()->Init();

  MyServerData::instance().GetUserData();
  m_GetBtn->SetInteractable(false);
  node().SetActive(false);
  HudCore::Show(HudTag::MailPanel);
}

void MailItem::Describe(Fields& fields) {
  fields("m_Title", m_Title);
  fields("m_ReadIcon", m_ReadIcon);
  fields("m_ReadIcon2", m_ReadIcon2);
  fields("m_MailDataPanel", m_MailDataPanel);
  fields.Operation("OnClickMailData", [this] { m_MailDataPanel->Refresh(m_MessageServerMail); });
}

void MailItem::Init(const MessageServerMail& mail) {
  m_MessageServerMail = mail;
  m_Title->SetText(mail.Title);
  const auto cells = node().FindAllBelow<MailPanelEItem>();
  // A row has a fixed set of cells. With four cells and two attachments, the last two get an empty
  // one and hide; attachments beyond the last cell appear only in the popup.
  for (int i = 0; i < Count(cells); ++i) {
    At(cells, i)->Init(i < Count(mail.EquipData) ? At(mail.EquipData, i) : TableEquipData());
  }
  m_ReadIcon->SetActive(!mail.IsRead);
  m_ReadIcon2->SetActive(mail.IsRead);
}

void MailScrollView::Init() {
  SetMoveMax(0);
  RecyclingList::Init();
}

// Limited by the mailbox itself, since FillRow indexes into it: a count of 12 with 10 mails held
// gives 10 rows.
int MailScrollView::EntryCount() const { return std::min(LoadDataControl::m_MailCount, Count(Mailbox())); }

void MailScrollView::FillRow(Node& row, int index) const { row.Get<MailItem>().Init(At(Mailbox(), index)); }

void MailPanel::InitListener() {
  OnClick("panelclosebtn", [this] { Close(); });
  OnClickWithSound("ClearMailBtn", [this] { OnClcikClear(); });
}

void MailPanel::Show() {
  HudBase::Show();
  // The rows and the empty note wait for the answer, as both are drawn from the mailbox that it
  // fills.
  MyServerData::instance().GetMailData({this, [this] { ShowMails(); }});
}

void MailPanel::ShowMails() const {
  Log::Info("展示邮件47");
  Get<MailScrollView>("MailContent").Init();
  Get("emptyNote").SetActive(Mailbox().empty());
}

void MailPanel::OnClcikClear() {
  std::vector<int> read;
  // Unread mails are left out, as their attachments can still be claimed.
  for (const MessageServerMail& mail : Mailbox()) {
    if (mail.IsRead) read.push_back(mail.Index);
  }
  const Action deleted = [] {
    Log::Info("清理邮件完成");
    HudCore::Show(HudTag::MailPanel);
  };
  MyServerData::instance().PostDeleteMail(read, {this, deleted});
}

}  // namespace game
