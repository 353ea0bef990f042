/*
 * Builds packages from the starter content, mostly with small faults put into copies of its files,
 * and checks that CheckPackage logs errors that name the panel and the part to mend. Such a test
 * copies the sources into a temporary folder, replaces a text, builds the package, announces the
 * errors with ExpectError and only then runs the check, since an error that comes before it is
 * announced fails the test. Three tables of faults drive the parameterised tests. The last tests
 * try TreeSource and Styles on small inputs of their own.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "content/builders.h"
#include "content/check.h"
#include "content/package.h"
#include "content/panel_rules.h"
#include "content/styles.h"
#include "engine/core/fault.h"
#include "engine/platform/engine.h"
#include "game/startup/launch.h"
#include "support/errors.h"

namespace content {
namespace {

using engine::Json;
using engine::TemporaryFolder;
using engine::WriteFileSafely;

constexpr std::string_view kStoreList =
    "panels/shop/ShopPanel.json: ShopPanel/All3/shopinfoPanel/storeList/scroll_content/";

// A text of one of the starter content's files, and what replaces it.
struct Change {
  std::string_view file;
  std::string_view from;
  std::string_view to;
};

// A copy of the starter content with those changes, built into `package`.
void BuildChangedContent(const TemporaryFolder& sources, const TemporaryFolder& package,
                         const std::vector<Change>& changes) {
  std::filesystem::copy(engine::Path(QUELVANE_SOURCE_DIR) / "content", sources.path(),
                        std::filesystem::copy_options::recursive);
  // The changes are made in order and each reads the file afresh, so two changes to one file both
  // last, and the second must match the text that the first left behind.
  for (const Change& change : changes) {
    const engine::Path changed = sources.path() / change.file;
    std::string text = engine::ReadFile(changed);
    const size_t at = text.find(change.from);
    // A text that does not occur would leave the content whole and the test without its fault. The
    // assertion leaves only this function, before anything is built; the calling test goes on.
    ASSERT_NE(at, std::string::npos) << change.from;
    // Replaces the first place where the text occurs and no other, so it has to be long enough to
    // pick the right one.
    WriteFileSafely(changed, text.replace(at, change.from.size(), change.to));
  }
  Build build(sources.path());
  RunBuilders(build);
  WritePackage(build, package.path());
}

void BuildChangedContent(const TemporaryFolder& sources, const TemporaryFolder& package, std::string_view file,
                         std::string_view from, std::string_view to) {
  BuildChangedContent(sources, package, {{file, from, to}});
}

TEST(Content, TheStarterContentPassesItsCheckWithEveryPanelSetUp) {
  // No error is announced, so any that the check logs fails the test by itself.
  CheckPackage(engine::Path(QUELVANE_SOURCE_DIR) / "content", engine::PackageFolder());
  EXPECT_FALSE(Logged("not checked")) << "a panel that the check cannot set up goes untested";
}

TEST(Content, RefusesABoxCardOfTheStoreWithoutThePictureOfItsBox) {
  const engine::Engine engine;
  game::RegisterComponents();
  // Each card tries one way to have or lack the picture. sVideo holds the chest directly and
  // aVideo deeper down, and both are accepted. aBox has a chest without an Image, sBox has an
  // Image under another name, and fireIce, whose card "." is the node itself, holds nothing.
  const engine::Template panel(Json::Parse(R"({"name": "Store", "children": [
    {"name": "boxes", "ShopItem4": {"s_video_card": "sVideo", "a_video_card": "aVideo", "a_card": "aBox", "s_card": "sBox"},
     "children": [
       {"name": "sVideo", "children": [{"name": "chest", "Rect": "10 10", "Image": {}}]},
       {"name": "aVideo", "children": [{"name": "frame", "children": [{"name": "chest", "Rect": "10 10", "Image": {}}]}]},
       {"name": "aBox", "children": [{"name": "chest"}]},
       {"name": "sBox", "children": [{"name": "chests", "Rect": "10 10", "Image": {}}]}]},
    {"name": "fireIce", "ShopItem3": {"card": "."}}]})"));
  for (const char* card : {"Store/boxes/aBox", "Store/boxes/sBox", "Store/fireIce"}) {
    ExpectError(fmt::format("panels.json: {}: has no picture \"chest\" of its box", card));
  }
  // These bare cards have no texts or buttons either, which is not the matter here.
  AllowError(": has no Text \"");
  AllowError(": has no Button \"");
  CheckBoxCards(panel, "panels.json");
}

TEST(Content, TheCheckNamesThePanelFileOfAStoreCardThatLostItsPicture) {
  const TemporaryFolder sources, package;
  // One change in a style takes the picture from three cards. The errors name the panel's file,
  // not the style's.
  BuildChangedContent(sources, package, "styles/store.json",
                      R"({"name": "chest", "use": "icon", "with": {"sprite": "$chest"})",
                      R"({"name": "lid", "use": "icon", "with": {"sprite": "$chest"})");
  for (const char* card : {"videoAndPaidBoxes/aBox", "videoAndPaidBoxes/sBox", "fireIce"}) {
    ExpectError(fmt::format("{}{}: has no picture \"chest\" of its box", kStoreList, card));
  }
  CheckPackage(sources.path(), package.path());
}

// Content in which the store's set-up would stop at a card, and what the check says of it below the store's list.
struct BrokenStore {
  // Becomes the last part of the test's name, so it takes letters, digits and underscores only,
  // and no two may be alike.
  const char* name;
  const char* file;
  // Must stand in the file exactly as written here, spaces and line breaks included. Where a whole
  // entry is taken out, its comma goes with it, so that the JSON stays valid.
  const char* from;
  const char* to;
  // Each gets kStoreList put in front, and every one of them has to be logged.
  std::vector<std::string> problems;
};

// What the check says of parts that every paid card of the store lacks: the two boxes and fire-and-ice.
std::vector<std::string> OnPaidCards(std::initializer_list<std::string_view> parts) {
  std::vector<std::string> problems;
  // Two parts give 3 x 2 = 6 problems, one of them: fireIce: has no Button "single".
  for (const char* card : {"videoAndPaidBoxes/aBox", "videoAndPaidBoxes/sBox", "fireIce"}) {
    for (const std::string_view part : parts) problems.push_back(fmt::format("{}: has no {}", card, part));
  }
  return problems;
}

// The expected problems show how far one change reaches. Taking out the guarantee gives three, one
// for each paid card, and taking out the contents gives two, one for each video box. The single
// button brings its price text with it through its style, so without it each paid card lacks two
// parts; without the amount alone, the button stays and just the text is gone.
const BrokenStore kBrokenStores[] = {
    {"GuaranteeLeftOutOfThePaidBox", "styles/store.json",
     R"({"name": "guarantee", "use": "label", "with": {"size": 40, "align": "l"}, "Rect": "t 190 -240 900 70"},)", "",
     OnPaidCards({R"(Text "guarantee")"})},
    {"ContentsLeftOutOfTheVideoBox",
     "styles/store.json",
     R"({"name": "contents", "use": "label", "with": {"size": 38}, "Rect": "b 0 200 600 170"},)",
     "",
     {R"(videoAndPaidBoxes/videoBoxes/sVideoBox: has no Text "contents")",
      R"(videoAndPaidBoxes/videoBoxes/aVideoBox: has no Text "contents")"}},
    {"TenRenamed", "styles/store.json", R"({"name": "ten", )", R"({"name": "tens", )",
     OnPaidCards({R"(Button "ten")"})},
    {"SinglePriceLostThroughTheButtonsStyle", "styles/store.json", R"("with": {"amount": "singlePrice", )",
     R"("with": {)", OnPaidCards({R"(Text "singlePrice")"})},
    {"TenPriceLostThroughTheButtonsStyle", "styles/store.json", R"("with": {"amount": "tenPrice", )", R"("with": {)",
     OnPaidCards({R"(Text "tenPrice")"})},
    {"SingleLeftOutWithItsPrice", "styles/store.json",
     R"({"name": "single", "use": "button_price", "with": {"amount": "singlePrice", "sprite": "$coin"}, "Rect": "b -50 30 420 146"},)",
     "", OnPaidCards({R"(Text "singlePrice")", R"(Button "single")"})},
    {"PreviewThatIsNoButton", "styles/store.json",
     R"({"name": "preview", "use": "button_icon", "with": {"sprite": "icon_info"}, "Rect": "tr -26 -24 120 126"})",
     R"({"name": "preview", "use": "icon", "with": {"sprite": "icon_info"}, "Rect": "tr -26 -24 120 126"})",
     OnPaidCards({R"(Button "preview")"})},
    {"PaidCardLeftOutOfThePage",
     "styles/store_page.json",
     R"("a_card": "aBox", )",
     "",
     {R"(videoAndPaidBoxes: has no card "a_card")"}},
    {"FireAndIceCardLeftOutOfThePage",
     "styles/store_page.json",
     R"("card": ".", )",
     "",
     {R"(fireIce: has no card "card")"}},
};

class BrokenStoreContent : public testing::TestWithParam<BrokenStore> {};

TEST_P(BrokenStoreContent, IsRefusedWithTheFileTheCardAndThePart) {
  const BrokenStore& broken = GetParam();
  const TemporaryFolder sources, package;
  BuildChangedContent(sources, package, broken.file, broken.from, broken.to);
  // Each problem is asked for by itself, so a check that ended at the first card would leave the
  // others unmet when the test ends.
  for (const std::string& problem : broken.problems) ExpectError(fmt::format("{}{}", kStoreList, problem));
  // At the first of them, the store's own set-up stops too.
  ExpectError("panels/shop/ShopPanel.json: setting the panel up stops: panelbase/ShopPanel/All3/");
  CheckPackage(sources.path(), package.path());
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenStoreContent, testing::ValuesIn(kBrokenStores),
                         [](const auto& broken) { return std::string(broken.param.name); });

// Content in which a panel's own set-up would stop at a part that its code binds, and what the check says of it.
struct BrokenPanel {
  const char* name;
  // The file to change. The problem may name another: a fault in a style is reported for the panel
  // that uses it.
  const char* file;
  const char* from;
  const char* to;
  // Complete with the panel's path, as nothing is put in front of it.
  const char* problem;
};

// The rules between the tabs of the lobby's bar, and where opening the main menu's tab stops without them.
constexpr const char* kTabRules = R"({"name": "left_rule", "Rect": "l -1 0 2 130", "Image": {"color": "#313e57"}},
      {"name": "right_rule", "Rect": "r 1 0 2 130", "Image": {"color": "#313e57"}},)";
// What stops is a lookup by place, not by name: with both rules gone, the tab has too few children
// for number 4.
constexpr const char* kTabWithoutItsRulesStops =
    "panels/lobby/TopUIPanel.json: setting the panel up stops: panelbase/TopUIPanel/botBtnBg/botBtns/tabShop has no "
    "child 4";

// The faults are of several kinds, and the messages differ with them: a node that is gone or
// renamed ("has no node", "has no child"), a node that lacks the component wanted of it ("has no
// Text"), and a reference left out of the page, which is noticed when the set-up uses it ("an
// empty reference was used").
const BrokenPanel kBrokenPanels[] = {
    {"SettingsWithoutTheirCloseButton", "panels/services/SetPanel.json",
     R"({"name": "btnclose", "use": "button_close", "LayoutExempt": {}},)", "",
     R"(panels/services/SetPanel.json: setting the panel up stops: "SetPanel" has no node "btnclose")"},
    {"RevivalButtonRenamed", "panels/battle/RevivalPanel.json", R"({"name": "getbtn", )", R"({"name": "getBtn", )",
     R"(panels/battle/RevivalPanel.json: setting the panel up stops: "RevivalPanel" has no node "getbtn")"},
    {"NoticeThatIsNoText", "panels/online/NPanel.json",
     R"({"name": "Describe", "use": "paragraph", "Text": {"markup": false}})", R"({"name": "Describe"})",
     "panels/online/NPanel.json: setting the panel up stops: panelbase/NPanel/bg/well/view/scroll_content/Describe has "
     "no Text"},
    {"StoreSectionLeftOutOfThePage", "styles/store_page.json", R"("m_ShopItem3": "fireIce", )", "",
     "panels/shop/ShopPanel.json: setting the panel up stops: an empty reference was used as game::ShopItem3*"},
    {"TalentPageRenamed", "panels/shop/ShopPanel.json", R"({"name": "playerInfoPanel", )", R"({"name": "talentPage", )",
     R"(panels/shop/ShopPanel.json: setting the panel up stops: "ShopPanel" has no node "playerInfoPanel")"},
    {"TalentPropertiesRenamed", "styles/talent_page.json", R"({"name": "proinfo", )", R"({"name": "properties", )",
     "panels/shop/ShopPanel.json: setting the panel up stops: panelbase/ShopPanel/All1/playerInfoPanel has no child "
     R"("propertyshow/proinfo")"},
    {"StartButtonWithoutItsLabels", "panels/lobby/InitPanel.json",
     R"({"name": "chooseLabel", "use": "number", "with": {"size": 84}, "Rect": "c 0 8 *-60 140", "Text": {"outline_color": "#7a4006"}},
      {"name": "startLabel", "use": "number", "with": {"size": 80}, "Rect": "c 0 44 *-60 110", "Text": {"outline_color": "#7a4006"}},
      {"name": "startPrice", "use": "number", "with": {"size": 54, "align": "l"}, "Rect": "c 76 -46 150 70",
       "Text": {"outline_color": "#7a4006"}},
      {"name": "startEnergy", "use": "icon", "with": {"sprite": "img_power1"}, "Rect": "c -42 -46 70 70"})",
     "", "panels/lobby/InitPanel.json: setting the panel up stops: panelbase/InitPanel/All/btnStart has no child 0"},
    {"StartButtonsLabelThatIsNoText", "panels/lobby/InitPanel.json",
     R"({"name": "chooseLabel", "use": "number", "with": {"size": 84}, "Rect": "c 0 8 *-60 140", "Text": {"outline_color": "#7a4006"}})",
     R"({"name": "chooseLabel", "Rect": "c 0 8 *-60 140"})",
     "panels/lobby/InitPanel.json: setting the panel up stops: panelbase/InitPanel/All/btnStart/chooseLabel has no "
     "text"},
    // The start shows the loading screen, and its button closes it.
    {"LoadingScreenWithoutItsHealthNotice", "panels/shared/LoadPanel.json", R"({"name": "healthContent", )",
     R"({"name": "healthNotice", )",
     R"(panels/shared/LoadPanel.json: setting the panel up stops: "LoadPanel" has no node "healthContent")"},
    {"LoadingBarWithoutItsFill", "panels/shared/LoadPanel.json", R"("fill": "loadvalue")", R"("fill": "loadfill")",
     R"(panels/shared/LoadPanel.json: setting the panel up stops: "LoadPanel" has no node "loadvalue")"},
    // Then it opens the main menu's tab of the bar, which shows the lobby's pages.
    {"LobbyTabWithoutItsRules", "styles/main_menu.json", kTabRules, "", kTabWithoutItsRulesStops},
    {"SignInButtonWithoutItsMark", "panels/lobby/InitPanel.json",
     R"({"name": "btnSignIn", "use": "menu_button", "with": {"sprite": "menu_sign_in", "key": 3600}})",
     R"({"name": "btnSignIn", "Rect": "120 120", "Image": {}, "Button": {}})",
     "panels/lobby/InitPanel.json: setting the panel up stops: panelbase/InitPanel/All/rightBtns/btnSignIn has no "
     "child 0"},
    // The main menu's show selects the saved mode through its toggle.
    {"ModePictureRenamed", "panels/lobby/InitPanel.json", R"({"name": "imgLevelIcon", )", R"({"name": "imgModeIcon", )",
     R"(panels/lobby/InitPanel.json: setting the panel up stops: "InitPanel" has no node "imgLevelIcon")"},
    {"NewLevelBadgeRenamed", "panels/lobby/InitPanel.json", R"("badge": "NewLevel1")", R"("badge": "NewLevel")",
     R"(panels/lobby/InitPanel.json: setting the panel up stops: "InitPanel" has no node "NewLevel1")"},
    // The main menu's show opens the sign-in for a new account.
    {"SignInWithoutItsSeventhDay", "panels/services/SignInPanel.json", R"({"name": "SignInSevenItem", )",
     R"({"name": "SignInSeventhItem", )",
     R"(panels/services/SignInPanel.json: setting the panel up stops: "SignInPanel" has no node "SignInSevenItem")"},
    // A card of the sign-in names its own nodes, and the panel is the one to mend.
    {"SignInDayWithoutItsHeading", "styles/services.json", R"({"name": "txtDay", "use": "heading")",
     R"({"name": "txtDays", "use": "heading")",
     R"(panels/services/SignInPanel.json: setting the panel up stops: "day1" has no node "txtDay")"},
};

class BrokenPanelContent : public testing::TestWithParam<BrokenPanel> {};

TEST_P(BrokenPanelContent, IsRefusedWithTheFileAndThePart) {
  const BrokenPanel& broken = GetParam();
  const TemporaryFolder sources, package;
  BuildChangedContent(sources, package, broken.file, broken.from, broken.to);
  ExpectError(broken.problem);
  CheckPackage(sources.path(), package.path());
  // Logged looks at lines of every level, so this also catches a remark that is no error.
  EXPECT_FALSE(Logged("not checked")) << "the start goes on into the panel that stopped";
  // ExpectError is content with one line or more, so a repeat has to be counted. The lines of
  // earlier tests do not disturb the count, as the list is emptied after each test.
  EXPECT_EQ(
      std::ranges::count_if(
          LogLines(), [&broken](const std::string& line) { return line.find(broken.problem) != std::string::npos; }),
      1)
      << "the start shows the panel that stopped again";
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenPanelContent, testing::ValuesIn(kBrokenPanels),
                         [](const auto& broken) { return std::string(broken.param.name); });

TEST(Content, EveryPanelThatStopsIsNamedNotOnlyTheFirst) {
  const TemporaryFolder sources, package;
  // The start would stop at the loading screen's show, and its button at the screen's close: the check goes on.
  BuildChangedContent(
      sources, package,
      {{"panels/shared/LoadPanel.json", R"({"name": "healthContent", )", R"({"name": "healthNotice", )"},
       {"panels/shared/LoadPanel.json", R"("fill": "loadvalue")", R"("fill": "loadfill")"},
       {"panels/services/SetPanel.json", R"({"name": "btnclose", "use": "button_close", "LayoutExempt": {}},)", ""},
       {"panels/battle/RevivalPanel.json", R"({"name": "getbtn", )", R"({"name": "getBtn", )"}});
  // All four must come from one run of the check. LoadPanel has two of them, one for its show and
  // one for its close, and they come together only if the close is tried although the show
  // stopped.
  ExpectError(R"(panels/shared/LoadPanel.json: setting the panel up stops: "LoadPanel" has no node "healthContent")");
  ExpectError(R"(panels/shared/LoadPanel.json: setting the panel up stops: "LoadPanel" has no node "loadvalue")");
  ExpectError(R"(panels/services/SetPanel.json: setting the panel up stops: "SetPanel" has no node "btnclose")");
  ExpectError(R"(panels/battle/RevivalPanel.json: setting the panel up stops: "RevivalPanel" has no node "getbtn")");
  CheckPackage(sources.path(), package.path());
}

TEST(Content, ALayoutThatCannotBeLoadedNamesItsPanelsFileAndLaterFaultsAreLoggedPlainly) {
  const TemporaryFolder sources, package;
  BuildChangedContent(sources, package, "panels/battle/MainPanel.json", R"("m_Slider": "charge")",
                      R"("m_Slider": "charges")");
  // The templates' own check names the asset; the panel's set-up loads it again and names the file to mend.
  AllowError(R"(MainPanel/skills/skill0: SkillPower: m_Slider: there is no node "charges")");
  // Gives just the beginning of the asset's name, so the rest of it may vary.
  ExpectError("panels/battle/MainPanel.json: templates-MainPanel-");
  ExpectError(R"(panels/battle/MainPanel.json: setting the panel up stops: the panel "MainPanel" has no layout)");
  CheckPackage(sources.path(), package.path());
  // The rehearsal gives the engine's faults back to the log when it ends, after a set-up that stopped too.
  AllowError("a fault after the check");
  engine::Guard([] { engine::Fail("a fault after the check"); });
  // Compares the whole line, since a search for the text would also accept one that still has a
  // panel's file in front. It also proves that the fault was logged, which AllowError leaves open.
  EXPECT_EQ(LogLines().back(), "a fault after the check");
}

// Content in which the main menu's tab lacks its rules and another panel stops: the tab is opened, and names what it
// lacks, unless the start stops before it or it reaches the panel that stopped.
struct BrokenBesideTheTab {
  const char* name;
  // Comes on top of the loss of the tab's rules, which the test puts into every case.
  Change change;
  const char* problem;
  bool tab_opened;
};

// The guide's fault lets the start go on to the tab, so both errors come. The other two keep the
// rules from being looked up: with the loading screen the start stops before the tab, and with the
// achievements the tab stops at the panel that it closes.
const BrokenBesideTheTab kBrokenBesideTheTab[] = {
    // The check sets it up as on a computer.
    {"NewPlayerGuideWithoutItsMovement",
     {"panels/battle/NewPlayerPanel.json",
      R"({"name": "pc", "Rect": "b 0 50 * 1080", "Column": {"spacing": 24}, "children": [
      {"name": "row", "use": "card", "Rect": "1130 240",
       "each": [{"name": "movement", )",
      R"({"name": "pc", "Rect": "b 0 50 * 1080", "Column": {"spacing": 24}, "children": [
      {"name": "row", "use": "card", "Rect": "1130 240",
       "each": [{"name": "moving", )"},
     "panels/battle/NewPlayerPanel.json: setting the panel up stops: panelbase/NewPlayerPanel/bg/pc has no node "
     R"("movement")",
     true},
    {"LoadingScreenThatStopsAtItsClose",
     {"panels/shared/LoadPanel.json", R"("fill": "loadvalue")", R"("fill": "loadfill")"},
     R"(panels/shared/LoadPanel.json: setting the panel up stops: "LoadPanel" has no node "loadvalue")",
     false},
    // The tab closes it.
    {"AchievementsWithoutTheirCard",
     {"panels/services/TaskPanel.json", R"({"name": "Item", "use": "card", )", R"({"name": "Card", "use": "card", )"},
     R"(panels/services/TaskPanel.json: setting the panel up stops: "TaskPanel" has no node "Item")",
     false},
};

class BrokenBesideTheTabContent : public testing::TestWithParam<BrokenBesideTheTab> {};

TEST_P(BrokenBesideTheTabContent, LeavesTheTabOpenedOnlyWhereTheStartGoesOn) {
  const BrokenBesideTheTab& broken = GetParam();
  const TemporaryFolder sources, package;
  BuildChangedContent(sources, package, {{"styles/main_menu.json", kTabRules, ""}, broken.change});
  ExpectError(broken.problem);
  // Where the tab is not opened nothing is announced, so its error would fail the test as an
  // unexpected one. The false rows are thus checked as strictly as the true one.
  if (broken.tab_opened) ExpectError(kTabWithoutItsRulesStops);
  CheckPackage(sources.path(), package.path());
  EXPECT_FALSE(Logged("not checked"));
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenBesideTheTabContent, testing::ValuesIn(kBrokenBesideTheTab),
                         [](const auto& broken) { return std::string(broken.param.name); });

TEST(Content, ASecondCheckInOneProgramSeesOnlyWhatItsOwnContentLacks) {
  // The first check's tab leaves the lobby on the main menu's page.
  CheckPackage(engine::Path(QUELVANE_SOURCE_DIR) / "content", engine::PackageFolder());
  const TemporaryFolder sources, package;
  // The second's start stops before the tab, so that the bar's rules are not looked up on that page.
  BuildChangedContent(sources, package,
                      {{"styles/main_menu.json", kTabRules, ""},
                       {"panels/shared/LoadPanel.json", R"("fill": "loadvalue")", R"("fill": "loadfill")"}});
  // No other error is announced. Were the first check's page still in place, the second would look
  // up the rules there and log an error that fails the test.
  ExpectError(R"(panels/shared/LoadPanel.json: setting the panel up stops: "LoadPanel" has no node "loadvalue")");
  CheckPackage(sources.path(), package.path());
}

TEST(Content, RefusesAPanelWithoutItsFile) {
  const TemporaryFolder sources, package;
  // BuildChangedContent replaces texts but cannot take a file away, so its steps are done here one
  // by one.
  std::filesystem::copy(engine::Path(QUELVANE_SOURCE_DIR) / "content", sources.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(sources.path() / "panels/services/RankPanel.json");
  {
    // The Build ends with these braces, as it does on the return from BuildChangedContent, before
    // the check opens the package.
    Build build(sources.path());
    RunBuilders(build);
    WritePackage(build, package.path());
  }
  // With no file to name, the message starts with the panel's own name.
  ExpectError(R"(RankPanel: setting the panel up stops: the panel "RankPanel" has no layout)");
  CheckPackage(sources.path(), package.path());
}

TEST(Content, APanelsProblemNamesTheFileItWasBuiltFrom) {
  const TemporaryFolder sources;
  WriteFileSafely(sources.path() / "panels/shop/ShopPanel.json", "{}");
  // Bears the panel's name but is no JSON file, so it must not be chosen.
  WriteFileSafely(sources.path() / "templates/ShopPanel.txt", "");
  // Holds a list, whose entries have names of their own: the file's name does not stand for a tree
  // called Coin, and Gem has no file to itself.
  WriteFileSafely(sources.path() / "panels/lists/Coin.json", R"([{"name": "Gem"}])");
  WriteFileSafely(sources.path() / "templates/loot/Coin.json", "{}");
  EXPECT_EQ(TreeSource(sources.path(), "ShopPanel"), "panels/shop/ShopPanel.json");
  EXPECT_EQ(TreeSource(sources.path(), "Coin"), "templates/loot/Coin.json") << "not the list that shares its name";
  EXPECT_EQ(TreeSource(sources.path(), "Gem"), std::nullopt) << "one of the list in Coin.json";
}

TEST(Content, StylesMergeFillAndRepeat) {
  Styles styles;
  // $tag and $h are filled from "with", or else from "defaults". In the first case below h becomes
  // 3, while tag stays null and r is set to null, which drops both keys. The bulb is merged with
  // the child of the same name and takes layer 2. The child without a name goes into the hook, the
  // node marked as slot, and the mark itself does not appear in the result.
  styles.Add("lamp", Json::Parse(R"({"defaults": {"h": 2, "tag": null}, "tag": "$tag", "Light": {"r": 1, "h": "$h"},
      "children": [{"name": "bulb", "layer": 1}, {"name": "hook", "slot": true}]})"));
  // Uses itself, which must end in a Fault and not in endless recursion.
  styles.Add("loop", Json::Parse(R"({"use": "loop"})"));
  // In the second case i counts from 0 and n from 1, so the rows get -(0 x 275 + 137.5) = -137.5
  // and -(1 x 275 + 137.5) = -412.5; $5 names no value and stays as it is. In the third, $at makes
  // up the whole value and keeps its type, a list in one copy and a number in the other.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"({"use": "lamp", "with": {"h": 3}, "Light": {"r": null}, "children": [{"name": "bulb", "layer": 2}, {}]})",
       R"({"Light":{"h":3},"children":[{"name":"bulb","layer":2},{"name":"hook","children":[{}]}]})"},
      {R"json([{"repeat": 2, "name": "row${n}x", "y": "=-($i * 275 + 137.5)", "price": "$5"}])json",
       R"([{"name":"row1x","y":-137.5,"price":"$5"},{"name":"row2x","y":-412.5,"price":"$5"}])"},
      {R"([{"each": [{"at": [1, 2]}, {"at": 3}], "position": "$at"}])", R"([{"position":[1,2]},{"position":3}])"},
  };
  // Compares the dumped texts, so spacing and the order of the keys must agree too.
  for (const auto& [source, built] : cases) EXPECT_EQ(styles.Apply(Json::Parse(source)).Dump(), built);
  // An unknown style, one that uses itself and a sum without its second number are each refused.
  for (const char* broken : {R"({"use": "lump"})", R"({"use": "loop"})", R"({"x": "=1 +"})"}) {
    EXPECT_THROW(styles.Apply(Json::Parse(broken)), engine::Fault) << broken;
  }
}

}  // namespace
}  // namespace content
