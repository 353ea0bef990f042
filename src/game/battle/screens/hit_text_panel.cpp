#include "game/battle/screens/hit_text_panel.h"

namespace game {

// TODO: make this a panel that shows the numbers.
void HitTextPanel::ShowText(const Vec3& /*position*/, int64_t /*number*/, bool /*critical*/,
                            std::string_view /*kind*/) {}

}  // namespace game
