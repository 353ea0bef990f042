/*
 * Reads a graphic's authored fields and lets a mask narrow the clip, so nested masks leave only
 * their shared overlap.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("color", color_);
  fields("gradient", gradient);
  fields("blocks", blocks);
}

void Mask::Prepare(PaintState& state) const {
  state.clip = state.clip.Intersection(state.to_screen.Bounds(rect().LocalBox()));
}

}  // namespace engine
