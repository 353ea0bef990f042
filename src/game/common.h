// What every file of the game starts from: the engine's basics, under their plain names.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/fwd.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace game {
using namespace engine;
}  // namespace game
