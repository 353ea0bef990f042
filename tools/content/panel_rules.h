// Rules of panels that their code takes for granted, although a panel that breaks one still loads and mostly works.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace content {

// Logs an error for each box card of the store that has no picture of its box. `file` is the template's file.
void CheckBoxCards(const engine::Template& panel, std::string_view file);

}  // namespace content
