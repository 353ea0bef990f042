#include "engine/ui/widget.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// A template that forgets the rectangle is refused as it is read, not in every frame.
void Widget::Describe(Fields& /*fields*/) { rect(); }

UiRect& Widget::rect() const {
  if (!rect_) rect_ = node().Get<UiRect>();
  return *rect_;
}

std::vector<Widget*> RunningWidgets(const Node& node) {
  std::vector<Widget*> widgets;
  for (const auto& component : node.Components()) {
    auto* widget = component->Running() ? dynamic_cast<Widget*>(component.get()) : nullptr;
    if (widget) widgets.push_back(widget);
  }
  return widgets;
}

}  // namespace engine
