// The screens that the sandbox's SDKs put over the game, as an SDK would with a window of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace sandbox {

// Spawns the template of that name. It stays across scene loads, until it is destroyed.
engine::Node& OpenScreen(const std::string& name);
void SetText(engine::Node& screen, std::string_view element, std::string_view text);
void OnClick(engine::Node& screen, std::string_view element, const engine::Owner& owner, engine::Action action);

}  // namespace sandbox
