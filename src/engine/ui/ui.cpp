/*
 * Routes touches and the mouse wheel to widgets, and registers the component types. RouteInput
 * passes each touch to Route, which records a press in `presses` when the touch begins, finds it
 * again by the touch's id, and removes it at the end. A press starts on the node that Ui::HitTest
 * finds, and either ends there as a click or turns into a drag for the nearest widget above that
 * takes drags.
 */
#include "engine/ui/ui.h"

#include <map>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/widgets.h"

namespace engine {
namespace {

// A touch becomes a drag when it has gone this share of the screen's width.
constexpr float kDragThreshold = 0.02f;
constexpr float kWheelStep = 180;

// `pressed` is emptied as soon as the press is released or becomes a drag; `dragger` is chosen at
// the start and kept to the end.
struct Press {
  Ref<Node> pressed;
  Ref<Widget> dragger;
  Vec2 start{0};
  Vec2 last{0};
  bool dragging = false;
};

// By touch id, so that several fingers are followed independently.
std::map<int, Press> presses;

// Children are asked before the node itself, and the last child first, so what lies in front wins.
// A child may be hit outside its parent's rectangle unless a mask prevents it.
Node* HitBelow(Node& node, const Affine& to_screen, const Vec2& point) {
  const auto* rect = node.Find<UiRect>();
  const std::optional<Vec2> local = to_screen.Invert(point);
  const bool inside = rect && local && rect->LocalBox().Contains(*local);
  // A running mask that does not take the point shuts out the node and everything below it.
  if (const auto* mask = node.Find<Mask>(); mask && mask->Running() && !(inside && mask->AcceptsTouchAt(point))) {
    return nullptr;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node& child = node.Child(i);
    // HitTest walks each visible canvas on its own, so one nested here is passed over.
    if (!child.Active() || child.Find<Canvas>()) continue;
    if (Node* hit = HitBelow(child, to_screen * FlatPose(child), point)) return hit;
  }
  if (!inside) return nullptr;
  for (const Widget* widget : RunningWidgets(node)) {
    if (widget->TakesTouchAt(point)) return &node;
  }
  return nullptr;
}

// The nearest widget wins, starting with the node itself; one that takes no drags leaves them to
// those further up.
Widget* FindDragger(const Node* node) {
  for (; node; node = node->Parent()) {
    for (Widget* widget : RunningWidgets(*node)) {
      if (widget->TakesDrags()) return widget;
    }
  }
  return nullptr;
}

using Handler = void (Widget::*)(const PointerEvent&);

void Send(Widget* widget, Handler handler, const PointerEvent& event) {
  if (widget) Guard([&] { (widget->*handler)(event); });
}

void SendToNode(const Node& node, Handler handler, const PointerEvent& event) {
  for (Widget* widget : RunningWidgets(node)) Send(widget, handler, event);
}

// Widgets that were hidden while pressed hear of it too, so that nothing stays held.
void EndPress(Press& press, const PointerEvent& event) {
  // Emptied before the handlers run, so a press that became a drag hears OnPointerUp once, not
  // again in End.
  const Ref<Node> node = std::exchange(press.pressed, nullptr);
  for (int i = 0; node && i < Count(node->Components()); ++i) {
    Send(dynamic_cast<Widget*>(At(node->Components(), i).get()), &Widget::OnPointerUp, event);
  }
}

void Begin(const Touch& touch) {
  Node* hit = Ui::HitTest(touch.position);
  InputField::BlurUnlessOn(hit);
  presses[touch.id] = {hit, FindDragger(hit), touch.position, touch.position};
  if (hit) SendToNode(*hit, &Widget::OnPointerDown, {touch.position});
}

// Below the threshold `last` stays at the start, so the first OnDrag makes up for the whole way.
// On a screen 1000 pixels wide, a move of 15 does nothing, and one to 25 begins the drag with a
// delta of 25.
void Continue(Press& press, const Touch& touch) {
  if (!press.dragger || !press.dragger->Running() || touch.position == press.last) return;
  if (!press.dragging) {
    if (Distance(touch.position, press.start) < kDragThreshold * Screen::Size().x) return;
    press.dragging = true;
    // This also empties `pressed`, so letting go after a drag makes no click.
    EndPress(press, {touch.position});
    Send(press.dragger.Get(), &Widget::OnBeginDrag, {press.start});
  }
  Send(press.dragger.Get(), &Widget::OnDrag, {touch.position, touch.position - press.last});
  press.last = touch.position;
}

void End(Press press, const Touch& touch) {
  const PointerEvent event{touch.position};
  // Worked out before EndPress, which empties `pressed` and runs handlers that could change what
  // lies under the finger.
  const Ref<Node> clicked = press.pressed == Ui::HitTest(touch.position) ? press.pressed : nullptr;
  EndPress(press, event);
  if (clicked) SendToNode(*clicked, &Widget::OnClick, event);
  if (press.dragging) Send(press.dragger.Get(), &Widget::OnEndDrag, event);
}

void Route(const Touch& touch) {
  if (touch.phase == Touch::Phase::kBegan) return Begin(touch);
  const auto press = presses.find(touch.id);
  // A touch whose beginning was not recorded, or was forgotten by Reset, is ignored.
  if (press == presses.end()) return;
  Continue(press->second, touch);
  // Continue has already run for this last position, so the final movement reaches the dragger
  // before OnEndDrag. The press leaves the map before its handlers are called.
  if (touch.phase == Touch::Phase::kEnded) End(presses.extract(press).mapped(), touch);
}

void RouteWheel() {
  const Node* hit = Ui::HitTest(Input::MousePosition());
  if (auto* view = hit ? hit->FindAbove<ScrollView>() : nullptr) {
    // Stopped first, so that earlier movement does not carry on from the new offset.
    view->StopMoving();
    view->ScrollTo(view->Offset() - Input::Wheel() * kWheelStep);
  }
}

}  // namespace

// The names are not always those of the classes: RowLayout is "Row" and SizeFitter is "Fitter".
void Ui::RegisterComponents() {
  ComponentTypes::Register<UiRect>("Rect");
  ComponentTypes::Register<Canvas>("Canvas");
  ComponentTypes::Register<Image>("Image");
  ComponentTypes::Register<RawImage>("RawImage");
  ComponentTypes::Register<Text>("Text");
  ComponentTypes::Register<Mask>("Mask");
  ComponentTypes::Register<Button>("Button");
  ComponentTypes::Register<Toggle>("Toggle");
  ComponentTypes::Register<ToggleGroup>("ToggleGroup");
  ComponentTypes::Register<PointerEvents>("PointerEvents");
  ComponentTypes::Register<Slider>("Slider");
  ComponentTypes::Register<InputField>("InputField");
  ComponentTypes::Register<ScrollView>("ScrollView");
  ComponentTypes::Register<RowLayout>("Row");
  ComponentTypes::Register<ColumnLayout>("Column");
  ComponentTypes::Register<GridLayout>("Grid");
  ComponentTypes::Register<LayoutExempt>("LayoutExempt");
  ComponentTypes::Register<SizeFitter>("Fitter");
}

void Ui::RouteInput() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.id != Input::kKeyFinger) Guard([&] { Route(touch); });
  }
  if (Input::Wheel() != 0) Guard(RouteWheel);
}

// Drops the presses without sending OnPointerUp or OnEndDrag.
void Ui::Reset() { presses.clear(); }

Node* Ui::HitTest(const Vec2& screen_point) {
  const std::vector<Canvas*> canvases = Canvas::AllVisible();
  // Backwards, since the canvas in front comes last in the list.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Node& root = (*canvas)->node();
    if (Node* hit = HitBelow(root, ScreenPose(root), screen_point)) return hit;
  }
  return nullptr;
}

}  // namespace engine
