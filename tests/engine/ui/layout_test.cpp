/*
 * Checks where rectangles, layout groups and texts end up, then how text is split, styled and
 * measured. On the fixture's screen of 720 x 1280 pixels the canvas is 1440 units wide, so two
 * units make one pixel; placements are written in units and screen boxes in pixels, counted from
 * the bottom left. The later tests need no scene and call the line breaker, the markup reader and
 * the sprite reader directly.
 */
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/line_breaker.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using UiLayout = UiFixture;

TEST_F(UiLayout, PlacementsGiveTheirScreenBoxes) {
  // In the fifth case the width is 1440 - 80 = 1360 units, or 680 pixels, and the height is a
  // quarter of 2560 plus 40, or 340 pixels. In the sixth, @c puts the centre of the box 100 units
  // below the top edge, so the box just touches it.
  const std::pair<const char*, Box> cases[] = {
      {R"("fill")", {{0, 0}, {720, 1280}}},
      {R"("fill 20")", {{10, 10}, {710, 1270}}},
      {R"("400 200")", {{260, 590}, {460, 690}}},
      {R"("tl 40 -20 400 200")", {{20, 1170}, {220, 1270}}},
      {R"("b 0 100 *-80 25%+40")", {{20, 50}, {700, 390}}},
      {R"("t 0 -100 * 200 @c")", {{0, 1180}, {720, 1280}}},
      {R"(["r", -40, 0, "50%", 200])", {{340, 590}, {700, 690}}},
  };
  for (const auto& [place, box] : cases) {
    EXPECT_EQ(Panel(fmt::format(R"({{"Rect": {}}})", place)).Child(0).Get<UiRect>().ScreenBox(), box) << place;
  }
  for (const char* place : {"", "top 0 0 1 1", "t 0 0 1", "c 0 0 wide 1", "1 1 @middle"}) {
    EXPECT_THROW(Panel(fmt::format(R"({{"Rect": "{}"}})", place)), Fault) << place;
  }
  // An element of a panel must have a placement; a picture alone is refused.
  EXPECT_THROW(Panel(R"({"Image": {}})"), Fault);
}

TEST_F(UiLayout, LocalAndAnchoredPositionsStayInStepThroughResizesAndCopies) {
  Panel(R"({"name": "box", "Rect": "400 400", "children": [{"name": "pin", "Rect": "tr -10 -10 50% 40"}]},
           {"name": "small", "Rect": "100 100"})");
  UiRect& pin = Get("pin");
  // The corner of the box is 200 from its middle, and the pin sits 10 inside it.
  EXPECT_EQ(pin.node().LocalPosition(), Vec3(190, 190, 0));

  pin.node().SetLocalPosition({100, 150, 0});
  // A move by local position is carried over to the anchored one: 100 - 200 and 150 - 200.
  EXPECT_EQ(pin.AnchoredPosition(), Vec2(-100, -50));
  Get("box").SetSize({800, 600});
  // The anchored offset is what stays when the parent is resized. The corner is now at (400, 300),
  // so the pin moves to (300, 250), and its half width becomes 400.
  EXPECT_EQ(pin.node().LocalPosition(), Vec3(300, 250, 0));
  EXPECT_EQ(pin.Size(), Vec2(400, 40));

  const UiRect& copy = pin.node().Clone(&Named("small")).Get<UiRect>();
  // A copy keeps its anchored offset and takes its size from the new parent, half of 100.
  EXPECT_EQ(copy.AnchoredPosition(), Vec2(-100, -50));
  EXPECT_EQ(copy.Width(), 50);

  pin.node().SetParent(&Named("small"));
  // A change of parent keeps the place in the world instead. Both boxes share a middle, so the pin
  // at (300, 250) is (250, 200) from the small box's corner at (50, 50).
  EXPECT_LT(Distance(pin.AnchoredPosition(), Vec2(250, 200)), 0.01f);
}

