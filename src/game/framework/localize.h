// Texts and pictures by key in the current language, and widgets that follow a change of language.
#pragma once

#include "game/common.h"

namespace game {

struct LanguageBinding;

class LocalizeCore {
 public:
  // "t_123" when there is no such row, "k_123" when its cell is empty.
  static std::string Get(int key);
  static std::string GetPictureName(int key);
  static void OnRefresh();

  static int BindingCount();
};

// Binds a text widget to a key for as long as the widget lives; keep this handle only to change the key. A widget has
// one binding: a later one replaces it. `action` runs after each refresh.
class LanguageText {
 public:
  LanguageText() = default;
  LanguageText(Text& text, int key, Callback<> action = {});

  void ChangeKey(int id) const;
  void Refresh() const;

 private:
  std::shared_ptr<LanguageBinding> binding_;
};

// The same for an image and a picture key. The image takes its sprite's size.
class LanguageImg {
 public:
  LanguageImg() = default;
  LanguageImg(Image& img, int key, Callback<> action = {});

  void ChangeKey(int id) const;
  void Refresh() const;

 private:
  std::shared_ptr<LanguageBinding> binding_;
};

}  // namespace game
