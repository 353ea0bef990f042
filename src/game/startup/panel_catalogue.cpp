// Every panel of the game. An exclusive show closes the others in this order.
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
  // TODO: Add<MunePanel>(HudTag::MunePanel);
  // TODO: Add<MainPanel>(HudTag::MainPanel);
  // TODO: Add<DeadPanel>(HudTag::DeadPanel);
  // TODO: Add<NewPlayerPanel>(HudTag::NewPlayerPanel);
  // TODO: Add<HitTextPanel>(HudTag::HitTextPanel);
  // TODO: hitTextPanel = HudCore::Get<HitTextPanel>();
  // TODO: Add<TouchPanel>(HudTag::TouchPanel);
  // TODO: Add<AgeRatingPanel>(HudTag::AgeRatingPanel);
  // TODO: Add<InformationPanel>(HudTag::InformationPanel);
  // TODO: Add<PrivacyPanel>(HudTag::PrivacyPanel);
  Add<LoadPanel>(HudTag::LoadPanel);
  HudCore::Show(HudTag::LoadPanel);
  // TODO: Add<ShopPanel>(HudTag::ShopPanel);
  // TODO: Add<TaskPanel>(HudTag::TaskPanel);
  Add<WaitPanel>(HudTag::WaitPanel);
  // TODO: Add<RevivalPanel>(HudTag::RevivalPanel);
  // TODO: Add<SignInPanel>(HudTag::SignInPanel);
  Add<RewardPanel>(HudTag::RewardPanel);
  // TODO: Add<GMPanel>(HudTag::GMPanel);
  // TODO: Add<RoguelikePanel>(HudTag::RoguelikePanel);
  // TODO: Add<UseRoguelikePanel>(HudTag::UseRoguelikePanel);
  // TODO: Add<PrivacyNotifyPanel>(HudTag::PrivacyNotifyPanel);
  // TODO: Add<GuidePanel>(HudTag::GuidePanel);
  // TODO: Add<OperationGuidePanel>(HudTag::OperationGuidePanel);
  // TODO: Add<ChooseFiringModePanel>(HudTag::ChooseFiringModePanel);
  // TODO: Add<CloseGameTipsPanel>(HudTag::CloseGameTipsPanel);
  // TODO: Add<ChestPanel>(HudTag::ChestPanel);
  // TODO: Add<WeaponTrialPanel>(HudTag::WeaponTrialPanel);
  // TODO: Add<ExtraReinforcePanel>(HudTag::ExtraReinforcePanel);
  // TODO: Add<DoubleRogueItemPanel>(HudTag::DoubleRogueItemPanel);
  // TODO: Add<TopUIPanel>(HudTag::TopUIPanel);
  HudCore::Show(HudTag::TopUIPanel);
  // TODO: Add<TalentPanel>(HudTag::TalentPanel);
  // TODO: Add<HelpPanel>(HudTag::HelpPanel);
  // TODO: Add<PurchaseVitalityPanel>(HudTag::PurchaseVitalityPanel);
  // TODO: Add<OfflinePanel>(HudTag::OfflinePanel);
  HudCore::Show(HudTag::OfflinePanel);
  // TODO: Add<TaskPanelShow>(HudTag::TaskPanelShow);
  HudCore::Show(HudTag::TaskPanelShow);  // It never hides; its banner does.
  // TODO: Add<RankPanel>(HudTag::RankPanel);
  Add<NoNetworkPanel>(HudTag::NoNetworkPanel);
  Add<WebSocketLinkPanel>(HudTag::WebSocketLinkPanel);
  // TODO: Add<ChangeNamePanel>(HudTag::ChangeNamePanel);
  // TODO: Add<BattleBeginBuffPanel>(HudTag::BattleBeginBuffPanel);
  // TODO: Add<UpgradePlayerLVAgainPanel>(HudTag::UpgradePlayerLVAgainPanel);
  // TODO: Add<FinalBattleEffectPanel>(HudTag::FinalBattleEffectPanel);
  // TODO: Add<PurchaseWeaponPanel>(HudTag::PurchaseWeaponPanel);
  // TODO: Add<DailyShopMallPanel>(HudTag::DailyShopMallPanel);
  // TODO: Add<ShowProductItemsPanel>(HudTag::ShowProductItemsPanel);
  // TODO: Add<MailPanel>(HudTag::MailPanel);
  // TODO: Add<CdkeyPanel>(HudTag::CdkeyPanel);
  Add<NPanel>(HudTag::NPanel);
}

}  // namespace game