TEST_F(UiLayout, ACanvasFillsItsCamerasViewAtAnyScreenSize) {
  Node& eye = Node::Create("eye");
  eye.SetPosition({3, 100, -10});
  auto& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.layers = {kUiLayer};
  Panel(R"({"name": "corner", "Rect": "tr 0 0 288 144"})").SetParent(&Node::Create("panels"));

  Screen::SetSize(500, 1000);
  Step();
  // The width stays 1440 units and the height follows the shape of the screen: 1440 x 1000 / 500.
  EXPECT_EQ(Get("panel").Size(), Vec2(1440, 2880));
  const Vec3 bottom_left = camera.WorldToScreen(Get("corner").WorldCorners()[0]);
  // 288 x 144 units are now 100 x 50 pixels, so the bottom left of the box in the top right corner
  // is at (400, 950).
  EXPECT_LT(Distance(bottom_left, Vec3(400, 950, 30)), 0.01f);
  EXPECT_LT(Length(Get("corner").ScreenToLocal({500, 1000})), 0.01f);
}

TEST_F(UiLayout, AColumnGrowsWithItsChildrenAndLeavesMovedOnesUntilItChanges) {
  Panel(R"({"name": "list", "Rect": "t 0 0 600 0", "Column": {"spacing": 10, "padding": [0, 20, 0, 30]}, "Fitter": {},
            "children": [{"name": "a", "Rect": "* 100"}, {"name": "off", "Rect": "100 100", "active": false},
                         {"Rect": "fill", "LayoutExempt": {}}, {"name": "b", "Rect": "200 200"}]})");
  // 100 and 200 for the two children, 10 between them, and 20 and 30 of padding. The inactive
  // child and the exempt one take no room and no spacing.
  EXPECT_EQ(Get("list").Height(), 360);
  // The middle of b lies 20 + 100 + 10 + 100 below the top of the list.
  EXPECT_EQ(Get("b").AnchoredPosition(), Vec2(0, -230));

  Get("b").SetAnchoredY(-999);
  Step();
  // A child moved by hand stays there while nothing in the column changes; the next change lays
  // all of them out again.
  EXPECT_EQ(Get("b").AnchoredPosition().y, -999);
  Named("off").SetActive(true);
  Step();
  EXPECT_EQ(Get("b").AnchoredPosition().y, -340);

  Get<Canvas>("panel").SetDistance(3000);
  Named("a").SetActive(false);
  Step();
  // A canvas moved out of view is not laid out by the frame, so the old height remains until the
  // rebuild is asked for.
  EXPECT_EQ(Get("list").Height(), 470);
  RebuildLayout(Named("list"));
  EXPECT_EQ(Get("list").Height(), 360);
}

TEST_F(UiLayout, NestedGroupsAndTextsSettleInOneFrame) {
  Panel(R"({"name": "page", "Rect": "t 0 0 600 0", "Column": {}, "Fitter": {}, "children": [
              {"name": "words", "Rect": "200 0", "Fitter": {}, "Text": {"text": "一二三四五", "size": 50, "line_height": 1}},
              {"Rect": "* 0", "Grid": {"columns": 2, "spacing": 20, "align": "t"}, "Fitter": {}, "children": [
                {"name": "a", "Rect": "100 100"}, {"Rect": "100 100"}, {"name": "c", "Rect": "100 100"}]}]})");
  // Four letters of 50 fill the width of 200, so the fifth takes a second line. The grid has two
  // rows of 100 with 20 between them, which makes 320 for the page.
  EXPECT_EQ(Get("words").Height(), 100);
  EXPECT_EQ(Get("page").Height(), 320);
  EXPECT_EQ(Centre("a"), Vec2(330, 1205));
  // The last row holds one cell, which is centred by itself and not kept under the first column.
  EXPECT_EQ(Centre("c"), Vec2(360, 1145));
}

