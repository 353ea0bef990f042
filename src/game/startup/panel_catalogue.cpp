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
  // TODO: Add<InitPanel>(HudTag::InitPanel);
  // TODO: Add<SetPanel>(HudTag::SetPanel);
  Add<SaveDataPanel>(HudTag::SaveDataPanel);
  Add<NoticePanel>(HudTag::NoticePanel);
  Add<MunePanel>(HudTag::MunePanel);
  Add<MainPanel>(HudTag::MainPanel);
  Add<DeadPanel>(HudTag::DeadPanel);
  Add<NewPlayerPanel>(HudTag::NewPlayerPanel);
  Add<HitTextPanel>(HudTag::HitTextPanel);
  Add<TouchPanel>(HudTag::TouchPanel);
  // TODO: Add<AgeRatingPanel>(HudTag::AgeRatingPanel);
  // TODO: Add<InformationPanel>(HudTag::InformationPanel);
  // TODO: Add<PrivacyPanel>(HudTag::PrivacyPanel);
  Add<LoadPanel>(HudTag::LoadPanel);
  HudCore::Show(HudTag::LoadPanel);
  // TODO: Add<ShopPanel>(HudTag::ShopPanel);
  // TODO: Add<TaskPanel>(HudTag::TaskPanel);
  Add<WaitPanel>(HudTag::WaitPanel);
  Add<RevivalPanel>(HudTag::RevivalPanel);
  // TODO: Add<SignInPanel>(HudTag::SignInPanel);
  Add<RewardPanel>(HudTag::RewardPanel);
  // TODO: Add<GMPanel>(HudTag::GMPanel);
  Add<RoguelikePanel>(HudTag::RoguelikePanel);
  Add<UseRoguelikePanel>(HudTag::UseRoguelikePanel);
  // TODO: Add<PrivacyNotifyPanel>(HudTag::PrivacyNotifyPanel);
  Add<GuidePanel>(HudTag::GuidePanel);
  // TODO: Add<OperationGuidePanel>(HudTag::OperationGuidePanel);
  Add<ChooseFiringModePanel>(HudTag::ChooseFiringModePanel);
  Add<CloseGameTipsPanel>(HudTag::CloseGameTipsPanel);
  Add<ChestPanel>(HudTag::ChestPanel);
  Add<WeaponTrialPanel>(HudTag::WeaponTrialPanel);
  Add<ExtraReinforcePanel>(HudTag::ExtraReinforcePanel);
  Add<DoubleRogueItemPanel>(HudTag::DoubleRogueItemPanel);
  // TODO: Add<TopUIPanel>(HudTag::TopUIPanel);
  HudCore::Show(HudTag::TopUIPanel);
  // TODO: Add<TalentPanel>(HudTag::TalentPanel);
  Add<HelpPanel>(HudTag::HelpPanel);
  // TODO: Add<PurchaseVitalityPanel>(HudTag::PurchaseVitalityPanel);
  // TODO: Add<OfflinePanel>(HudTag::OfflinePanel);
  HudCore::Show(HudTag::OfflinePanel);
  // TODO: Add<TaskPanelShow>(HudTag::TaskPanelShow);
  HudCore::Show(HudTag::TaskPanelShow);  // It never hides; its banner does.
  // TODO: Add<RankPanel>(HudTag::RankPanel);
  Add<NoNetworkPanel>(HudTag::NoNetworkPanel);
  Add<WebSocketLinkPanel>(HudTag::WebSocketLinkPanel);
  // TODO: Add<ChangeNamePanel>(HudTag::ChangeNamePanel);
  Add<BattleBeginBuffPanel>(HudTag::BattleBeginBuffPanel);
  Add<UpgradePlayerLVAgainPanel>(HudTag::UpgradePlayerLVAgainPanel);
  Add<FinalBattleEffectPanel>(HudTag::FinalBattleEffectPanel);
  // TODO: Add<PurchaseWeaponPanel>(HudTag::PurchaseWeaponPanel);
  // TODO: Add<DailyShopMallPanel>(HudTag::DailyShopMallPanel);
  // TODO: Add<ShowProductItemsPanel>(HudTag::ShowProductItemsPanel);
  // TODO: Add<MailPanel>(HudTag::MailPanel);
  // TODO: Add<CdkeyPanel>(HudTag::CdkeyPanel);
  Add<NPanel>(HudTag::NPanel);
}

}  // namespace game
