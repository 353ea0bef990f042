// Components that localise a widget from its template: "Localized": 191 for a text, "LocalizedImage": 19 for a picture.
#pragma once

#include "game/common.h"
#include "game/framework/localize.h"

namespace game {

class LanguageTextComp : public Component {
 public:
  void Describe(Fields& fields) override;
  void Refresh(int key);

 private:
  void OnCreate() override;

  int langeKey = 0;
  LanguageText languageText;
};

class LanguageImgComp : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  int langeKey = 0;
  LanguageImg languageImg;
};

// Gives a particle effect the lettering of the language in force when it is created.
class LanguageParticleComp : public Component {
 private:
  void OnCreate() override;
};

}  // namespace game
