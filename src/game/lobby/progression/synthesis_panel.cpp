/*
 * Raises a weapon by one grade or turns a material into the next one, at the cost of two
 * ingredients. A tap on a cell goes through Choose, which redraws both lists and the recipe from
 * chosen_. The upgrade button sends a request, and its callback changes the profile and plays the
 * effect; StopAni then shows the result, and OnClickUpSucBtn returns to the recipe. RecipeOf
 * decides whether a subject can be raised, and the steps after it rely on that answer. The buttons
 * stay locked from the start of the effect until the result is dismissed.
 */
#include "game/lobby/progression/synthesis_panel.h"

#include "engine/scene/animator.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/item_tables.h"
#include "game/framework/sound_core.h"
#include "game/lobby/progression/synthesis_cell.h"
#include "game/lobby/progression/weapon_manager.h"
#include "game/lobby/progression/weapon_page.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

constexpr int kFinalMaterialText = 868;
constexpr int kGradeText = 994;
constexpr int kWithinReachText = 995;
constexpr float kEffectSeconds = 3;
constexpr float kFadeSeconds = 2;

WeaponInfo& InfoOf(const Weapon& weapon) { return UserData::instance().PlayerWeapon.Info(weapon.Id); }

// Null for the final one.
const Materials* NextAfter(const Materials& material) { return MaterialsTable::Find(material.Id + 1); }

// Writes the step from one grade to the next, such as R→SR for grade::kR. The grade above must
// have a name too, so from_grade may be at most the one before UR: index 2 gives SSR→UR, and index
// 3 would look for a fifth name.
void ShowGradeChange(Text& text, int from_grade) {
  static constexpr std::array<const char*, 4> kNames = {"R", "SR", "SSR", "UR"};
  const int from = from_grade - grade::kR;
  const std::string change = fmt::format("     {}→<color=#ffd800>{}</color>", At(kNames, from), At(kNames, from + 1));
  ShowText(text, kGradeText, [change](const std::string& label) { return label + change; });
}

void ShowWeaponResult(const Weapon& weapon, int from_grade, Text& name, Text& change, Text& description) {
  ShowText(name, weapon.LanguageID.at(0));
  ShowGradeChange(change, from_grade);
  ShowAbility(description, weapon, from_grade, kWithinReachText);
}

void ShowMaterialResult(const Materials& material, Text& name, Text& change, Text& description) {
  const Materials& next = Require(NextAfter(material), "the next material");
  ShowText(name, next.LanguageID1);
  ShowGradeChange(change, material.Quality);
  ShowText(description, next.LanguageID2);
}

// Reaches direct children only. An image loses any tint, because its colour is set to clear white
// before the alpha rises to 1.
void FadeInChildren(const Node& parent) {
  for (Node* child : parent.Children()) {
    auto* image = child->Find<Image>();
    if (!image) continue;
    image->SetColor({1, 1, 1, 0});
    Tweens::Fade(*image, 1, kFadeSeconds);
  }
}

Node& Forge() { return *ShopWeaponPanel::instance().m_UpWeaponBg; }

BackPackData Record(const Materials& material, int count) {
  return {.typeId = ParseHex(material.UID), .quality = material.Quality, .count = count};
}

// The grade is passed in, not read from the profile, so that one weapon can be recorded both as it
// is and as it will be.
BackPackData Record(const Weapon& weapon, int weapon_grade) {
  const WeaponInfo& info = InfoOf(weapon);
  return {.typeId = ParseHex(weapon.WeaponUID),
          .level = info.Level,
          .quality = weapon_grade,
          .count = 1,
          .exp = info.KillEnemyCount};
}

// Puts the result first and then everything given up for it: the subject in its present state and
// the two ingredients. A weapon of grade 2 becomes one record of grade 3, paid for with itself at
// grade 2. The grade is read from the profile, so the request must be built before ApplyToProfile
// raises it.
ServerGradeMode Request(const SynthesisSubject& subject, const std::array<Ingredient, 2>& ingredients) {
  ServerGradeMode request;
  if (subject.weapon) {
    const int present = InfoOf(*subject.weapon).Grade;
    request = {Record(*subject.weapon, present + 1), {Record(*subject.weapon, present)}};
  } else {
    request = {Record(*NextAfter(*subject.material), 1), {Record(*subject.material, 1)}};
  }
  for (const Ingredient& cost : ingredients) request.costs.push_back(Record(*cost.material, cost.needed));
  return request;
}

// Makes the same exchange in the local profile that Request describes. A material gives up one
// piece of itself and adds one of the next id, besides the ingredients; the profile is saved once,
// after all changes.
void ApplyToProfile(const SynthesisSubject& subject, const std::array<Ingredient, 2>& ingredients) {
  WeaponMaterialData& materials = UserData::instance().PlayerWeaponMaterial;
  if (subject.weapon) {
    ++InfoOf(*subject.weapon).Grade;
  } else {
    materials.Add(subject.material->Id, -1);
    materials.Add(subject.material->Id + 1, 1);
  }
  for (const Ingredient& cost : ingredients) materials.Add(cost.material->Id, -cost.needed);
  UserData::instance().SaveData();
}

