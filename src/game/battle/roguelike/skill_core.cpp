/*
 * Charges the hero's skills, fires them and deals their damage over time. SkillCore holds one
 * SkillData per id: AddPower raises its power, Fire spends a charge and starts its effect, and
 * Update then strikes at intervals until looptime runs out. Each skill spawns its effect node once
 * and reuses it for every shot. Init builds the list, so it has to run before ReadLocalInfo or
 * anything that takes an id.
 */
#include "game/battle/roguelike/skill_core.h"

#include "engine/scene/animator.h"
#include "engine/scene/particle_system.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/summons/summons.h"
#include "game/data/profile/local_data.h"
#include "game/data/tables/loot_tables.h"
#include "game/framework/game_enter.h"
#include "game/framework/msger.h"
#include "game/framework/sound_core.h"

namespace game {
namespace {

// Indexed by skill id, so the order has to follow the ids. If kCount grows without a new entry
// here, the gap is silently filled with 0.
constexpr std::array<int, skill_id::kCount> soundskills = {SoundEnum::voice_attack_E11, SoundEnum::voice_attack_E12,
                                                           SoundEnum::voice_attack_E13, SoundEnum::voice_pick_bullet};

// The node of the ice skill's spikes, and the state in which they rise.
constexpr std::string_view kIceSpikes = "bingci";

}  // namespace

SkillFX::SkillFX(int skillid)
    : skillid_(skillid), node_(SpawnTemplate(fmt::format("skill{}", skillid), GameEnter::gamebase.Get())) {
  Hide();
}

void SkillFX::Fire(const Vec3& position) const {
  node_->SetPosition(position);
  node_->SetActive(true);
  auto* own = node_->Find<ParticleSystem>();
  // The particle system may sit on the template's root or on its first child.
  ParticleSystem& particles = own != nullptr ? *own : node_->Child(0).Get<ParticleSystem>();
  particles.Restart();
  // The spikes have an animator of their own, which restarting the particles does not play.
  if (skillid_ == skill_id::kIce) particles.node().Child(kIceSpikes).Get<Animator>().Play(kIceSpikes);
}

void SkillFX::Hide() const { node_->SetActive(false); }

void SkillFX::Destroy() const {
  if (node_) node_->Destroy();
}

// Keeps a pointer to the row, not a copy, so the table must stay in place as long as the skill
// does. Rows count from 1 and skill ids from 0.
SkillData::SkillData(const Skill& row)
    : skill(&row),
      skillid(row.Id - 1),
      cdTime(static_cast<float>(row.Cd)),
      bcdTime(static_cast<float>(row.BCd)),
      skillFX(skillid) {}

int SkillData::Fire(const Vec3& position) {
  SoundCore::Play(At(soundskills, skillid));
  // Takes one charge and keeps the rest: 250 with a Pneed of 100 leaves 150.
  pneed -= skill->Pneed;
  // Strikes measure from this stored place, so they stay there when the hero walks on.
  skillpos = position;
  infire = true;
  looptime = skill->LoopTime;
  skillFX.Fire(position);
  Msger::Broadcast(msg::kRefreshSkill);
  Msger::Broadcast(msg::kFireSkiil);
  return skill->Pneed;
}

void SkillData::Update() {
  if (!infire) return;
  looptime -= Clock::Delta();
  InterTime -= Clock::Delta();
  // After a Reset InterTime is 0, so the first update of a shot strikes at once and the next
  // strike waits the row's InterTime.
  if (InterTime <= 0) {
    InterTime = skill->InterTime;
    Strike();
  }
  // Tested after the strike, so one that falls due in the last frame still lands.
  if (looptime <= 0) infire = false;
}

void SkillData::Strike() const {
  // PlayerLevel counts from 0, hence the 1: an Atk of 10 at PlayerLevel 4 deals 50.
  const int64_t damage = Trunc64(skill->Atk * (PlayerData::PlayerLevel + 1));
  for (EnemyObj* enemy : Targets()) {
    // The dead are passed over before SkillHurt is asked, and an enemy it refuses gets neither
    // status nor damage.
    if (enemy->die || !enemy->SkillHurt(skillpos, At(skill->Limit, 0))) continue;
    enemy->SetStatus(skill->status, skill->Stun);
    enemy->Hurt(damage, false, false, false);
  }
}

void SkillData::Reset() {
  pneed = 0;
  looptime = 0;
  InterTime = 0;
  infire = false;
  skillFX.Hide();
}

void SkillCore::Init() {
  // Makes a second Init possible: the old skills and their nodes go before new ones are built.
  Destroy();
  for (int id = 0; id < skill_id::kCount; ++id) skillDatas.emplace_back(At(SkillTable::list, id));
  skillcount = skill_id::kCount;
}

void SkillCore::ReadLocalInfo() {
  // Every skill is emptied first, so those without a saved value start with no power.
  for (SkillData& data : skillDatas) data.Reset();
  if (!LocalData::readinfo) return;
  const std::vector<double>& saved = LocalData::readinfo->skillPower;
  // A save may hold fewer or more skills than there are now; only the ids that both have are read.
  for (size_t i = 0; i < std::min(saved.size(), skillDatas.size()); ++i) skillDatas[i].pneed = saved[i];
}

void SkillCore::Update() {
  for (SkillData& data : skillDatas) data.Update();
}

// The last built goes first.
void SkillCore::Destroy() {
  while (!skillDatas.empty()) {
    skillDatas.back().skillFX.Destroy();
    skillDatas.pop_back();
  }
}

void SkillCore::AddPower(int id, double power) {
  At(skillDatas, id).pneed += power;
  Msger::Broadcast(msg::kRefreshSkill);
}

int SkillCore::GetSkillCount(int id) {
  const SkillData& data = At(skillDatas, id);
  // Counts full charges: 250 with a Pneed of 100 gives 2. A Pneed of 0 is answered first, as it
  // would divide by zero.
  return data.skill->Pneed == 0 ? 0 : Trunc(data.pneed) / data.skill->Pneed;
}

float SkillCore::GetSkillSlider(int id) {
  const SkillData& data = At(skillDatas, id);
  const double charge = data.skill->Pneed;
  // The progress towards the next charge: 250 with a Pneed of 100 leaves 50 and gives 0.5. It
  // falls back to 0 when a charge is complete.
  return charge == 0 ? 0 : static_cast<float>(std::fmod(data.pneed, charge) / charge);
}

void SkillCore::SkillFire(int id) { Fire(id, PlayerCtrl::GetRealPos()); }

int SkillCore::Fire(int id, const Vec3& position) {
  // Set before firing, because SkillData::Fire broadcasts and a listener can then read which skill
  // it was.
  FireSkill = id;
  return At(skillDatas, id).Fire(position);
}

}  // namespace game