TEST_F(UiLayout, TextShrinksBeforeItOverflows) {
  Panel(R"({"name": "words", "Rect": "200 60", "Text": {"text": "一二三四五", "size": 60}})");
  // On one line, five letters fit the width of 200 at a size of 40. Six would need about 33, which
  // is smaller than the text will go, so it is reported.
  EXPECT_THAT(UiProbe::OverflowingTexts(), testing::IsEmpty());
  Get<Text>("words").SetText("一二三四五六");
  EXPECT_THAT(UiProbe::OverflowingTexts(), ElementsAre(&Get<Text>("words")));
}

TEST(UiText, LinesBreakAtSpacesAndBetweenIdeographsButNotAtPunctuation) {
  // The width is that of four ideographs. A full stop may not begin a line and an opening bracket
  // may not end one, so the neighbouring letter moves along with them. A run of digits stays whole
  // if it fits on a line of its own and is cut only when it does not.
  const std::pair<std::u32string_view, std::string> cases[] = {
      {U"", ""},
      {U"一二三四五", "一二三四|五"},
      {U"一二三四。五", "一二三|四。五"},
      {U"一二三（四）", "一二三|（四）"},
      {U"run and  hide", "run and|hide"},
      {U"得到100000", "得到|100000"},
      {U"0000000000", "0000000|000"},
      {U"a \n\n b\n", "a|| b|"},
  };
  for (const auto& [text, expected] : cases) {
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(text, Font::Get(false), 4)) {
      lines.push_back(EncodeUtf8(text.substr(line.begin, line.end - line.begin)));
    }
    EXPECT_EQ(fmt::format("{}", fmt::join(lines, "|")), expected);
  }
}

TEST(UiText, MarkupNestsAndUnknownTagsStay) {
  const std::string source = "1<2<color=#ff0000>红<color=#00ff00>g</color>r</color><a href=http://x/y z>l</a></color>";
  const StyledText text = ReadStyledText(source, true);
  // The lone "<" and the closing tag with no partner stay as letters, so styles[4] belongs to g,
  // [5] to r and [6] to l.
  EXPECT_EQ(EncodeUtf8(text.letters), "1<2红grl</color>");
  EXPECT_EQ(text.styles[4].color, (Color{0, 1, 0, 1}));
  // Closing the inner colour returns to the outer one and not to none.
  EXPECT_EQ(text.styles[5].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(text.styles[6].color, std::nullopt);
  // The address ends at the first space.
  EXPECT_THAT(text.links, ElementsAre("http://x/y"));
  EXPECT_EQ(EncodeUtf8(ReadStyledText(source, false).letters), source);
}

TEST(UiSprite, ReadsSizeAndFrameAndRefusesBrokenFiles) {
  // Gives no width or height of its own, so the size comes from the viewBox; the stroke-width must
  // not be taken for a width.
  const Sprite svg({"a", "a.svg",
                    "<svg stroke-width='3' viewBox='0 0 40 20' data-slice='1 2 3 4'><rect width='20' "
                    "height='20' fill='red'/></svg>"});
  EXPECT_EQ(svg.size(), Vec2(40, 20));
  // The first and third numbers add up across, 1 + 3, and the second and fourth down, 2 + 4.
  EXPECT_EQ(svg.border().Total(), Vec2(4, 6));

  const Sprite png({"b", "b.png", svg.Rasterise(4).EncodePng()});
  EXPECT_EQ(png.size(), Vec2(160, 80));
  const Texture small = png.Rasterise(0.1f);
  EXPECT_EQ(small.width, 16);
  // At a tenth of its size the picture is 16 x 8 with its left half red, so column 2 is painted
  // and column 13 is empty.
  EXPECT_EQ(small.Pixel(2, 4), (Color{1, 0, 0, 1}));
  EXPECT_EQ(small.Pixel(13, 4).a, 0);

  // The last one is well formed, but two borders of 5 do not fit into a size of 9.
  for (const char* bytes : {"", "\x89PNG", "<svg>", "<svg width=", "<svg width='9' height='9' data-slice='5'/>"}) {
    EXPECT_ANY_THROW(Sprite({"c", "c.svg", bytes})) << bytes;
  }
}

}  // namespace
}  // namespace engine
