// Every panel of the game. An exclusive show closes the others in this order.
#include "game/battle/screens/card_offers.h"
#include "game/battle/screens/chest_panel.h"
#include "game/battle/screens/dead_panel.h"
#include "game/battle/screens/guide_panels.h"
#include "game/battle/screens/hero_offers.h"
#include "game/battle/screens/hit_text_panel.h"
#include "game/battle/screens/main_panel.h"
#include "game/battle/screens/pause_menu.h"
#include "game/battle/screens/revival_panel.h"
#include "game/battle/screens/roguelike_panel.h"
#include "game/battle/screens/touch_panel.h"
#include "game/battle/screens/use_roguelike_panel.h"
#include "game/data/profile/save_data_panel.h"
#include "game/framework/ui/dialogs.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/hud_view.h"
#include "game/framework/ui/load_panel.h"
#include "game/lobby/progression/init_panel.h"
#include "game/lobby/progression/talent_page.h"
#include "game/lobby/progression/top_ui_panel.h"
#include "game/lobby/services/entry_panels.h"
#include "game/lobby/services/gm_panel.h"
#include "game/lobby/services/mail_panel.h"
#include "game/lobby/services/offline_panel.h"
#include "game/lobby/services/operation_guide_panel.h"
#include "game/lobby/services/privacy_panels.h"
#include "game/lobby/services/rank_panel.h"
#include "game/lobby/services/set_panel.h"
#include "game/lobby/services/sign_in_panel.h"
#include "game/lobby/services/task_panel.h"
#include "game/lobby/services/task_panel_show.h"
#include "game/lobby/shop/daily_shop_mall_panel.h"
#include "game/lobby/shop/purchase_vitality_panel.h"
#include "game/lobby/shop/purchase_weapon_panel.h"
#include "game/lobby/shop/shop_panel.h"
#include "game/lobby/shop/show_product_items_panel.h"
#include "game/online/n_panel.h"
#include "game/online/web_socket_link_panel.h"

