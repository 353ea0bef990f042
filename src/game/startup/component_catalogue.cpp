// Every component of the game that a template or scene can name.
#include "engine/scene/template.h"
#include "game/battle/enemies/animation/gpu_animator.h"
#include "game/battle/enemies/blood_image.h"
#include "game/battle/enemies/navigation/navigation.h"
#include "game/battle/enemies/spawn_points.h"
#include "game/battle/player/camera_effects.h"
#include "game/battle/player/collide_core.h"
#include "game/battle/player/drone_ai.h"
#include "game/battle/player/player_animation.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/weapons/evolution_gun.h"
#include "game/battle/roguelike/effects/scene_animations.h"
#include "game/battle/roguelike/summons/backpack.h"
#include "game/battle/roguelike/summons/drone.h"
#include "game/battle/roguelike/summons/hell_mine.h"
#include "game/battle/roguelike/summons/strafing.h"
#include "game/battle/screens/rogue_describe_view.h"
#include "game/battle/screens/roguelike_panel.h"
#include "game/battle/screens/skill_power.h"
#include "game/battle/screens/try_weapon_panel.h"
#include "game/battle/screens/use_roguelike_panel.h"
#include "game/framework/frame_base.h"
#include "game/framework/game_enter.h"
#include "game/framework/language_components.h"
#include "game/framework/scene_components.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hyperlink_text.h"
#include "game/framework/ui/load_panel.h"
#include "game/framework/ui/text_show_control.h"
#include "game/framework/ui/ui_components.h"
#include "game/lobby/progression/box_preview.h"
#include "game/lobby/progression/level_list.h"
#include "game/lobby/progression/synthesis_cell.h"
#include "game/lobby/progression/synthesis_panel.h"
#include "game/lobby/progression/talent_page.h"
#include "game/lobby/progression/talent_slot.h"
#include "game/lobby/progression/top_ui_panel.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/weapon_page.h"
#include "game/lobby/progression/weapon_page_items.h"
#include "game/lobby/services/mail_panel.h"
#include "game/lobby/services/operation_guide_panel.h"
#include "game/lobby/services/rank_panel.h"
#include "game/lobby/services/set_panel.h"
#include "game/lobby/services/task_panel.h"
#include "game/lobby/shop/box_items.h"
#include "game/lobby/shop/box_opener.h"
#include "game/lobby/shop/daily_awards.h"
#include "game/lobby/shop/draw_results.h"
#include "game/lobby/shop/pack_items.h"
#include "game/lobby/shop/shop_all_ad_panel.h"
#include "game/lobby/shop/shop_panel.h"
#include "game/online/aa_core.h"
#include "game/online/ad_core.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"
#include "game/online/report_core.h"
#include "game/online/web_socket_link_panel.h"
#include "game/startup/launch.h"
#include "game/startup/load_helper.h"
#include "game/startup/logo_panel.h"
#include "game/startup/main_enter.h"

