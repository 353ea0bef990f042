/*
 * Draws panels into an offscreen window, takes a screenshot and compares single pixels with the
 * colours they should have. A plain blue panel lies behind the others, so blue at a point means
 * that nothing was painted there. Points are given in canvas units from the middle of the screen,
 * and the fixture turns them into pixels, so a test must call Shoot after a change before it looks
 * again.
 */
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawing : public UiFixture {
 protected:
  UiDrawing() {
    // A red square with a green middle that starts 30 in from each edge and a white patch in its
    // top left corner. The slice of 40 therefore keeps a little green inside each corner.
    Assets::Provide(Sprite::kKind, {"frame", "frame.svg", R"(<svg width="120" height="120" data-slice="40">
        <rect width="120" height="120" fill="#f00"/><rect x="30" y="30" width="60" height="60" fill="#0f0"/>
        <rect width="30" height="30" fill="#fff"/></svg>)"});
    Panel(R"({"Rect": "fill", "Image": {"color": "#0000ff"}})", -1);
  }

  void Shoot() {
    Step();
    shot_ = Graphics::Screenshot();
  }
  // In canvas units from the middle.
  Color Seen(float x, float y) const {
    const Vec2 pixel = Get("panel").LocalToScreen({x, y});
    // Screen points count upwards from the bottom and the rows of the picture downwards from the
    // top, hence the flip.
    return shot_.Pixel(static_cast<int>(pixel.x), shot_.height - 1 - static_cast<int>(pixel.y));
  }

  Window window_{{.offscreen = true}};
  Texture shot_;
};

TEST_F(UiDrawing, FramesKeepTheirCornersAndMasksCut) {
  Panel(R"({"Rect": "800 400", "Image": "frame"},
           {"Rect": "c 0 600 200 200", "Mask": {}, "children": [{"Rect": "600 600", "Image": {"color": "#00ff00"}}]})");
  Shoot();
  EXPECT_EQ(Seen(-385, 185), Color());
  EXPECT_EQ(Seen(-385, -185), kRed);
  // 45 in from the left and the top, just past the fixed corner of 40, so it shows the green
  // middle. Stretched as a whole, the picture would still show its white patch here.
  EXPECT_EQ(Seen(-355, 155), kGreen);
  // The mask reaches from 500 to 700 and its child from 300 to 900, so the child is cut between
  // 690 and 710.
  EXPECT_EQ(Seen(0, 690), kGreen);
  EXPECT_EQ(Seen(0, 710), kBlue);
}

TEST_F(UiDrawing, FillsGridsAndHolesLeaveTheRestClear) {
  Panel(R"({"Rect": "c 0 800 800 100", "Image": {"color": "#ff0000", "amount": 0.25}},
           {"Rect": "c 0 400 400 400", "Image": {"color": "#ff0000", "fill": "round", "amount": 0.3}},
           {"Rect": "c 0 0 800 100", "Image": {"color": "#ff0000", "PerSplitWidth": 25}},
           {"name": "shade", "Rect": "c 0 -600 800 800", "Image": {"color": "#ff0000"}})");
  Get<Image>("shade").SetHole({.centre = {100, 0}, .half_size = {200, 200}, .round = true});
  Shoot();
  // The bar's quarter ends at x = -200. The round fill covers 108 degrees clockwise from the top,
  // so about 99 is painted and 135 is clear. The last point painted lies within the hole's square
  // but outside its circle.
  const std::pair<Vec2, Vec2> painted_and_clear[] = {
      {{-210, 800}, {-190, 800}}, {{180, 370}, {100, 300}}, {{-200, 0}, {-100, 0}}, {{280, -420}, {280, -600}}};
  for (const auto& [painted, clear] : painted_and_clear) {
    EXPECT_NE(Seen(painted.x, painted.y), kBlue) << painted.y;
    EXPECT_EQ(Seen(clear.x, clear.y), kBlue) << clear.y;
  }
}

TEST_F(UiDrawing, ChineseTextTakesItsMarkupAndSharesOneCallWithPictures) {
  Panel(R"({"Rect": "c 0 600 400 400", "Image": "frame"},
           {"Rect": "fill", "Text": {"text": "十<color=#ff0000>十</color>", "size": 400, "color": "#00ff00"}})");
  Shoot();
  // Each letter is 400 wide, so the upright strokes stand at x = -200 and 200; at -300 the point
  // falls beside the stroke.
  EXPECT_EQ(Seen(-200, -100), kGreen);
  EXPECT_EQ(Seen(200, -100), kRed);
  EXPECT_EQ(Seen(-300, -100), kBlue);

  const int calls = Graphics::DrawCalls();
  for (Canvas* canvas : Canvas::AllVisible()) canvas->SetDistance(3000);
  Shoot();
  EXPECT_NE(Seen(200, -100), kRed);
  // Hiding both canvases saves just one call, so the background, the frame and the text were drawn
  // together.
  EXPECT_EQ(calls - Graphics::DrawCalls(), 1);
}

}  // namespace
}  // namespace engine