// Null when the subject cannot be raised any further.
const Complex* RecipeOf(const SynthesisSubject& subject) {
  if (subject.material)
    return NextAfter(*subject.material) ? WeaponManager::ReturnComplex(subject.material->UID) : nullptr;
  if (!subject.weapon || InfoOf(*subject.weapon).Grade == grade::kUr) return nullptr;
  return WeaponManager::ReturnComplex(subject.weapon->WeaponUID);
}

}  // namespace

void WeaponUpGPanel::Describe(Fields& fields) {
  fields("m_Item", m_Item);
  fields("m_WeaponItemContent", m_WeaponItemContent);
  fields("m_MaterialItemContent", m_MaterialItemContent);
  fields("m_UpObjItem", m_UpObjItem);
  fields("m_NeedMaterialItem", m_NeedMaterialItem);
  fields("m_NeedMaterialItem2", m_NeedMaterialItem2);
  fields("m_TypeListObj", m_TypeListObj);
  fields("m_CurrentTypeObj", m_CurrentTypeObj);
  fields("m_ShowTypeImage", m_ShowTypeImage);
  fields("m_NoHaveMatTips", m_NoHaveMatTips);
  fields("m_UpLevelBtn", m_UpLevelBtn);
  fields("m_CurrentG", m_CurrentG);
  fields("m_UpLevelWeaponName", m_UpLevelWeaponName);
  fields("m_TargetDescribe", m_TargetDescribe);
  fields("m_UpSucPart", m_UpSucPart);
  fields("m_SucObj", m_SucObj);
  fields("m_SucItem", m_SucItem);
  fields("m_SucName", m_SucName);
  fields("m_SucGarChange", m_SucGarChange);
  fields("m_SucDescribe", m_SucDescribe);
  fields("m_BackBtn", m_BackBtn);
  fields.Operation("OnClickListType", [this] { ShowFilterList(true); });
  // There is no entry for UR, because Lists never lets that grade in.
  fields.Operation("ShowAll", [this] { OnClickType(kAllGrades); });
  fields.Operation("ShowR", [this] { OnClickType(grade::kR); });
  fields.Operation("ShowSR", [this] { OnClickType(grade::kSr); });
  fields.Operation("ShowSSR", [this] { OnClickType(grade::kSsr); });
  fields.Operation("OnClickUpBtn", [this] { OnClickUpBtn(); });
  fields.Operation("OnClickUpSucBtn", [this] { OnClickUpSucBtn(); });
}

void WeaponUpGPanel::Init() {
  m_WeaponItemList = FillList(*m_Item, *m_WeaponItemContent, Count(WeaponTable::list));
  m_MaterialList = FillList(*m_Item, *m_MaterialItemContent, Count(MaterialsTable::list));
  // Binding comes before Refresh, since the cells ask the panel through m_Base while they refresh.
  // Each handler keeps its own copy of the cell's reference and looks the weapon up when tapped.
  for (const auto& cell : m_WeaponItemList) {
    cell->Bind(*this, [this, cell] { Choose({.weapon = &cell->CWeapon()}); });
  }
  for (const auto& cell : m_MaterialList) {
    cell->Bind(*this, [this, cell] { Choose({.material = &cell->Mat()}); });
  }
  Refresh();
  WeaponCell::Sort(m_WeaponItemList, WeaponOrder::kGrade);
}

void WeaponUpGPanel::Open(const Weapon& weapon) {
  node().SetActive(true);
  Forge().Get<Animator>().SetEnabled(false);
  FadeInChildren(Forge());
  OnClickType(kAllGrades);
  Choose({.weapon = &weapon});
}

bool WeaponUpGPanel::Lists(int weapon_grade) const {
  // UR weapons are left out even when all grades are shown, as they cannot be raised.
  return weapon_grade != grade::kUr && (m_ShowType == kAllGrades || m_ShowType == weapon_grade);
}

void WeaponUpGPanel::Refresh() {
  for (const auto& cell : m_WeaponItemList) cell->RefreshWeapon();
  for (const auto& cell : m_MaterialList) cell->RefreshMaterial();
}

void WeaponUpGPanel::ShowFilterList(bool open) {
  m_TypeListObj->SetActive(open);
  m_CurrentTypeObj->SetActive(!open);
}

void WeaponUpGPanel::OnClickType(int weapon_grade) {
  ShowFilterList(false);
  m_ShowType = weapon_grade;
  ShowSprite(*m_ShowTypeImage, weapon_grade == kAllGrades ? "btn_screenall" : GradeBadge(weapon_grade));
  Refresh();
}

void WeaponUpGPanel::Choose(const SynthesisSubject& subject) {
  chosen_ = subject;
  Refresh();
  RefreshUpLevelObj();
}