namespace game {

// Ties each class to the string by which templates and scenes name it, so it has to run before the
// first of them that uses one of these names is loaded. The compiler checks the class but not the
// string: a class can be renamed while its string stays, but a changed string no longer matches
// existing data. No call uses the result of another; the groups are there for the reader.
void RegisterComponents() {
  // Start-up.
  ComponentTypes::Register<LoadHelper>("LoadHelper");
  ComponentTypes::Register<LogoPanel>("LogoPanel");
  ComponentTypes::Register<MainEnter>("MainEnter");

  // Framework.
  ComponentTypes::Register<ClosePanel>("ClosePanel");
  // Register takes the class as a template argument, so a new line needs the header that declares
  // the class among the includes above.
  ComponentTypes::Register<FrameBase>("FrameBase");
  ComponentTypes::Register<GameEnter>("GameEnter");
  ComponentTypes::Register<HyperlinkText>("HyperlinkText");
  // String and class differ here: data says LocalizedImage where the code says LanguageImgComp.
  // Making them alike on one side alone would break the link.
  ComponentTypes::Register<LanguageImgComp>("LocalizedImage");
  // Goes by its class name, unlike the image and text components around it, so the Localized
  // prefix cannot be assumed.
  ComponentTypes::Register<LanguageParticleComp>("LanguageParticleComp");
  ComponentTypes::Register<LanguageTextComp>("Localized");
  ComponentTypes::Register<RiverUVAni>("RiverUVAni");
  // Spelled this way in class and string alike; data has to use the same spelling.
  ComponentTypes::Register<SceneSatrt>("SceneSatrt");
  ComponentTypes::Register<SpriteAltsObj>("SpriteAltsObj");
  ComponentTypes::Register<SpriteCollection>("SpriteCollection");
  ComponentTypes::Register<SpriteManager>("SpriteManager");
  ComponentTypes::Register<SyncBtnAni>("SyncBtnAni");
  // A name this general is easily chosen twice. Data has just the string to go by, so another
  // class needs another name.
  ComponentTypes::Register<Test>("Test");
  ComponentTypes::Register<TextLoading>("TextLoading");
  ComponentTypes::Register<TextShowControl>("TextShowControl");
  ComponentTypes::Register<TxtLoadTip>("TxtLoadTip");
  ComponentTypes::Register<UIMaskManager>("UIMaskManager");
  ComponentTypes::Register<UIParticleScale>("UIParticleScale");

  // Online.
  ComponentTypes::Register<AACore>("AACore");
  // One letter apart from AACore. A slip between the two would still give a registered name, and
  // so the wrong component.
  ComponentTypes::Register<ADCore>("ADCore");
  // The server calls pass this component as the owner of their replies, so it has to be alive for
  // a reply to be applied.
  ComponentTypes::Register<MyServerData>("MyServerData");
  ComponentTypes::Register<PelloriSdkIt>("PelloriSdkIt");
  ComponentTypes::Register<ReportCore>("ReportCore");
  // Its Describe binds the label and the two click operations by name. WebSocketLinkPanel is not
  // listed: it is a HudBase, and fetches this component by the name WebSocketBg.
  ComponentTypes::Register<WebSocketLinkTips>("WebSocketLinkTips");

  // Player and weapons.
  ComponentTypes::Register<CameraTaget>("CameraTaget");
  ComponentTypes::Register<CollideObj>("CollideObj");
  ComponentTypes::Register<DroneAI>("DroneAI");
  ComponentTypes::Register<EvoGunTextureSet>("EvoGunTextureSet");
  ComponentTypes::Register<PlayerAniControl>("PlayerAniControl");
  // Lower case in class and string alike, unlike the other names here, so data must not capitalise
  // it.
  ComponentTypes::Register<playcontarl>("playcontarl");
  ComponentTypes::Register<PostProcess>("PostProcess");
  ComponentTypes::Register<ShakeCamera>("ShakeCamera");

  // Enemies.
  ComponentTypes::Register<BloodImage>("BloodImage");
  ComponentTypes::Register<EnemySpawnPosManager>("EnemySpawnPosManager");
  ComponentTypes::Register<GpuAnimator>("GpuAnimator");
  ComponentTypes::Register<MNavigation>("MNavigation");
  ComponentTypes::Register<SpawnPrimaryNode>("SpawnPrimaryNode");

  // Cards, summons and effects.
  ComponentTypes::Register<BackPackControl>("BackPackControl");
  ComponentTypes::Register<BulletsFireControl>("BulletsFireControl");
  ComponentTypes::Register<ModelHide>("ModelHide");
  ComponentTypes::Register<AniEvent>("AniEvent");
  // A class apart from BulletsFireControl above, though the names are close; the string alone
  // decides which of them a node gets.
  ComponentTypes::Register<BulletsStrafingControl>("BulletsStrafingControl");
  ComponentTypes::Register<HellMineController>("HellMineController");

  // Battle screens.
  ComponentTypes::Register<UseRoguelikeItem>("UseRoguelikeItem");
  // The word Panel does not decide whether a class belongs here: this one is listed,
  // WebSocketLinkPanel is not.
  ComponentTypes::Register<TryWeaponPanel>("TryWeaponPanel");
  ComponentTypes::Register<RoguelikeItem>("RoguelikeItem");
  ComponentTypes::Register<RogueDescribeView>("RogueDescribeView");
  ComponentTypes::Register<SkillPower>("SkillPower");

  // Progression.
  ComponentTypes::Register<InitPanelLevelContent>("InitPanelLevelContent");
  ComponentTypes::Register<InitPanelLevelItem>("InitPanelLevelItem");
  ComponentTypes::Register<ProperAllInfoItem>("ProperAllInfoItem");
  // The Shop names from here to ShopWeaponShowPanel stand under progression, not in the shop group
  // below, so look a component up by its whole string rather than by its prefix.
  ComponentTypes::Register<ShopDownWeaponItem>("ShopDownWeaponItem");
  ComponentTypes::Register<ShopPropertyItem>("ShopPropertyItem");
  ComponentTypes::Register<ShopPropertyPanel>("ShopPropertyPanel");
  ComponentTypes::Register<ShopWeaponDataItem>("ShopWeaponDataItem");
  ComponentTypes::Register<ShopWeaponPanel>("ShopWeaponPanel");
  ComponentTypes::Register<ShopWeaponShowPanel>("ShopWeaponShowPanel");
  ComponentTypes::Register<ShowWeaponItem>("ShowWeaponItem");
  ComponentTypes::Register<ShowWeaponTypeItem>("ShowWeaponTypeItem");
  ComponentTypes::Register<TopUIPanelGuide>("TopUIPanelGuide");
  ComponentTypes::Register<UpLevelWeaponItem>("UpLevelWeaponItem");
  ComponentTypes::Register<WeaponDataPanel>("WeaponDataPanel");
  ComponentTypes::Register<WeaponMaterialItem>("WeaponMaterialItem");
  // Not to be confused with WeaponDataPanel above: the same words in another order name another
  // class.
  ComponentTypes::Register<WeaponPanelData>("WeaponPanelData");
  ComponentTypes::Register<WeaponPropertyItem>("WeaponPropertyItem");
  ComponentTypes::Register<WeaponUpGPanel>("WeaponUpGPanel");

  // Shop.
  ComponentTypes::Register<ShopItem3>("ShopItem3");
  // The numbers are parts of names, not a sequence: ShopItem2 and ShopItem1 follow further down,
  // and no ShopItem5 or ShopItem6 is registered.
  ComponentTypes::Register<ShopItem4>("ShopItem4");
  ComponentTypes::Register<ShopItem7>("ShopItem7");
  ComponentTypes::Register<ShopItemAdContent>("ShopItemAdContent");
  ComponentTypes::Register<ShopItem7Award1>("ShopItem7Award1");
  ComponentTypes::Register<ShopItem7Award2>("ShopItem7Award2");
  ComponentTypes::Register<ShopItem7Award3>("ShopItem7Award3");
  // One class under one name; ShopItem7Award4, ShopItem7Award5 and ShopItem7Award6 are not
  // registered, so data cannot name them singly.
  ComponentTypes::Register<ShopItem7Award456>("ShopItem7Award456");
  ComponentTypes::Register<OnDragControl>("OnDragControl");
  ComponentTypes::Register<ShopAllAdPanel>("ShopAllAdPanel");
  ComponentTypes::Register<ShopFirstItem>("ShopFirstItem");
  ComponentTypes::Register<ShopGoldItem>("ShopGoldItem");
  ComponentTypes::Register<ShopDiaItem>("ShopDiaItem");
  ComponentTypes::Register<ShopItem2>("ShopItem2");
  ComponentTypes::Register<ShopItem1>("ShopItem1");
  ComponentTypes::Register<GetPanelVip>("GetPanelVip");
  ComponentTypes::Register<ShopGetPanelTen>("ShopGetPanelTen");
  ComponentTypes::Register<ShopGetPanelOne>("ShopGetPanelOne");
  ComponentTypes::Register<ShopGetPanelItem>("ShopGetPanelItem");
  ComponentTypes::Register<ShopAdItem>("ShopAdItem");

  // Lobby services.
  ComponentTypes::Register<CircleHoleMask>("CircleHoleMask");
  ComponentTypes::Register<MailDataPanel>("MailDataPanel");
  ComponentTypes::Register<MailItem>("MailItem");
  ComponentTypes::Register<MailPanelEItem>("MailPanelEItem");
  ComponentTypes::Register<MailScrollView>("MailScrollView");
  ComponentTypes::Register<RankDataPanel>("RankDataPanel");
  ComponentTypes::Register<RankPanelItem>("RankPanelItem");
  ComponentTypes::Register<RectHoleMask>("RectHoleMask");
  ComponentTypes::Register<ScrollViewItemContr>("ScrollViewItemContr");
  ComponentTypes::Register<SuggestPanel>("SuggestPanel");
  // When a line is copied for a new component, both the class and the string must be changed: with
  // the old string left in, two classes would claim one name, and the compiler would not notice.
  ComponentTypes::Register<TaskPanelItem>("TaskPanelItem");
}

}  // namespace game
