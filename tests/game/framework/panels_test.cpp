/*
 * Exercises the panels and widgets of a booted game, partly by tapping at screen points and partly
 * by calling the cores directly. Panels are shown and closed through HudCore, while dialogs and
 * rewards go through NoticeCore and RewardCore. Time moves only when a test runs frames, so the
 * waits between steps decide whether an opening, a closing or a cool-down is still going on. Small
 * nodes are spawned from JSON where a widget is tested by itself.
 */
#include "engine/platform/screen.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/setting_core.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/text_tables.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/ui/hud_core.h"
#include "game/framework/ui/notice_core.h"
#include "game/framework/ui/res_item.h"
#include "game/framework/ui/reward_core.h"
#include "game/framework/ui/text_show_control.h"
#include "game/framework/utils.h"
#include "game/lobby/shop/product_res_helper.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Node& Spawn(std::string_view json) { return Template(Json::Parse(json)).Spawn(); }

// The game opens with NPanel in front, so it is closed before each test starts.
class Panels : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    Tap("NPanel/btnclose");
  }

  // Two taps in quick succession, the second while the box is still large enough to be hit.
  void DoubleTap(std::string_view path) {
    Run(0.3f);
    TapAt(UiProbe::ScreenCentre(Get(path)));
    TapAt(UiProbe::ScreenCentre(Get(path)));
    Run(0.7f);
  }
};

// A panel that logs what HudCore asks of it. The log is static and shared by all witnesses, so it
// shows the order of calls across panels.
class Witness : public HudBase {
 public:
  static inline std::vector<std::string> events;

  static void Register(const std::string& name) {
    // The panel's template has to be available under the same name before the panel is first
    // shown.
    Assets::Provide(Template::kKind, {name, name + ".json", R"({"Rect": "fill", "Canvas": {}})"});
    HudCore::Register(name, std::make_unique<Witness>());
  }
  static std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  void BindElement() override { events.push_back("bind " + name); }
  void OnShow() override { events.push_back("show " + name); }
  void Close() override {
    events.push_back("close " + name);
    HudBase::Close();
  }
};

TEST_F(Panels, AnExclusiveShowClosesTheOthersInTheOrderOfRegistration) {
  // The second Z is refused with this error, and the first registration keeps its place at the
  // front.
  ExpectError("HudManager Register Z, has registered.");
  for (const char* name : {"Z", "B", "A", "Never", "Z"}) Witness::Register(name);
  // Closing a panel that was never shown makes no panel and logs nothing.
  HudCore::CloseHud("Never");
  HudCore::Show(HudTag::DestinyPanel, HudOpenType::Open);
  for (const char* name : {"A", "B", "Z"}) HudCore::Show(name);
  EXPECT_THAT(Witness::TakeEvents(), ElementsAre("bind A", "show A", "bind B", "show B", "bind Z", "show Z"));

  // A was shown before Z, but Z is closed first because it was registered first. B is already
  // bound, so it is only shown.
  HudCore::Show("B", HudOpenType::Open);
  EXPECT_THAT(Witness::TakeEvents(), ElementsAre("close Z", "close A", "show B"));
  // Closing hides the canvas and leaves the node active, so Active does not tell whether a panel
  // is on screen.
  EXPECT_TRUE(HudCore::Get("A")->node().Active());
  EXPECT_FALSE(HudCore::Get("A")->canvas->Visible());

  // The list is worked through in order of registration, Z, B, A: panels in it are shown, others
  // that are open are closed, and an unknown name is passed over.
  HudCore::Show({"A", "Z", "Unknown"});
  EXPECT_THAT(Witness::TakeEvents(), ElementsAre("show Z", "close B", "show A"));
}

TEST_F(Panels, ADelayedCloseDoesNotHideAPanelThatWasShownAgain) {
  HudCore::CloseHud(HudTag::LoadPanel);
  // Short enough that the close is still pending when the panel is shown again. The longer run
  // afterwards gives that close time to do harm if it were not dropped.
  Run(0.1f);
  HudCore::Show(HudTag::LoadPanel);
  Run(1);
  EXPECT_TRUE(Shown("LoadPanel"));
  EXPECT_FALSE(Shown("LoadPanel/StartBtn"));
}

TEST_F(Panels, TheDialogShowsOnlyButtonsWithActionsAndAnswersOnce) {
  int answers = 0;
  // JustClose counts as an action, so the right button appears. The middle one has none and stays
  // hidden.
  NoticeCore::Show("title", "question", {Owner::Forever(), [&] { ++answers; }}, NoticeCore::JustClose());
  Run(0.3f);
  EXPECT_EQ(TextOf("NoticePanel/textinfo"), "question");
  EXPECT_TRUE(Shown("NoticePanel/btnright"));
  EXPECT_FALSE(Shown("NoticePanel/btnMid"));
  DoubleTap("NoticePanel/btnleft");
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(Shown("NoticePanel"));
}