void WeaponUpGPanel::RefreshUpLevelObj() {
  const Complex* recipe = RecipeOf(chosen_);
  // A final material has no recipe but is still shown, with a text of its own. A weapon at UR has
  // no recipe either, and its whole display is hidden, as happens after a raise from SSR.
  const bool shown = chosen_.material || recipe;
  m_UpObjItem->node().SetActive(shown);
  m_TargetDescribe->node().Parent()->SetActive(shown);
  m_UpLevelWeaponName->node().SetActive(recipe != nullptr);
  m_CurrentG->node().SetActive(recipe != nullptr);
  ShowCosts(recipe);
  if (!shown) return;

  if (chosen_.weapon) {
    const WeaponInfo& info = InfoOf(*chosen_.weapon);
    m_UpObjItem->RefreshWeaponInfo(*chosen_.weapon, info);
    ShowWeaponResult(*chosen_.weapon, info.Grade, *m_UpLevelWeaponName, *m_CurrentG, *m_TargetDescribe);
    return;
  }
  m_UpObjItem->RefreshMaterialInfo(*chosen_.material, "");
  if (recipe) {
    ShowMaterialResult(*chosen_.material, *m_UpLevelWeaponName, *m_CurrentG, *m_TargetDescribe);
  } else {
    ShowText(*m_TargetDescribe, kFinalMaterialText);
  }
}

// Also decides the state of the upgrade button. Too little material hides it and shows the hint;
// no recipe at all leaves it visible but not clickable.
void WeaponUpGPanel::ShowCosts(const Complex* recipe) {
  m_NeedMaterialItem->node().SetActive(recipe != nullptr);
  m_NeedMaterialItem2->node().SetActive(recipe != nullptr);
  bool short_of_material = false;
  if (recipe) {
    const auto [left, right] = WeaponManager::Ingredients(*recipe);
    m_NeedMaterialItem->RefreshNeedMaterial(left);
    m_NeedMaterialItem2->RefreshNeedMaterial(right);
    short_of_material = !left.Enough() || !right.Enough();
  }
  m_NoHaveMatTips->SetActive(short_of_material);
  m_UpLevelBtn->node().SetActive(!short_of_material);
  m_UpLevelBtn->SetInteractable(recipe != nullptr);
}

void WeaponUpGPanel::OnClickUpBtn() {
  const Complex* recipe = RecipeOf(chosen_);
  // The hint set by ShowCosts doubles as the record that material is lacking.
  if (!recipe || m_NoHaveMatTips->Active()) return;
  const std::array<Ingredient, 2> ingredients = WeaponManager::Ingredients(*recipe);
  // The callback holds copies of the subject and the ingredients, so that a choice made while
  // waiting does not change what is raised and paid. The profile stays untouched until it runs.
  const Action confirmed = [this, subject = chosen_, ingredients] {
    ApplyToProfile(subject, ingredients);
    PlayEffect(subject);
  };
  MyServerData::instance().SetUpGrade(Request(chosen_, ingredients), {this, confirmed});
}

void WeaponUpGPanel::PlayEffect(const SynthesisSubject& subject) {
  Forge().Get<Animator>().SetEnabled(true);
  m_UpSucPart->SetActive(true);
  SetButtonsInteractable(false);
  SoundCore::Play(SoundEnum::voice_weaponCompose);
  Tweens::After(this, kEffectSeconds, [this, subject] { StopAni(subject); });
}

void WeaponUpGPanel::StopAni(const SynthesisSubject& subject) {
  Forge().Get<Animator>().SetEnabled(false);
  Forge().SetActive(false);
  m_UpSucPart->SetActive(false);
  m_SucObj->SetActive(true);
  FadeInChildren(*m_SucObj);
  if (subject.weapon) {
    const WeaponInfo& info = InfoOf(*subject.weapon);
    m_SucItem->RefreshWeaponInfo(*subject.weapon, info);
    // ApplyToProfile has raised the grade by now, so the old one is a step below.
    ShowWeaponResult(*subject.weapon, info.Grade - 1, *m_SucName, *m_SucGarChange, *m_SucDescribe);
  } else {
    m_SucItem->RefreshMaterialInfo(*NextAfter(*subject.material), "");
    ShowMaterialResult(*subject.material, *m_SucName, *m_SucGarChange, *m_SucDescribe);
  }
}

void WeaponUpGPanel::OnClickUpSucBtn() {
  m_SucObj->SetActive(false);
  Forge().SetActive(true);
  SetButtonsInteractable(true);
  // Comes after the buttons are unlocked, because ShowCosts then sets the upgrade button by what
  // the recipe allows. In the other order it would end up enabled even without a recipe.
  Choose(chosen_);
}

void WeaponUpGPanel::SetButtonsInteractable(bool interactable) {
  for (const auto* list : {&m_WeaponItemList, &m_MaterialList}) {
    for (const auto& cell : *list) cell->node().Get<Button>().SetInteractable(interactable);
  }
  m_UpLevelBtn->SetInteractable(interactable);
  m_BackBtn->SetInteractable(interactable);
}

}  // namespace game
