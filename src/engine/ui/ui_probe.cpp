/*
 * Tells what can be seen and touched right now, using the same Ui::HitTest as real touches do.
 * VisibleBox cuts a node's rectangle down to the screen and the masks above it; OnScreen and
 * TapPoint rest on it, and NodesOnScreen collects the candidates for Tappable and
 * OverflowingTexts.
 */
#include "engine/ui/ui_probe.h"

#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

Box VisibleBox(const Node& node) {
  const auto* rect = node.Find<UiRect>();
  if (!rect || !node.ActiveInScene() || !rect->OnVisibleCanvas()) return {};
  Box box = rect->ScreenBox().Intersection({Vec2(0), Screen::Size()});
  // Needs no check for a missing parent, because OnVisibleCanvas has already confirmed that there
  // is a canvas to stop at.
  for (const Node* above = &node; !above->Find<Canvas>(); above = above->Parent()) {
    const auto* mask = above->Find<Mask>();
    if (mask && mask->Running()) box = box.Intersection(mask->rect().ScreenBox());
  }
  return box;
}

// A control counts only while it is interactable, even if it takes drags.
bool Answers(const Widget* widget) {
  if (const auto* control = dynamic_cast<const Control*>(widget)) return control->Interactable();
  return widget->TakesDrags() || dynamic_cast<const PressHandler*>(widget);
}

std::vector<Node*> NodesOnScreen() {
  std::vector<Node*> nodes;
  for (const Canvas* canvas : Canvas::AllVisible()) {
    for (const UiRect* rect : canvas->node().FindAllBelow<UiRect>()) {
      // Rectangles on a nested canvas can be found below the outer one too; comparing the canvas
      // lists them under their own only.
      if (rect->FindCanvas() == canvas && UiProbe::OnScreen(rect->node())) nodes.push_back(&rect->node());
    }
  }
  return nodes;
}

}  // namespace

Vec2 UiProbe::ScreenCentre(const Node& node) { return node.Get<UiRect>().ScreenBox().Centre(); }

bool UiProbe::OnScreen(const Node& node) { return !VisibleBox(node).Empty(); }

std::optional<Vec2> UiProbe::TapPoint(const Node& node) {
  const Box box = VisibleBox(node);
  if (box.Empty()) return std::nullopt;
  // The centre first, then points near the edges. A child that takes the touch in the node's place
  // counts as covering it.
  for (const float y : {0.5f, 0.05f, 0.95f}) {
    for (const float x : {0.5f, 0.03f, 0.97f}) {
      if (Ui::HitTest(box.At({x, y})) == &node) return box.At({x, y});
    }
  }
  return std::nullopt;
}

void UiProbe::ScrollIntoView(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    auto* view = above->Find<ScrollView>();
    if (!view) continue;
    // Measured anew for each view, from the innermost out, because scrolling an inner view has
    // moved the node.
    const Vec2 way = view->rect().LocalBox().Centre() - view->rect().ScreenToLocal(ScreenCentre(node));
    view->StopMoving();
    view->ScrollTo(view->Offset() + Dot(way, view->Direction()));
  }
}

std::vector<Node*> UiProbe::Tappable() {
  std::vector<Node*> nodes = NodesOnScreen();
  std::erase_if(nodes, [](const Node* node) {
    const std::vector<Widget*> widgets = RunningWidgets(*node);
    // The widgets are checked first, which spares most nodes the up to nine hit tests of TapPoint.
    return std::none_of(widgets.begin(), widgets.end(), Answers) || !TapPoint(*node);
  });
  return nodes;
}

std::vector<Text*> UiProbe::OverflowingTexts() {
  std::vector<Text*> texts;
  for (const Node* node : NodesOnScreen()) {
    if (auto* text = node->Find<Text>(); text && text->Running() && text->Overflows()) texts.push_back(text);
  }
  return texts;
}

}  // namespace engine
