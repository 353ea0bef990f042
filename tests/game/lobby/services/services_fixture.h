// The fixture of the tests of the lobby's services.
#pragma once

#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/framework/localize.h"
#include "game/framework/ui/hud_core.h"
#include "support/game_test.h"

namespace game {

using sandbox::ReplyFault;

class ServicesTest : public GameTest {
 protected:
  static UserData& Profile() { return UserData::instance(); }
  static std::string Say(int text) { return LocalizeCore::Get(text); }
  static float FillOf(std::string_view path) { return Get(path).Get<Image>().FillAmount(); }

  void Watch(std::string_view button) {
    Tap(button);
    Await("the video", [] { return Shown("SandboxAd"); });
    Await("the video's end", [] { return !Shown("SandboxAd"); });
    Run(0.5f);
  }

  // Taps through the reward popups, and gives their texts.
  std::vector<std::string> TakeRewards() {
    std::vector<std::string> texts;
    for (Run(0.5f); Shown("RewardPanel"); Run(0.5f)) {
      texts.push_back(TextOf("RewardPanel/txtReward"));
      Tap("RewardPanel/btnConfirm");
    }
    return texts;
  }

  // How many the server holds.
  int Held(int type_id) {
    for (const auto& item : server().Backpack(account())) {
      if (item.type_id == type_id) return item.count;
    }
    return 0;
  }
};

}  // namespace game