TEST_F(Panels, AnAnswerCanPutUpTheNextDialog) {
  // This runs inside the first dialog's answer and reuses the same panel. The closing of the first
  // must therefore not hide the second, and the reward cells of the first must be cleared.
  const auto next = [] { NoticeCore::Show("title", "done"); };
  NoticeCore::Show("title", "tip", {SpriteManager::LoadSprite("img_stuff1")}, {1500}, {Owner::Forever(), next}, {});
  Run(0.3f);
  EXPECT_EQ(TextOf("NoticePanel/textTip"), "tip");
  EXPECT_EQ(TextOf("NoticePanel/rewardPar/0"), "1500");
  EXPECT_FALSE(Shown("NoticePanel/rewardPar/1"));

  Tap("NoticePanel/btnleft");
  EXPECT_EQ(TextOf("NoticePanel/textinfo"), "done");
  EXPECT_FALSE(Shown("NoticePanel/rewardPar/0"));
  Tap("NoticePanel/btnMid");
  EXPECT_FALSE(Shown("NoticePanel"));
}

TEST_F(Panels, EveryQueuedRewardIsPresentedOnce) {
  const Sprite* icon = SpriteManager::LoadSprite("img_stuff1");
  // Queued first but shown second, because InsertQueueHead puts the other one in front of it.
  RewardCore::RewardEnQueue(icon, "second");
  RewardCore::InsertQueueHead(icon, "first");
  HudCore::Show(HudTag::RewardPanel);
  EXPECT_EQ(TextOf("RewardPanel/txtReward"), "first");
  // The quick second tap must not confirm the reward that has just come up, or "second" would be
  // gone unseen.
  DoubleTap("RewardPanel/btnConfirm");
  EXPECT_EQ(TextOf("RewardPanel/txtReward"), "second");

  // One that arrives while the last is closing follows it.
  HudCore::CloseHud(HudTag::RewardPanel);
  RewardCore::RewardEnQueue(icon, "third");
  HudCore::Show(HudTag::RewardPanel);
  Run(0.5f);
  EXPECT_EQ(TextOf("RewardPanel/txtReward"), "third");
  Tap("RewardPanel/btnConfirm");
  EXPECT_FALSE(Shown("RewardPanel"));
  EXPECT_THAT(RewardCore::queue(), IsEmpty());
}

TEST_F(Panels, TheBusyOverlayTakesEveryTouch) {
  HudCore::Show(HudTag::WaitPanel);
  Frame();
  // TapPoint finds no place where a tap would reach the button while the overlay covers it.
  EXPECT_FALSE(UiProbe::TapPoint(Get("LoadPanel/StartBtn")));
  HudCore::CloseHud(HudTag::WaitPanel);
  EXPECT_TRUE(UiProbe::TapPoint(Get("LoadPanel/StartBtn")));
}

TEST_F(Panels, ButtonsShareOneCoolDown) {
  int clicks = 0;
  std::array<Button*, 2> buttons{};
  for (Button*& button : buttons) {
    button = &Spawn(R"({"Rect": "100 100", "Button": {}})").Get<Button>();
    BtnEvent::BindEvent(*button, button, [&] { ++clicks; });
  }
  buttons[0]->on_click.Emit();
  // 0.3 seconds after the first click the other button is still blocked. At 0.55 it works, so the
  // refused click did not start the wait again.
  Run(0.3f);
  buttons[1]->on_click.Emit();
  EXPECT_EQ(clicks, 1);
  Run(0.25f);
  buttons[1]->on_click.Emit();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Panels, ARewardCellShowsAnAmountOrAGrade) {
  Node& cell = Spawn(R"({"Rect": "200 200", "Image": {}, "children": [
      {"Rect": "fill", "Image": {}}, {"Rect": "fill", "Text": {}}, {"Rect": "fill", "Image": {}}]})");
  // Gives background, icon, text in brackets and grade picture, with "-" for a picture that is
  // hidden.
  const auto looks = [&](OutcomeItemType type, int value) {
    ResItem(cell).Init({type, value});
    const auto picture = [](const Node& node) { return node.Active() ? node.Get<Image>().GetSprite()->name() : "-"; };
    return fmt::format("{} {} [{}] {}", picture(cell), picture(cell.Child(0)), cell.Child(1).Get<Text>().GetText(),
                       picture(cell.Child(2)));
  };
  // Gold shows its amount in short form. For a weapon the value selects both the icon and the
  // grade picture, and the text stays empty.
  EXPECT_EQ(looks(OutcomeItemType::Gold, 1500), "img_stuffbg img_window_icon8 [1.5K] -");
  EXPECT_EQ(looks(OutcomeItemType::WepMat2, 7), "img_bg_r3 img_stuff3 [] -");
  EXPECT_EQ(looks(OutcomeItemType::Weapon, 4), "img_bg_r2 img_weapon4 [] Gradeimg_4");
}

