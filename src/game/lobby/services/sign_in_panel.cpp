/*
 * Lays out the seven sign-in days and starts the claim. BindElement makes one SignInItem per cell,
 * and Show repaints them from the daily table and SignInCore's claim count. Claiming hands over to
 * SignInCore, which closes the panel through a callback once the claim goes ahead.
 */
#include "game/lobby/services/sign_in_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/tables/service_tables.h"
#include "game/framework/config.h"
#include "game/framework/sprite_manager.h"
#include "game/lobby/services/sign_in_core.h"

namespace game {
namespace {

constexpr int kFirstDayText = 290;
constexpr int kGoldText = 301;
constexpr int kDiamondsText = 302;
constexpr int kTalentSlotText = 305;
constexpr int kRandomWeaponText = 1027;
constexpr int kSecondDayText = 1028;
// With 0 or 1 days claimed the second day is shown as the preview, from 2 on the seventh.
constexpr int kPreviewedDay = 2;

struct CellLook {
  const char* icon;
  std::string text;
};

// An empty text tells Init to hide the label and its background. A kind without a case of its own
// gets the gold picture.
CellLook LookOf(const Daily& day) {
  switch (day.Taype) {
    case sign_in_reward::kGold:
      return {"img_7days_jb", fmt::format("{} {}", LocalizeCore::Get(kGoldText), day.Quantity)};
    case sign_in_reward::kDiamonds:
      return {"img_7days_zs", fmt::format("{} {}", LocalizeCore::Get(kDiamondsText), day.Quantity)};
    case sign_in_reward::kTalentSlot:
      return {"img_7days_jn", LocalizeCore::Get(kTalentSlotText)};
    case sign_in_reward::kWeapon:
      return {"img_7days_wq", ""};
    case sign_in_reward::kRandomWeapon:
      return {"7daybox", LocalizeCore::Get(kRandomWeaponText)};
    default:
      return {"img_7days_jb", ""};
  }
}

}  // namespace

SignInItem::SignInItem(Node& cell, int day_index) : parts_(cell), m_DayIndex(day_index) {
  // The day names have consecutive text ids, so index 0 uses 290 and index 6 uses 296.
  LanguageText(parts_.Get<Text>("txtDay"), kFirstDayText + day_index);
}

void SignInItem::Init() const {
  const CellLook look = LookOf(DailyTable::Get(m_DayIndex + 1));
  auto& icon = parts_.Get<Image>("imgRewardIcon");
  icon.SetSprite(SpriteManager::LoadSprite(look.icon));
  icon.SetNativeSize();
  parts_.Get<Text>("txtReward").SetText(look.text);
  const bool is_last = m_DayIndex == SignInCore::kDays - 1;
  for (const char* part : {"txtReward", "imgTxtRewardBg"}) parts_.Get(part).SetActive(!is_last && !look.text.empty());

  const int claimed = SignInCore::ClaimedDays();
  for (const char* part : {"imgMask", "imgCheck"}) parts_.Get(part).SetActive(m_DayIndex < claimed);
  // With two days claimed, cells 0 and 1 are checked and cell 2 is framed, unless today's claim is
  // already made.
  parts_.Get("imgTodayFrame").SetActive(m_DayIndex == claimed && !SignInCore::IsTodaySignIn());
}

void SignInPanel::BindElement() {
  for (const char* row : {"firstRowHLayout", "secondRowHLayout"}) {
    // The index is the number of items made so far, so it runs on from the first row into the
    // second.
    for (Node* cell : Get(row).Children()) m_SignInItems.emplace_back(*cell, Count(m_SignInItems));
  }
  m_SignInItems.emplace_back(Get("SignInSevenItem"), SignInCore::kDays - 1);
}

void SignInPanel::InitListener() {
  OnClickWithSound("btnClose", [this] { OnClickClose(); });
  OnClickWithSound("btnGetReward", [this] { OnClickGetReward(); });
}

void SignInPanel::Show() {
  HudBase::Show();
  PopIn(Get("All"));
  const bool previews = SignInCore::ClaimedDays() < kPreviewedDay;
  Get("SignInSecondDayItem").SetActive(previews);
  Get("SignInSevenItem").SetActive(!previews);
  Get("btnGetReward").SetActive(!SignInCore::IsTodaySignIn());
  Get<Text>("txtSecondRewardDes").SetText(LocalizeCore::Get(kSecondDayText));
  for (const SignInItem& item : m_SignInItems) item.Init();
}

void SignInPanel::Close() { PopOutAndClose(Get("All")); }

void SignInPanel::OnClickClose() {
  Config::canShowSignInPanel = false;
  Close();
}

void SignInPanel::OnClickGetReward() {
  Config::canShowSignInPanel = false;
  SignInCore::ShowDoubleRewardNotice({this, [this] { Close(); }});
}

}  // namespace game
