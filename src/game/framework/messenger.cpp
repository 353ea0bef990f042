#include "game/framework/messenger.h"

namespace game {

template class Messenger<>;

}  // namespace game
