// A text whose links, written <a href=address>label</a>, can be tapped.
#pragma once

#include "engine/ui/text.h"
#include "game/common.h"

namespace game {

class HyperlinkText : public Text {
 public:
  HyperlinkText() {
    on_link.Add(this, [this](const std::string& address) { clickUrlCallback(address); });
  }

  Callback<const std::string&> clickUrlCallback;
};

}  // namespace game
