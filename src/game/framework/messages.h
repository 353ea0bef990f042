// The keys of the message bus. Tutorial rows name keys by their text, so the texts are a file format.
#pragma once

#include <string_view>

namespace game::msg {

// Pausing the battle, and the switches that tutorial steps throw.
inline constexpr std::string_view kGamePaused = "GamePaused";
// Opposites are two keys here, not one key with a bool. The bus stores no state: a listener added
// after "GamePaused" was sent is not told of it, and hears only what is sent from then on.
inline constexpr std::string_view kGameResumed = "GameResumed";
inline constexpr std::string_view kAniTweenPause = "AniTweenPause";
inline constexpr std::string_view kAniTweenResume = "AniTweenResume";
// "PauseGame" and "GamePaused" are unrelated keys to the bus. A listener on one does not hear the
// other, so check which of them a sender uses.
inline constexpr std::string_view kPauseGame = "PauseGame";
inline constexpr std::string_view kResumeGame = "ResumeGame";
inline constexpr std::string_view kEnemyShallNotMove = "EnemyShallNotMove";
inline constexpr std::string_view kEnemyShallMove = "EnemyShallMove";
// The bus reports no error for a text that nobody listens to: Broadcast finds no entry and
// returns, so a mistyped key passes in silence.
inline constexpr std::string_view kDontSpawnEnemy = "DontSpawnEnemy";
inline constexpr std::string_view kSpawnEnemy = "SpawnEnemy";
inline constexpr std::string_view kChooseFiringMode = "ChooseFiringMode";
inline constexpr std::string_view kEnterNextOperationGuide = "EnterNextOperationGuide";

// The player, weapons and the battle HUD.
inline constexpr std::string_view kRefreshpinfo = "Refreshpinfo";
inline constexpr std::string_view kInitKillAndExp = "InitKillAndExp";
// Listeners run inside the Broadcast call, so the sender goes on only when they have finished. One
// that throws also keeps those added after it from running.
inline constexpr std::string_view kPlayerdie = "Playerdie";
// Code uses the constant, but a table row holds the text itself. The constant can be renamed
// freely, while its text can change only together with the rows that name it.
inline constexpr std::string_view kHurtPalyer = "HurtPalyer";
inline constexpr std::string_view kCheckAmmo = "CheckAmmo";
inline constexpr std::string_view kRefreshPlayerUIPos = "RefreshPlayerUIPos";
inline constexpr std::string_view kGameRefreshTime = "GameRefreshTime";
inline constexpr std::string_view kRefreshChestIndicator = "RefreshChestIndicator";
inline constexpr std::string_view kRefreshSkill = "RefreshSkill";
inline constexpr std::string_view kFireSkiil = "FireSkiil";
// The argument's type selects the bus. Broadcasting true reaches listeners that take a bool;
// sending 1 would go to the int bus, and sending nothing to the one without arguments, and neither
// would reach them.
inline constexpr std::string_view kBossComing = "BossComing";  // Carries a bool.
inline constexpr std::string_view kBossDie = "BossDie";
inline constexpr std::string_view kPlayerBossHpRefresh = "PlayerBossHpRefresh";
inline constexpr std::string_view kShowGuideAim = "ShowGuideAim";
inline constexpr std::string_view kRefreshGuideInfo = "RefreshGuideInfo";
// A static function is registered with Owner::Forever(), so its entry is not swept out as a dead
// owner's is. Adding it again without removing it first makes one message run it twice.
inline constexpr std::string_view kKillEnemy = "KillEnemy";
inline constexpr std::string_view kStartFire = "StartFire";
inline constexpr std::string_view kExitFire = "ExitFire";
inline constexpr std::string_view kShowFireTargetSym = "ShowFireTargetSym";
inline constexpr std::string_view kHideFireTargetSym = "HideFireTargetSym";
inline constexpr std::string_view kSycnFiringMode = "SycnFiringMode";
inline constexpr std::string_view kChromaticAberration = "ChromaticAberration";
inline constexpr std::string_view kSlightExplosion = "SlightExplosion";
inline constexpr std::string_view kHeavyExplosion = "HeavyExplosion";

// The lobby and the shop.
inline constexpr std::string_view kRefreshCurrency = "RefreshCurrency";
inline constexpr std::string_view kRefreshNextVitTime = "RefreshNextVitTime";
inline constexpr std::string_view kToShopPanel = "ToShopPanel";
// Keys are matched whole, so a message under this one does not reach listeners of "ToShopPanel",
// although the text begins the same way.
inline constexpr std::string_view kToShopPanelGoldAndDia = "ToShopPanelGoldAndDia";
inline constexpr std::string_view kGetHp = "GetHp";
inline constexpr std::string_view kMailGuideShow = "MailGuideShow";
inline constexpr std::string_view kRecheckInitPanelLeftBtns = "RecheckInitPanelLeftBtns";
inline constexpr std::string_view kRefreshSignSymbol = "RefreshSignSymbol";
inline constexpr std::string_view kChangeOfflineProSpe = "ChangeOfflineProSpe";
inline constexpr std::string_view kShopRefresh = "ShopRefresh";
// The item's number is part of the key, not an argument, so a further item needs a key and a
// listener of its own.
inline constexpr std::string_view kShopItem1 = "ShopItem1";
inline constexpr std::string_view kShopItem2 = "ShopItem2";
inline constexpr std::string_view kBuyShopItem1 = "BuyShopItem1";
inline constexpr std::string_view kBuyShopItem2 = "BuyShopItem2";
inline constexpr std::string_view kBuyShopVip = "BuyShopVip";
inline constexpr std::string_view kBuyShopDia = "BuyShopDia";
inline constexpr std::string_view kBuyShopGold = "BuyShopGold";
inline constexpr std::string_view kBuyRandomShopItem = "BuyRandomShopItem";
inline constexpr std::string_view kBuyDayShopItem = "BuyDayShopItem";
inline constexpr std::string_view kPurchasedFlamethrower = "PurchasedFlamethrower";
inline constexpr std::string_view kInitPanelClickAdChest1 = "InitPanelClickAdChest1";
inline constexpr std::string_view kInitPanelClickAdChest2 = "InitPanelClickAdChest2";
inline constexpr std::string_view kShowSlideSymAni = "ShowSlideSymAni";
inline constexpr std::string_view kAgreePrivacy = "AgreePrivacy";

// The framework.
inline constexpr std::string_view kHudRefresh = "HudRefresh";
inline constexpr std::string_view kHudRote = "HudRote";
// GameEnter::EnterGame sends this right after showing NPanel. A listener added during that call
// still hears it; one added later misses it.
inline constexpr std::string_view kStartGameLoadPanelShow = "StartGameLoadPanelShow";
// LocalizeCore::OnRefresh sends this after refreshing the bound texts and pictures. It suits texts
// that are put together in code and have no binding.
inline constexpr std::string_view kOnRefreshText = "OnRefreshText";

// Ads.
inline constexpr std::string_view kShowRewardAD = "ShowRewardAD";
inline constexpr std::string_view kLoadRewardAD = "LoadRewardAD";
// Unlike its neighbours, this text names no kind of ad, so the key alone does not tell a listener
// which kind is meant.
inline constexpr std::string_view kCloseAD = "CloseAD";
inline constexpr std::string_view kLoadInterstitialAD = "LoadInterstitialAD";
inline constexpr std::string_view kShowInterstitialAD = "ShowInterstitialAD";
inline constexpr std::string_view kShowBannerAD = "ShowBannerAD";
inline constexpr std::string_view kHideBannerAD = "HideBannerAD";
inline constexpr std::string_view kShowCustomAD = "ShowCustomAD";
inline constexpr std::string_view kHideCustomAD = "HideCustomAD";

}  // namespace game::msg
