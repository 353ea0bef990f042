/*
 * Plays taps, drags and typed text against panels and checks which widget hears them. The second
 * argument of Panel sets which panel lies in front, the higher number first, and moving a canvas
 * to a distance of 3000 takes it out of view and out of touch. Listeners write to one list that
 * Heard empties, so each expectation covers only the touches since the last one. Tap and Drag take
 * screen pixels, two canvas units to a pixel, while placements are in units.
 */
#include "engine/ui/ui_fixture.h"
#include "support/errors.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTouch : public UiFixture {
 protected:
  void Listen(std::string name) {
    // The name is copied into the lambda, which outlives this call.
    Get<Button>(name).on_click.Add(scope_, [this, name] { heard_.push_back(name); });
  }
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  std::vector<std::string> heard_;
};

TEST_F(UiTouch, TheFrontmostVisibleTargetTakesTheTap) {
  // The full picture lies over the button but does not ask to block, so it lets the tap through.
  // The picture of the next panel does block, which keeps the back button from being tappable.
  Panel(R"({"name": "front", "Rect": "200 200", "Button": {}}, {"Rect": "fill", "Image": {}})", 2);
  Node& middle = Panel(R"({"Rect": "fill", "Image": {"blocks": true}})", 1);
  Panel(R"({"name": "back", "Rect": "600 600", "Button": {}})");
  Listen("front");
  Listen("back");

  Tap("front");
  EXPECT_THAT(Heard(), ElementsAre("front"));
  EXPECT_THAT(UiProbe::Tappable(), ElementsAre(&Named("front")));

  Get<Button>("front").SetInteractable(false);
  middle.Get<Canvas>().SetDistance(3000);
  Tap("front");
  // A button that is switched off still takes the tap and does nothing with it; the button behind
  // must not hear it.
  EXPECT_THAT(Heard(), IsEmpty());
  // Asks for a point where the back button is uncovered, since its centre is still behind the
  // front one.
  Tap(UiProbe::TapPoint(Named("back")).value());
  EXPECT_THAT(Heard(), ElementsAre("back"));

  Named("front").SetLocalScale(0);
  Tap("front");
  // Scaled to nothing, the front button has no area left to be hit.
  EXPECT_THAT(Heard(), ElementsAre("back"));
  // The finger goes down on the button and is lifted outside it, which is no click.
  Drag(Centre("back"), {5, 5});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(UiTouch, ANestedCanvasRisesAboveOtherPanelsAndHidesWithItsOwn) {
  // The canvas inside the popup has its own order of 5, so it beats the bar at 2 although its
  // panel is only at 1. It still vanishes with that panel, and then the bar hears the tap.
  Node& page = Panel(R"({"name": "popup", "Rect": "200 200", "Canvas": 5, "Button": {}})", 1);
  Panel(R"({"name": "bar", "Rect": "fill", "Button": {}})", 2);
  Listen("popup");
  Listen("bar");
  Tap("popup");
  page.Get<Canvas>().SetDistance(3000);
  Tap("popup");
  EXPECT_THAT(Heard(), ElementsAre("popup", "bar"));
}

TEST_F(UiTouch, APressEndsEvenIfItsWidgetIsHiddenAndAFaultEndsOneListener) {
  Panel(R"({"name": "fire", "Rect": "200 200", "PointerEvents": {}})");
  auto& fire = Get<PointerEvents>("fire");
  ExpectError("jammed");
  fire.on_down.Add(scope_, [] { Fail("jammed"); });
  // Hides the widget in the middle of the press. The release must reach it all the same, or
  // whatever began with the press would never end.
  fire.on_down.Add(scope_, [&] { fire.node().SetActive(false); });
  fire.on_up.Add(scope_, [&] { heard_.emplace_back("up"); });
  Tap("fire");
  EXPECT_FALSE(fire.node().Active());
  EXPECT_THAT(Heard(), ElementsAre("up"));
}

TEST_F(UiTouch, AMaskDecidesPointByPoint) {
  struct LeftHalf : Mask {
    // The point is in screen pixels, and 360 is half of the width of 720.
    bool AcceptsTouchAt(const Vec2& point) const override { return point.x < 360; }
  };
  Panel(R"({"name": "under", "Rect": "fill", "Button": {}},
           {"name": "mask", "Rect": "fill", "children": [{"name": "over", "Rect": "fill", "Button": {}}]})");
  Named("mask").Add<LeftHalf>();
  Listen("under");
  Listen("over");
  Tap(Vec2(100, 100));
  Tap(Vec2(600, 100));
  EXPECT_THAT(Heard(), ElementsAre("over", "under"));
}

TEST_F(UiTouch, AToggleGroupKeepsOneOnAndTellsOfChangesByCode) {
  Panel(R"({"Rect": "fill", "ToggleGroup": {}, "Row": {}, "children": [
              {"name": "a", "Rect": "200 200", "Toggle": {"mark": "mark"}, "children": [{"name": "mark"}]},
              {"name": "b", "Rect": "200 200", "Toggle": {}}]})");
  for (const char* name : {"a", "b"}) {
    Get<Toggle>(name).on_change.Add(scope_,
                                    [this, name](bool on) { heard_.push_back(fmt::format("{} {}", name, on)); });
  }
  EXPECT_FALSE(Named("mark").Active());
  Get<Toggle>("a").SetOn(true);
  // A tap on the toggle that is on changes nothing, because the group keeps one on; no event is
  // heard for it.
  Tap("a");
  EXPECT_TRUE(Named("mark").Active());
  Tap("b");
  // The one that goes off tells of it before the new one reports that it is on.
  EXPECT_THAT(Heard(), ElementsAre("a true", "a false", "b true"));
}