namespace game {
namespace {

// Names the flag in the rows below, where a bare `true` would say little.
constexpr bool kShownAtStart = true;

// Makes the panel with its default constructor and hands it to the entry, which owns it from then
// on. A row without the last argument is registered but not shown. The class and the name are
// given separately and the compiler can't tell whether they belong together, so a copied row needs
// both changed.
template <class Panel>
void Add(std::vector<HudView::Entry>& entries, std::string_view name, bool shown_at_start = false) {
  entries.push_back({name, std::make_unique<Panel>(), shown_at_start});
}

}  // namespace

// Every call makes a fresh set of panels, owned by the returned list. The order of the rows is
// also the order in which InitHud registers them, so moving a row changes more than the look of
// the list. A new panel needs its header above and a row here; InitHud registers nothing else.
std::vector<HudView::Entry> HudView::Catalogue() {
  std::vector<Entry> entries;
  Add<InitPanel>(entries, HudTag::InitPanel);
  Add<SetPanel>(entries, HudTag::SetPanel);
  Add<SaveDataPanel>(entries, HudTag::SaveDataPanel);
  Add<NoticePanel>(entries, HudTag::NoticePanel);
  Add<MunePanel>(entries, HudTag::MunePanel);
  Add<MainPanel>(entries, HudTag::MainPanel);
  Add<DeadPanel>(entries, HudTag::DeadPanel);
  Add<NewPlayerPanel>(entries, HudTag::NewPlayerPanel);
  Add<HitTextPanel>(entries, HudTag::HitTextPanel);
  Add<TouchPanel>(entries, HudTag::TouchPanel);
  Add<AgeRatingPanel>(entries, HudTag::AgeRatingPanel);
  Add<InformationPanel>(entries, HudTag::InformationPanel);
  Add<PrivacyPanel>(entries, HudTag::PrivacyPanel);
  // The first panel to be shown. At that moment the thirteen rows above and this one are
  // registered, and those below are not.
  Add<LoadPanel>(entries, HudTag::LoadPanel, kShownAtStart);
  Add<ShopPanel>(entries, HudTag::ShopPanel);
  Add<TaskPanel>(entries, HudTag::TaskPanel);
  Add<WaitPanel>(entries, HudTag::WaitPanel);
  Add<RevivalPanel>(entries, HudTag::RevivalPanel);
  Add<SignInPanel>(entries, HudTag::SignInPanel);
  Add<RewardPanel>(entries, HudTag::RewardPanel);
  Add<GMPanel>(entries, HudTag::GMPanel);
  Add<RoguelikePanel>(entries, HudTag::RoguelikePanel);
  Add<UseRoguelikePanel>(entries, HudTag::UseRoguelikePanel);
  Add<PrivacyNotifyPanel>(entries, HudTag::PrivacyNotifyPanel);
  Add<GuidePanel>(entries, HudTag::GuidePanel);
  Add<OperationGuidePanel>(entries, HudTag::OperationGuidePanel);
  Add<ChooseFiringModePanel>(entries, HudTag::ChooseFiringModePanel);
  Add<CloseGameTipsPanel>(entries, HudTag::CloseGameTipsPanel);
  Add<ChestPanel>(entries, HudTag::ChestPanel);
  Add<WeaponTrialPanel>(entries, HudTag::WeaponTrialPanel);
  Add<ExtraReinforcePanel>(entries, HudTag::ExtraReinforcePanel);
  Add<DoubleRogueItemPanel>(entries, HudTag::DoubleRogueItemPanel);
  // Shown second, when TalentPanel and the rows after it are still unregistered.
  Add<TopUIPanel>(entries, HudTag::TopUIPanel, kShownAtStart);
  Add<TalentPanel>(entries, HudTag::TalentPanel);
  Add<HelpPanel>(entries, HudTag::HelpPanel);
  Add<PurchaseVitalityPanel>(entries, HudTag::PurchaseVitalityPanel);
  // Shown third, after LoadPanel and TopUIPanel and just before TaskPanelShow.
  Add<OfflinePanel>(entries, HudTag::OfflinePanel, kShownAtStart);
  Add<TaskPanelShow>(entries, HudTag::TaskPanelShow, kShownAtStart);  // It never hides; its banner does.
  Add<RankPanel>(entries, HudTag::RankPanel);
  Add<NoNetworkPanel>(entries, HudTag::NoNetworkPanel);
  Add<WebSocketLinkPanel>(entries, HudTag::WebSocketLinkPanel);
  Add<ChangeNamePanel>(entries, HudTag::ChangeNamePanel);
  Add<BattleBeginBuffPanel>(entries, HudTag::BattleBeginBuffPanel);
  Add<UpgradePlayerLVAgainPanel>(entries, HudTag::UpgradePlayerLVAgainPanel);
  Add<FinalBattleEffectPanel>(entries, HudTag::FinalBattleEffectPanel);
  Add<PurchaseWeaponPanel>(entries, HudTag::PurchaseWeaponPanel);
  Add<DailyShopMallPanel>(entries, HudTag::DailyShopMallPanel);
  Add<ShowProductItemsPanel>(entries, HudTag::ShowProductItemsPanel);
  Add<MailPanel>(entries, HudTag::MailPanel);
  Add<CdkeyPanel>(entries, HudTag::CdkeyPanel);
  Add<NPanel>(entries, HudTag::NPanel);
  return entries;
}

// Registers and shows in a single pass rather than two. The list is a temporary that lives until
// the loop ends, and the entries are taken by plain reference because each gives its panel away.
void HudView::InitHud() {
  for (Entry& entry : Catalogue()) {
    HudCore::Register(entry.name, std::move(entry.panel));
    // Must follow the registration of the same name. Only the panel has been moved out of the
    // entry, so its name and flag can still be read. Code that runs when a panel is first shown
    // here can count only on panels from its own row or earlier ones; one that needs a later panel
    // has to stand below it.
    if (entry.shown_at_start) HudCore::Show(entry.name);
  }
}

}  // namespace game
