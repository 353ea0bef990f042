/*
 * Plays the opening of a chest, reveals its items and adds the collected gold and diamonds to the
 * battle's totals. Show pauses the game and the music, PlayOpening schedules Reveal, and Reveal
 * schedules FinishReveal; the skip button cancels the wait and goes straight to Reveal. Both waits
 * live in delays_, so one cancel drops whichever is pending. What to show comes from ChestCore,
 * which must be filled before Show. Collecting and the early exit in Show both go through Close,
 * which tells ChestCore that the chest is over.
 */
#include "game/battle/screens/chest_panel.h"

#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/widgets.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/item_tables.h"
#include "game/framework/config.h"
#include "game/framework/game_sound.h"
#include "game/framework/music_manager.h"
#include "game/framework/sound_core.h"
#include "game/framework/sprite_manager.h"
#include "game/framework/time_util.h"
#include "game/framework/utils.h"

namespace game {
namespace {

constexpr float m_OpenAniStep1Time = 6.5f;
// Skipping runs the particles on to 6.3 s, just 0.2 s short of the unskipped reveal at 6.5 s, so
// both paths reveal the items over nearly the same picture.
constexpr float kSkippedTo = 6.3f;
constexpr float kRevealSeconds = 0.5f;
constexpr int kGoldText = 301;
constexpr int kDiamondsText = 302;

constexpr std::array kBeams = {"zhou_blue", "zhou_red", "zhou_green", "zhou_yellow", "zhou_orange"};
constexpr std::array kGradeEffects = {"jinbi", "2ji_lizi", "liuguang"};
// By Award2 row.
constexpr std::array kIcons = {"img_AwardGold1", "img_AwardGold2", "img_AwardGold3", "img_AwardDiam1", "img_AwardDiam2",
                               "img_AwardDiam3", "img_stuff1",     "img_stuff2",     "img_stuff3"};

// A cell's children.
enum { kIcon, kAmountBack, kAmount, kBurst };

// Material types follow on from kFirstMaterial while table ids start at 1, so kFirstMaterial
// itself looks up id 1 and the next type id 2. A type without a row gives an empty text.
std::string DescribeItem(int type, int amount) {
  if (type == chest_reward::kGold) return std::to_string(amount) + LocalizeCore::Get(kGoldText);
  if (type == chest_reward::kDiamonds) return std::to_string(amount) + LocalizeCore::Get(kDiamondsText);
  const Materials* material = MaterialsTable::Find(type - chest_reward::kFirstMaterial + 1);
  return material ? LocalizeCore::Get(material->LanguageID1) : "";
}

int ItemCount() { return Count(ChestCore::Instance().m_ChestItemId); }

}  // namespace

void ChestPanel::BindElement() {
  const auto bind = [this](Node& button, const Action& action) {
    BtnEvent::BindEvent(button.Get<Button>(), this, [action] {
      GameSound::SystemButton();
      action();
    });
  };
  bind(Get("btnGetReward"), [this] { OnClickGetReward(); });
  bind(Get("btnSkipAni"), [this] { OnClickSkipAni(); });
  bind(Get("btnMask"), [this] { ShowDetail(kNone); });
  // A cell passes its sibling index as the item index, so the order of the cells must match the
  // order of the ChestCore lists.
  for (Node* cell : Get("ChestItemPar").Children()) bind(*cell, [this, cell] { ShowDetail(cell->SiblingIndex()); });
}

void ChestPanel::Show() {
  HudBase::Show();
  // Leaves before the music is paused. jingle_playing_ is still false here, so Close does not
  // resume music that this panel never stopped.
  if (Config::isUnBlocked) return Close();
  ShowDetail(kNone);
  LevelSmoething::SetGamePlay(false);
  MusicManager::PasueMusic();
  SoundCore::Play(SoundEnum::system_AwardOut);
  jingle_playing_ = true;

  Get("ChestItemPar").SetActive(false);
  Get("ChestInfo").SetActive(false);
  // Hides what an earlier chest may have left visible, down to the parts of a cell, because Reveal
  // and FinishReveal only switch things on.
  for (Node* cell : Get("ChestItemPar").Children()) {
    cell->SetActive(false);
    for (Node* part : cell->Children()) part->SetActive(false);
  }
  PlayOpening();
}

void ChestPanel::PlayOpening() {
  Get("btnSkipAni").SetActive(true);
  Animator& opening = Get<Animator>("fxui_Award");
  opening.SetEnabled(true);
  opening.node().SetActive(true);
  opening.Play("fxui_Award");
  // The effects add up with the chest id: id 1 shows the first, id 2 the first two. The others are
  // switched off, which also clears those of an earlier chest.
  for (int i = 0; i < Count(kGradeEffects); ++i) Get(kGradeEffects[i]).SetActive(i < ChestCore::Instance().m_ChestId);
  for (int i = 0; i < Count(kBeams); ++i) Get(kBeams[i]).SetActive(i < ItemCount());
  for (ParticleSystem* particles : opening.node().FindAllBelow<ParticleSystem>()) particles->Restart();
  delays_.Cancel();
  TimeUtil::DelayInvoke(
      delays_, [this] { Reveal(); }, m_OpenAniStep1Time);
}

void ChestPanel::OnClickSkipAni() {
  Animator& opening = Get<Animator>("fxui_Award");
  opening.SetEnabled(false);
  for (ParticleSystem* particles : opening.node().FindAllBelow<ParticleSystem>()) {
    particles->Simulate(kSkippedTo);
    particles->Play();
  }
  // Without this the opening's timer would still fire and run Reveal a second time.
  delays_.Cancel();
  Reveal();
}

void ChestPanel::Reveal() {
  const ChestCore& chest = ChestCore::Instance();
  Get("btnSkipAni").SetActive(false);
  Get("ChestItemPar").SetActive(true);
  for (int i = 0; i < ItemCount(); ++i) {
    Node& cell = Get("ChestItemPar").Child(i);
    const int row = chest.m_ChestItemId[i];
    Image& icon = cell.Child(kIcon).Get<Image>();
    // Rows count from 1, so row 4 takes kIcons[3], "img_AwardDiam1". The range check keeps other
    // rows from reading outside the array.
    icon.SetSprite(SpriteManager::LoadSprite(row >= 1 && row <= Count(kIcons) ? kIcons[row - 1] : ""));
    icon.SetNativeSize();
    cell.Child(kAmount).Get<Text>().SetText(std::to_string(At(chest.m_ChestItemValue, i)));
    cell.SetActive(true);
    // For now only the burst shows; the icon and the amount stay hidden until FinishReveal, half a
    // second later.
    cell.Child(kBurst).SetActive(true);
    cell.Child(kBurst).Get<ParticleSystem>().Restart();
  }
  TimeUtil::DelayInvoke(
      delays_, [this] { FinishReveal(); }, kRevealSeconds);
}

void ChestPanel::FinishReveal() {
  for (int i = 0; i < ItemCount(); ++i) {
    for (const int part : {kAmountBack, kIcon, kAmount}) Get("ChestItemPar").Child(i).Child(part).SetActive(true);
  }
  EndJingle();
  Get("ChestInfo").SetActive(true);
}

void ChestPanel::EndJingle() {
  // FinishReveal and Close both end up here. The exchange lets only the first of them stop the
  // jingle and resume the music, and closing early still does both.
  if (!std::exchange(jingle_playing_, false)) return;
  SoundCore::Stop(SoundEnum::system_AwardOut);
  MusicManager::ResumeMusic();
}

// The chest service counted the materials when it drew them.
void ChestPanel::OnClickGetReward() {
  // Nothing reaches the player's balance yet: DeadPanel::PayCurrencies pays these totals at the
  // end of the battle. The type and value lists are parallel, so index i must mean the same reward
  // in both.
  ChestCore& chest = ChestCore::Instance();
  for (int i = 0; i < Count(chest.m_RewardItemType); ++i) {
    if (chest.m_RewardItemType[i] == chest_reward::kGold) chest.chestGoldNum += At(chest.m_RewardItemValue, i);
    if (chest.m_RewardItemType[i] == chest_reward::kDiamonds) chest.chestDiaNum += At(chest.m_RewardItemValue, i);
  }
  Close();
}

void ChestPanel::Close() {
  delays_.Cancel();
  EndJingle();
  Get("fxui_Award").SetActive(false);
  ChestCore::Instance().GetChestEnd();
  HudBase::Close();
}

void ChestPanel::ShowDetail(int index) {
  Text& detail = Get<Text>("txtDetail");
  Node& container = *detail.node().Parent()->Parent();
  // Tapping item 2 while it is open gives kNone and closes the text; tapping item 3 instead
  // switches to it. Passing kNone closes it whatever was open.
  m_ClickId = m_ClickId == index ? kNone : index;
  container.SetActive(m_ClickId != kNone);
  if (m_ClickId == kNone) return;
  container.Child(0).SetPosition(node().Position() + kAxisY);
  const ChestCore& chest = ChestCore::Instance();
  detail.SetText(DescribeItem(At(chest.m_ChestItemType, index), At(chest.m_ChestItemValue, index)));
}

}  // namespace game
