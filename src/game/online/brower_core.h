// Opens the privacy pages in the system's browser.
#pragma once

#include "engine/platform/browser.h"
#include "game/common.h"

namespace game {

class BrowerCore {
 public:
  static void OpenUrl(const std::string& url) { Browser::Open(url); }
};

}  // namespace game