TEST_F(UiTouch, AScrollViewTakesDragsFromItsButtonsAndStopsAtItsEnds) {
  Panel(R"({"name": "view", "Rect": "600 600", "ScrollView": "content", "children": [
              {"name": "content", "Rect": "t 0 0 * 0", "Column": {}, "Fitter": {}, "children": [
                {"name": "first", "Rect": "* 800", "Button": {}}, {"name": "last", "Rect": "* 400", "Button": {}}]}]})");
  Listen("first");
  Listen("last");
  // The last button lies 800 units down and the view shows only 600, so the tap finds nothing
  // there.
  Tap("last");
  // Begins on the first button, which must lose the press to the scroll view. 60 pixels are 120
  // units of content.
  Drag(Centre("view"), Centre("view") + Vec2(0, 60));
  EXPECT_THAT(Heard(), IsEmpty());
  const float dragged = Get("content").AnchoredPosition().y;
  EXPECT_GE(dragged, 120);
  Step(5);
  // After the release the content glides on by itself.
  EXPECT_GT(Get("content").AnchoredPosition().y, dragged);

  Get("content").SetAnchoredY(5000);
  Step();
  // The content is 1200 high and the view 600, so 600 is as far as it goes.
  EXPECT_FLOAT_EQ(Get("content").AnchoredPosition().y, 600);
  Tap("last");
  UiProbe::ScrollIntoView(Named("first"));
  Tap("first");
  EXPECT_THAT(Heard(), ElementsAre("last", "first"));
}

TEST_F(UiTouch, ASliderFollowsTheFinger) {
  Panel(R"({"name": "slider", "Rect": "800 100", "Slider": {"fill": "fill", "handle": "knob"},
            "children": [{"name": "fill", "Rect": "fill"}, {"name": "knob", "Rect": "80 80"}]})");
  std::vector<float> values;
  Get<Slider>("slider").on_change.Add(scope_, [&](float value) { values.push_back(value); });
  // The slider covers x from 160 to 560. Pressing its centre gives 0.5, and the finger then leaves
  // it both sideways and downwards but still drives it, held at 1.
  Drag(Centre("slider"), {719, 0}, 1);
  Get<Slider>("slider").SetValue(0.25f);
  // A value set by code is reported like one set by the finger.
  EXPECT_THAT(values, ElementsAre(0.5f, 1, 0.25f));
  EXPECT_EQ(Get("fill").ScreenBox(), (Box{{160, 615}, {260, 665}}));
  EXPECT_EQ(Centre("knob"), Vec2(260, 640));
}

TEST_F(UiTouch, AnInputFieldTakesWholeCharactersWhileItHasTheFocus) {
  Panel(R"({"name": "field", "Rect": "800 100", "InputField": {"text": "value", "placeholder": "hint", "limit": 4},
            "children": [{"name": "value", "Rect": "fill", "Text": {}}, {"name": "hint"}]})");
  const auto type = [](TextEvent::Kind kind, std::string text = "") {
    Input::Type({kind, std::move(text)});
    Step();
  };
  Tap("field");
  // A backspace in the empty field has to be harmless.
  type(TextEvent::Kind::kBackspace);
  type(TextEvent::Kind::kCompose, "nihao");
  // Letters still being composed are not part of the value yet.
  EXPECT_EQ(Get<Text>("value").GetText(), "");
  type(TextEvent::Kind::kInsert, "你好\n世界啊");
  type(TextEvent::Kind::kBackspace);
  // The line break is dropped and the five letters are cut to the limit of four; the backspace
  // then takes away a whole letter and not one of its bytes.
  EXPECT_EQ(Get<Text>("value").GetText(), "你好世");
  EXPECT_FALSE(Named("hint").Active());

  Get<Canvas>("panel").SetDistance(3000);
  type(TextEvent::Kind::kInsert, "x");
  // A field that goes out of view loses the focus, so the x typed after that is not added.
  EXPECT_FALSE(Input::EnteringText());
  EXPECT_EQ(Get<InputField>("field").GetText(), "你好世");
}

TEST_F(UiTouch, OnlyTheLinksOfATextTakeTaps) {
  Panel(R"({"name": "under", "Rect": "fill", "Button": {}},
           {"name": "terms", "Rect": "400 400", "Text": "请阅读<a href=one>[协议]</a>以及全部的<a href=two>[政策]</a>"})");
  Listen("under");
  auto& terms = Get<Text>("terms");
  terms.on_link.Add(scope_, [&](const std::string& address) { heard_.push_back(address); });
  Tap(terms.LinkScreenPoint(1));
  Tap(terms.LinkScreenPoint(0));
  // 30 pixels to the left of the first link are plain words, which let the tap through to the
  // button behind.
  Tap(terms.LinkScreenPoint(0) - Vec2(30, 0));
  EXPECT_THAT(Heard(), ElementsAre("two", "one", "under"));
}

}  // namespace
}  // namespace engine
