/*
 * On the first login, makes this component the one that Instance() returns, keeps it across scene
 * loads, and ties the notice's button to Engine::Quit.
 */
#include "game/online/aa_core.h"

#include "engine/platform/engine.h"
#include "engine/ui/button.h"
#include "game/framework/game_enter.h"

namespace game {

void AACore::Describe(Fields& fields) {
  fields("m_Certified", m_Certified);
  fields("m_ClosePanel", m_ClosePanel);
  fields("m_HasAA", m_HasAA);
}

void AACore::OnCreate() {
  if (!SystemControl::m_IsFristLogin) return;
  instance_ = this;
  m_ClosePanel->Child("bg/Button").Get<Button>().on_click.Add(this, Engine::Quit);
  node().KeepAcrossLoads();
}

}  // namespace game
