// How a talent slot looks. What its buttons do is in talent_slot_actions.cpp.
#include "game/lobby/progression/talent_slot.h"

#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/sound_core.h"
#include "game/lobby/progression/talent_page.h"
#include "game/lobby/progression/talent_rules.h"
#include "game/lobby/progression/widget_helpers.h"

namespace game {
namespace {

constexpr int kBuyText = 82;
constexpr int kFirstSlotWithPermit = 6;
// The table qualities 1 to 4 play sounds 101 to 104.
constexpr int kQualitySoundBase = 100;
constexpr float kBurstDelay = 0.1f;

constexpr std::array<Color, talent::kTopQuality> kQualityColors = {
    Color::FromBytes(0xcd, 0xda, 0xff), Color::FromBytes(0x12, 0xa1, 0xff), Color::FromBytes(0xdb, 0x31, 0xff),
    Color::FromBytes(0xfc, 0x01, 0x1a)};
constexpr Color kReadyToEvolve = Color::FromBytes(0xff, 0xff, 0x03);

// A quality outside the four is shown in white.
Color QualityColor(int quality) {
  return quality >= 1 && quality <= talent::kTopQuality ? kQualityColors[quality - 1] : Color{};
}

// Rounding first undoes the binary error, so that the two decimals are those of the table's own number.
std::string BonusText(const HeldTalent& held) {
  // The table holds multipliers, so 1.25 reads as "25.00%". HeldTalent::In has already checked
  // that the level has an entry.
  return FormatFixed(RoundTo((At(held.row->GIncrease, held.level) - 1) * 100, 8), 2) + "%";
}

}  // namespace

// The amount reads in_gold, which works because in_gold is declared first and so is initialised
// first. A row with both prices shows its gold alone.
PriceTag::PriceTag(const Store& price) : in_gold(price.Scoins > 0), amount(in_gold ? price.Scoins : price.Gcoins) {}

// Both ends of a range count: 13 to 20 give 1, 21 to 25 give 2, 26 to 30 give 3, and whatever lies
// outside gives 0.
int EffectTier(int number) {
  if (number < 13 || number > 30) return 0;
  if (number <= 20) return 1;
  return number <= 25 ? 2 : 3;
}

void ShopPropertyItem::Describe(Fields& fields) {
  fields("m_PropertyLevel", m_PropertyLevel);
  fields("m_FxTra", m_FxTra);
  fields("m_Baodian", m_Baodian);
  fields("m_ValuePContent", m_ValuePContent);
  fields("m_BoomAnim", m_BoomAnim);
  fields("m_ImgCurrency", m_ImgCurrency);
  fields("m_TextCurreny", m_TextCurreny);
  fields("m_UpLevelBtn", m_UpLevelBtn);
  fields("m_UpTpyeBtn", m_UpTpyeBtn);
  fields("m_MaxBtn", m_MaxBtn);
  fields("textUnlockInfo", textUnlockInfo);
  fields("m_Guide", m_Guide);
  fields("m_Guide2", m_Guide2);
  fields("m_GuideBtn", m_GuideBtn);
  fields("m_LevelImage", m_LevelImage);
}

void ShopPropertyItem::BindButtons() {
  const auto button = [this](std::string_view path) -> Button& { return node().Child(path).Get<Button>(); };
  BindClick(button("propertylock/buytextbg"), this, [this] { OnClickOpenProperty(); });
  BindClick(button("propertyinfo/refreshproperty"), this, [this] { OnClickChangeTalentValue(); });
  BindClick(button("propertyinfo/propertystate/Image"), this, [this] { OnClickTalentLock(); });
  BindClick(*m_UpLevelBtn, this, [this] { OnClickUpLevel(); });
  BindClick(*m_UpTpyeBtn, this, [this] { OnClickUpLevel2(); });
  ShowText(node().Child("propertylock/buytextbg/Text").Get<Text>(), kBuyText);
}

void ShopPropertyItem::OnStart() {
  // The dots depend on the player's gold, which can change without a call to this slot, so they
  // are polled.
  Every(0, 1, [this] { RefreshGuide(); });
}

// The caller must have set m_Id, since the contents, the price row and the permit note all derive
// from it. The price is written just once because it depends on the position alone: slot 0 shows
// row 1.
void ShopPropertyItem::Init(ShopPropertyPanel& page) {
  m_Base = page;
  BindButtons();
  RefreshItem(false);
  const PriceTag price(StoreTable::Get(m_Id + 1));
  m_TextCurreny->SetText(std::to_string(price.amount));
  ShowSprite(*m_ImgCurrency, price.Icon());
  // Positions count from 0, so of the eight slots the last two, 6 and 7, show this note.
  textUnlockInfo->SetActive(m_Id >= kFirstSlotWithPermit);
}

bool ShopPropertyItem::ForSale() const {
  const TalentData& talents = UserData::instance().PlayerProperty;
  // With 3 slots open, slot 3 is the one that can be for sale. The comparison comes first, so the
  // other slots do not read their flag; at() throws if the list is too short.
  return m_Id == talents.OpenCount && talents.TalentQualiList.at(m_Id);
}

// Exactly one of the three views is shown. A held slot lies below OpenCount and one for sale lies
// at it, so the two cannot meet; an open slot whose talent the table does not know falls to
// propertyunlock.
void ShopPropertyItem::RefreshItem(bool isPlay) {
  const auto held = HeldTalent::In(m_Id);
  node().Child("propertyinfo").SetActive(held.has_value());
  node().Child("propertylock").SetActive(ForSale());
  node().Child("propertyunlock").SetActive(!held && !ForSale());
  RefreshGuide();
  // False still restarts the aura and the burst and just leaves out the sound. Quality 1 therefore
  // appears silently even when isPlay is set.
  PlayParticle(isPlay && held && held->row->Quality > 1);
  if (held) ShowTalent(*held);
}

void ShopPropertyItem::ShowTalent(const HeldTalent& held) {
  const Talent& row = *held.row;
  const Node& view = node().Child("propertyinfo");
  auto& name = view.Child("propertyname").Get<Text>();
  auto& value = view.Child("propertydescribe").Get<Text>();
  ShowText(name, row.NameID);
  // The percent sign in the description is the placeholder, and BonusText brings its own: "+%"
  // becomes "+25.00%".
  ShowText(value, row.DescribeID, [held](const std::string& text) { return ReplaceAll(text, "%", BonusText(held)); });
  name.SetColor(QualityColor(row.Quality));
  value.SetColor(QualityColor(row.Quality));
  ShowSprite(*m_PropertyLevel, fmt::format("img_talent_{}", row.Quality));
  ShowSprite(view.Child("propertystate").Get<Image>(),
             TalentLocks::Locked(m_Id) ? "btn_talent_lock1" : "btn_talent_lock2");
  // A value re-roll draws a new level, and the extra card has none.
  view.Child("refreshproperty").Get<Button>().SetInteractable(row.Type != talent::kExtraCardType);
  RefreshTalentTpye(held);
}

// Shows one of three controls: at level 2 the level-up button, at level 4 of quality 2 the evolve
// button, at level 4 of quality 4 the max mark. The extra card is treated as top level and top
// quality, so it gets the max mark whatever its row says.
void ShopPropertyItem::RefreshTalentTpye(const HeldTalent& held) {
  const bool extra_card = held.row->Type == talent::kExtraCardType;
  const int level = extra_card ? talent::kTopLevel : held.level;
  const int quality = extra_card ? talent::kTopQuality : held.row->Quality;
  const bool evolves = level >= talent::kTopLevel && quality < talent::kTopQuality;
  m_UpLevelBtn->node().SetActive(level < talent::kTopLevel);
  m_UpTpyeBtn->node().SetActive(evolves);
  m_MaxBtn->SetActive(level >= talent::kTopLevel && !evolves);
  for (int mark = 0; mark < Count(m_LevelImage); ++mark) {
    // Level 3 lights marks 0 to 2, and level 0 lights none.
    m_LevelImage[mark]->node().SetActive(mark < level);
    m_LevelImage[mark]->SetColor(evolves ? kReadyToEvolve : QualityColor(quality));
  }
}

void ShopPropertyItem::RefreshGuide() {
  const auto held = HeldTalent::In(m_Id);
  const bool affordable = held && held->UpgradeAffordable();
  m_Guide->SetActive(affordable);
  m_Guide2->SetActive(affordable);
  // Being next in line is not enough for this dot; the gold must also cover the slot's price.
  m_GuideBtn->SetActive(ForSale() && TalentGuide::NextSlotAffordable());
}

void ShopPropertyItem::PlayParticle(bool play) {
  // A burst still waiting from an earlier call would light the child of the old quality after the
  // reset below.
  burst_.Kill();
  // This comes before the early returns, so a slot that has lost its talent also loses its
  // effects.
  for (const Node* holder : {m_FxTra.Get(), m_Baodian.Get()}) {
    for (Node* effect : holder->Children()) effect->SetActive(false);
  }
  const auto held = HeldTalent::In(m_Id);
  if (!held) return;
  const int quality = held->row->Quality;
  if (play) SoundCore::PlayLock(kQualitySoundBase + quality);
  // A quality outside the four has no effect of its own to show.
  if (quality < 1 || quality > talent::kTopQuality) return;

  Node& aura = m_FxTra->Child(quality - 1);
  aura.SetActive(true);
  // The sprite numbers start two above the quality: quality 1 uses img_talent_chao3 and quality 4
  // uses img_talent_chao6.
  for (Image* image : aura.FindAllBelow<Image>()) ShowSprite(*image, fmt::format("img_talent_chao{}", quality + 2));
  ReplayParticles(aura);
  // The quality is captured by value because the burst runs after this call has returned.
  burst_ = Tweens::After(this, kBurstDelay, [this, quality] {
    m_Baodian->Child(quality - 1).SetActive(true);
    ReplayParticles(m_Baodian->Child(quality - 1));
  });
}

}  // namespace game
