// The panels' names: each is a panel's registry key and the key of its layout asset.
#pragma once

#include <string_view>

namespace game {

// Gives each panel one constant to be registered, shown and closed by. HudManager compares the
// whole string, and HudBase::Init loads the layout and names the spawned node with the same
// string, so a changed value has to be matched by the layout's key. Callers should use the
// constants rather than literals, as a misspelt name compiles and HudCore then ignores it. The
// views point at string literals, so they stay valid for the whole run and may be kept without a
// copy.
struct HudTag {
  static constexpr std::string_view InitPanel = "InitPanel";
  static constexpr std::string_view SetPanel = "SetPanel";
  static constexpr std::string_view SaveDataPanel = "SaveDataPanel";
  // NoticeCore fills in the title, text and actions before it shows this panel; shown directly, it
  // would find whatever the last dialog left there.
  static constexpr std::string_view NoticePanel = "NoticePanel";
  // The spelling is part of the key, so it can't be changed here alone.
  static constexpr std::string_view MunePanel = "MunePanel";
  static constexpr std::string_view MainPanel = "MainPanel";
  static constexpr std::string_view DeadPanel = "DeadPanel";
  static constexpr std::string_view NewPlayerPanel = "NewPlayerPanel";
  static constexpr std::string_view HitTextPanel = "HitTextPanel";
  static constexpr std::string_view TouchPanel = "TouchPanel";
  static constexpr std::string_view AgeRatingPanel = "AgeRatingPanel";
  static constexpr std::string_view InformationPanel = "InformationPanel";
  static constexpr std::string_view PrivacyPanel = "PrivacyPanel";
  // The start button closes the loading screen through this key, which leads to LoadPanel::Close
  // and its short delay.
  static constexpr std::string_view LoadPanel = "LoadPanel";
  static constexpr std::string_view ShopPanel = "ShopPanel";
  static constexpr std::string_view TaskPanel = "TaskPanel";
  // HudManager makes no exception for this panel: showing another one with HudOpenType::Open
  // closes it too.
  static constexpr std::string_view WaitPanel = "WaitPanel";
  static constexpr std::string_view RevivalPanel = "RevivalPanel";
  static constexpr std::string_view SignInPanel = "SignInPanel";
  static constexpr std::string_view RewardPanel = "RewardPanel";
  static constexpr std::string_view GMPanel = "GMPanel";
  static constexpr std::string_view RoguelikePanel = "RoguelikePanel";
  static constexpr std::string_view UseRoguelikePanel = "UseRoguelikePanel";
  static constexpr std::string_view PrivacyNotifyPanel = "PrivacyNotifyPanel";
  static constexpr std::string_view GuidePanel = "GuidePanel";
  static constexpr std::string_view OperationGuidePanel = "OperationGuidePanel";
  static constexpr std::string_view ChooseFiringModePanel = "ChooseFiringModePanel";
  static constexpr std::string_view CloseGameTipsPanel = "CloseGameTipsPanel";
  static constexpr std::string_view ChestPanel = "ChestPanel";
  static constexpr std::string_view WeaponTrialPanel = "WeaponTrialPanel";
  static constexpr std::string_view ExtraReinforcePanel = "ExtraReinforcePanel";
  static constexpr std::string_view DoubleRogueItemPanel = "DoubleRogueItemPanel";
  // ChangePanel and MToHBridge find this panel by its class instead, so they don't depend on this
  // string.
  static constexpr std::string_view TopUIPanel = "TopUIPanel";
  static constexpr std::string_view TalentPanel = "TalentPanel";
  static constexpr std::string_view HelpPanel = "HelpPanel";
  static constexpr std::string_view PurchaseVitalityPanel = "PurchaseVitalityPanel";
  static constexpr std::string_view OfflinePanel = "OfflinePanel";
  // A separate panel from TaskPanel; as whole names are compared, the shared beginning does no
  // harm.
  static constexpr std::string_view TaskPanelShow = "TaskPanelShow";
  static constexpr std::string_view RankPanel = "RankPanel";
  static constexpr std::string_view NoNetworkPanel = "NoNetworkPanel";
  static constexpr std::string_view WebSocketLinkPanel = "WebSocketLinkPanel";
  static constexpr std::string_view ChangeNamePanel = "ChangeNamePanel";
  static constexpr std::string_view BattleBeginBuffPanel = "BattleBeginBuffPanel";
  static constexpr std::string_view UpgradePlayerLVAgainPanel = "UpgradePlayerLVAgainPanel";
  static constexpr std::string_view FinalBattleEffectPanel = "FinalBattleEffectPanel";
  static constexpr std::string_view PurchaseWeaponPanel = "PurchaseWeaponPanel";
  static constexpr std::string_view DailyShopMallPanel = "DailyShopMallPanel";
  static constexpr std::string_view ShowProductItemsPanel = "ShowProductItemsPanel";
  static constexpr std::string_view MailPanel = "MailPanel";
  static constexpr std::string_view CdkeyPanel = "CdkeyPanel";
  // The loading screen's NoticeBtn opens this with the default type, so the loading screen stays
  // shown beneath it.
  static constexpr std::string_view NPanel = "NPanel";

  // Nothing is registered under these two, so showing them does nothing.
  static constexpr std::string_view DestinyPanel = "DestinyPanel";
  static constexpr std::string_view RecoverHpPanel = "RecoverHpPanel";
};

}  // namespace game