TEST_F(Panels, ASlideDuringASlideLeavesThePagesInLine) {
  UserData& profile = UserData::instance();
  const Node& page = *profile.m_PanelPosList.emplace_back(Node::Create("page"));
  profile.m_UIWith = 1440;
  HudCore::ChangePanel(2, true);
  // The second slide starts before the first has finished. The page must still end exactly one
  // page width from the centre and not at an offset left by the interrupted slide.
  Run(0.05f);
  HudCore::ChangePanel(3, false);
  Run(0.5f);
  EXPECT_EQ(page.LocalPosition().x, 1440);
}

TEST_F(Panels, BoundTextsFollowTheLanguageAndLetGoOfDeadWidgets) {
  SettingCore::SetLange(SettingCore::kEnglish);
  EXPECT_EQ(TextOf("LoadPanel/StartBtn"), "Start");
  // An id with no row gives "t_" and the number. A row whose text in the current language is empty
  // gives "k_" and the number, as with 5 below.
  EXPECT_EQ(LocalizeCore::Get(999999), "t_999999");

  const int bound = LocalizeCore::BindingCount();
  int refreshes = 0;
  for (int visit = 0; visit < 10; ++visit) {
    Node& label = Spawn(R"({"Rect": "100 100", "Text": {}, "Localized": 6})");
    const LanguageText binding(label.Get<Text>(), 7, {label, [&] { ++refreshes; }});
    SettingCore::SetLange(SettingCore::kChinese);
    EXPECT_EQ(label.Get<Text>().GetText(), "取消");
    label.DestroyNow();
  }
  // Two for each of the ten visits: one when the binding is made and one when the language is set.
  // Labels destroyed in earlier visits add none.
  EXPECT_EQ(refreshes, 20);
  // Ten labels came and went, but only one binding more is counted, so dead ones do not pile up.
  EXPECT_EQ(LocalizeCore::BindingCount(), bound + 1);

  LanguageTable::Fill({{5, "五", ""}});
  SettingCore::langetype = SettingCore::kEnglish;
  EXPECT_EQ(LocalizeCore::Get(5), "k_5");
}

TEST_F(Panels, ARevealedTextGrowsACharacterASecondAndBlanksTakeNoTime) {
  Node& label = Spawn(R"({"Rect": "900 100", "Text": {}, "TextShowControl": {"m_Conetnt": "."}})");
  auto& reveal = label.Get<TextShowControl>();
  bool ended = false;
  reveal.m_CallBack.Add(label, [&] { ended = true; });
  reveal.Play("ab cd");
  // Half a second in, so each check falls in the middle of a character's second. The blank appears
  // together with b and costs no time, which makes four seconds for "ab cd". The two seconds spent
  // paused do not count.
  Run(0.5f);
  for (const char* expected : {"a", "ab\u3000", "ab\u3000c", "ab\u3000cd"}) {
    EXPECT_EQ(label.Get<Text>().GetText(), expected);
    EXPECT_FALSE(ended);
    reveal.Pause();
    Run(2);
    reveal.Recovery();
    Run(1);
  }
  EXPECT_TRUE(ended);
}

TEST_F(Panels, ParticlesAreCutToTheirRectangleAndShrinkOnANarrowScreen) {
  Screen::SetSize(800, 600);
  Node& holder = Spawn(R"({"Rect": "200 100", "UIMaskManager": {"m_rectTrans": "."},
      "UIParticleScale": {}, "children": [{"name": "sparks", "scale": 2, "ParticleSystem": {}}]})");
  // Moved after spawning, so the mask has to follow. A rectangle of 200 by 100 centred on x = 10
  // reaches from -90 to 110 and from -50 to 50.
  holder.SetPosition({10, 0, 0});
  Run(0.1f);
  const Material& material = holder.Child(0).Get<ParticleSystem>().OwnMaterial();
  EXPECT_EQ(material.shader, shader::kParticleMask);
  EXPECT_EQ(material.Get<Vec4>(shader::kArea), Vec4(-90, -50, 110, 50));
  // On this screen the factor is 0.75, and it multiplies the child's own scale: 2 * 0.75 = 1.5.
  EXPECT_FLOAT_EQ(holder.Child(0).LocalScale().x, 1.5f);
}

}  // namespace
}  // namespace game
