/*
 * Spawns a named screen template and reaches its texts and buttons by element name, for the ad and
 * channel SDKs.
 */
#include "sandbox/screen.h"

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace sandbox {

engine::Node& OpenScreen(const std::string& name) {
  engine::Node& screen = engine::Assets::Require<engine::Template>(name)->Spawn();
  screen.SetName(name);
  screen.KeepAcrossLoads();
  return screen;
}

void SetText(engine::Node& screen, std::string_view element, std::string_view text) {
  // A name that the template lacks is a fault, so renaming an element there breaks the SDK that
  // uses it.
  engine::Require(screen.FindInTree(element), element).Get<engine::Text>().SetText(text);
}

void OnClick(engine::Node& screen, std::string_view element, const engine::Owner& owner, engine::Action action) {
  engine::Require(screen.FindInTree(element), element).Get<engine::Button>().on_click.Add(owner, std::move(action));
}

}  // namespace sandbox
