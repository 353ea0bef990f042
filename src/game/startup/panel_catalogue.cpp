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

template <class Panel>
void Add(std::string_view name) {
  HudCore::Register(name, std::make_unique<Panel>());
}

}  // namespace

void HudView::InitHud() {
  Add<InitPanel>(HudTag::InitPanel);
  Add<SetPanel>(HudTag::SetPanel);
  Add<SaveDataPanel>(HudTag::SaveDataPanel);
  Add<NoticePanel>(HudTag::NoticePanel);
  Add<MunePanel>(HudTag::MunePanel);
  Add<MainPanel>(HudTag::MainPanel);
  Add<DeadPanel>(HudTag::DeadPanel);
  Add<NewPlayerPanel>(HudTag::NewPlayerPanel);
  Add<HitTextPanel>(HudTag::HitTextPanel);
  Add<TouchPanel>(HudTag::TouchPanel);
  Add<AgeRatingPanel>(HudTag::AgeRatingPanel);
  Add<InformationPanel>(HudTag::InformationPanel);
  Add<PrivacyPanel>(HudTag::PrivacyPanel);
  Add<LoadPanel>(HudTag::LoadPanel);
  HudCore::Show(HudTag::LoadPanel);
  Add<ShopPanel>(HudTag::ShopPanel);
  Add<TaskPanel>(HudTag::TaskPanel);
  Add<WaitPanel>(HudTag::WaitPanel);
  Add<RevivalPanel>(HudTag::RevivalPanel);
  Add<SignInPanel>(HudTag::SignInPanel);
  Add<RewardPanel>(HudTag::RewardPanel);
  Add<GMPanel>(HudTag::GMPanel);
  Add<RoguelikePanel>(HudTag::RoguelikePanel);
  Add<UseRoguelikePanel>(HudTag::UseRoguelikePanel);
  Add<PrivacyNotifyPanel>(HudTag::PrivacyNotifyPanel);
  Add<GuidePanel>(HudTag::GuidePanel);
  Add<OperationGuidePanel>(HudTag::OperationGuidePanel);
  Add<ChooseFiringModePanel>(HudTag::ChooseFiringModePanel);
  Add<CloseGameTipsPanel>(HudTag::CloseGameTipsPanel);
  Add<ChestPanel>(HudTag::ChestPanel);
  Add<WeaponTrialPanel>(HudTag::WeaponTrialPanel);
  Add<ExtraReinforcePanel>(HudTag::ExtraReinforcePanel);
  Add<DoubleRogueItemPanel>(HudTag::DoubleRogueItemPanel);
  Add<TopUIPanel>(HudTag::TopUIPanel);
  HudCore::Show(HudTag::TopUIPanel);
  Add<TalentPanel>(HudTag::TalentPanel);
  Add<HelpPanel>(HudTag::HelpPanel);
  Add<PurchaseVitalityPanel>(HudTag::PurchaseVitalityPanel);
  Add<OfflinePanel>(HudTag::OfflinePanel);
  HudCore::Show(HudTag::OfflinePanel);
  Add<TaskPanelShow>(HudTag::TaskPanelShow);
  HudCore::Show(HudTag::TaskPanelShow);  // It never hides; its banner does.
  Add<RankPanel>(HudTag::RankPanel);
  Add<NoNetworkPanel>(HudTag::NoNetworkPanel);
  Add<WebSocketLinkPanel>(HudTag::WebSocketLinkPanel);
  Add<ChangeNamePanel>(HudTag::ChangeNamePanel);
  Add<BattleBeginBuffPanel>(HudTag::BattleBeginBuffPanel);
  Add<UpgradePlayerLVAgainPanel>(HudTag::UpgradePlayerLVAgainPanel);
  Add<FinalBattleEffectPanel>(HudTag::FinalBattleEffectPanel);
  Add<PurchaseWeaponPanel>(HudTag::PurchaseWeaponPanel);
  Add<DailyShopMallPanel>(HudTag::DailyShopMallPanel);
  Add<ShowProductItemsPanel>(HudTag::ShowProductItemsPanel);
  Add<MailPanel>(HudTag::MailPanel);
  Add<CdkeyPanel>(HudTag::CdkeyPanel);
  Add<NPanel>(HudTag::NPanel);
}

}  // namespace game
