/*
 * Looks up texts and picture names by key and keeps a registry of the widgets that show them.
 * Making a LanguageText or LanguageImg goes through Bind, which lists the widget and fills it at
 * once; the handle shares that entry with the registry. OnRefresh later applies the entries again,
 * so bound widgets follow the language even when their handles are gone.
 */
#include "game/framework/localize.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/profile/setting_core.h"
#include "game/data/tables/text_tables.h"
#include "game/framework/msger.h"
#include "game/framework/sprite_manager.h"

namespace game {

struct LanguageBinding {
  void Refresh() const {
    // The registry is swept only in Bind, so an entry can outlive its widget.
    if (!widget) return;
    apply(*widget, key);
    action();
  }

  Ref<Graphic> widget;
  void (*apply)(Graphic& widget, int key) = nullptr;
  int key = 0;
  Callback<> action;
};

namespace {

using Registry = std::vector<std::shared_ptr<LanguageBinding>>;

Registry languageTexts;
Registry languageImgs;

template <class Row>
std::string Cell(const Row* row, int key) {
  const int language = SettingCore::langetype;
  // A language other than these two gives the "t_" form even when the row exists.
  if (!row || (language != SettingCore::kChinese && language != SettingCore::kEnglish)) return fmt::format("t_{}", key);
  const std::string& cell = language == SettingCore::kChinese ? row->Chinese : row->English;
  return cell.empty() ? fmt::format("k_{}", key) : cell;
}

void ApplyText(Graphic& widget, int key) { static_cast<Text&>(widget).SetText(LocalizeCore::Get(key)); }

void ApplyPicture(Graphic& widget, int key) {
  auto& image = static_cast<Image&>(widget);
  image.SetSprite(SpriteManager::LoadSprite(LocalizeCore::GetPictureName(key)));
  // Without a sprite there is no native size to take, so the widget keeps the size it had.
  if (image.GetSprite()) image.SetNativeSize();
}

// Pages are rebuilt and rebound at every visit, so the registry lets go of dead widgets and lists a live one once.
std::shared_ptr<LanguageBinding> Bind(Registry& registry, LanguageBinding wanted) {
  std::erase_if(registry, [](const auto& binding) { return !binding->widget; });
  const auto listed = std::find_if(registry.begin(), registry.end(),
                                   [&](const auto& binding) { return binding->widget == wanted.widget; });
  // The entry is overwritten in place, so an older handle to the same widget now steers the new
  // binding. The local copy of the pointer keeps the entry valid if the action binds more widgets
  // and the vector grows.
  auto binding = listed != registry.end() ? *listed : registry.emplace_back(std::make_shared<LanguageBinding>());
  *binding = std::move(wanted);
  binding->Refresh();
  return binding;
}

void Rekey(const std::shared_ptr<LanguageBinding>& binding, int key) {
  Require(binding, "the language binding").key = key;
  binding->Refresh();
}

}  // namespace

std::string LocalizeCore::Get(int key) { return Cell(LanguageTable::Find(key), key); }

std::string LocalizeCore::GetPictureName(int key) { return Cell(PictureTable::Find(key), key); }

void LocalizeCore::OnRefresh() {
  // Copies, because an action may bind further widgets.
  for (const auto& binding : Registry(languageTexts)) binding->Refresh();
  for (const auto& binding : Registry(languageImgs)) binding->Refresh();
  // Sent last, so that listeners find the bound widgets already in the new language.
  Msger::Broadcast(msg::kOnRefreshText);
}

int LocalizeCore::BindingCount() { return Count(languageTexts) + Count(languageImgs); }

LanguageText::LanguageText(Text& text, int key, Callback<> action)
    : binding_(Bind(languageTexts, {text, &ApplyText, key, std::move(action)})) {}

void LanguageText::ChangeKey(int id) const { Rekey(binding_, id); }

void LanguageText::Refresh() const { Require(binding_, "the language binding").Refresh(); }

LanguageImg::LanguageImg(Image& img, int key, Callback<> action)
    : binding_(Bind(languageImgs, {img, &ApplyPicture, key, std::move(action)})) {}

void LanguageImg::ChangeKey(int id) const { Rekey(binding_, id); }

void LanguageImg::Refresh() const { Require(binding_, "the language binding").Refresh(); }

}  // namespace game
