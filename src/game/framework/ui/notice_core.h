// The general dialog. A button shows only when it has an action: left and middle read "OK", right "Cancel".
//
//   NoticeCore::Show(title, question, {this, [this] { Save(); }}, NoticeCore::JustClose());
#pragma once

#include "game/common.h"

namespace game {

class NoticeCore {
 public:
  static void Show(std::string heading, std::string info, Callback<> left, Callback<> right, Callback<> mid = {});
  // With the text as a tip above a row of rewards.
  static void Show(std::string heading, std::string info, std::vector<const Sprite*> sprites, std::vector<int> values,
                   Callback<> left, Callback<> right, Callback<> mid = {});
  // Only the middle button.
  static void Show(std::string heading, std::string info) {
    Show(std::move(heading), std::move(info), {}, {}, JustClose());
  }

  // The action of a button that does nothing more than close the dialog.
  static Callback<> JustClose() {
    return {Owner::Forever(), [] {}};
  }

  static inline std::string title;
  static inline std::string showinfo;
  static inline Callback<> actLeft;
  static inline Callback<> actRight;
  static inline Callback<> actMid;
  static inline bool hasReward = false;
  static inline std::vector<const Sprite*> rewardSpr;
  static inline std::vector<int> rewardValue;
};

}  // namespace game
