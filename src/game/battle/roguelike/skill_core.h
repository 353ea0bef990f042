// The four active skills: areas of damage that kills charge up and that buttons and battle events fire.
#pragma once

#include "game/common.h"

namespace game {

struct Skill;

namespace skill_id {
inline constexpr int kIce = 0;
inline constexpr int kShockwave = 1;
inline constexpr int kFire = 2;
inline constexpr int kRage = 3;
inline constexpr int kCount = 4;
}  // namespace skill_id

// A skill's visual.
class SkillFX {
 public:
  explicit SkillFX(int skillid);

  void Fire(const Vec3& position) const;
  void Hide() const;
  void Destroy() const;

 private:
  int skillid_;
  Ref<Node> node_;
};

class SkillData {
 public:
  explicit SkillData(const Skill& row);

  // Spends a charge, ready or not, and gives its size.
  int Fire(const Vec3& position);
  void Update();
  void Reset();
  double GetPower() const { return pneed; }

  const Skill* skill;
  int skillid;
  float cdTime;   // Of its own button.
  float bcdTime;  // Of the other buttons.
  double pneed = 0;
  bool infire = false;
  SkillFX skillFX;

 private:
  void Strike() const;

  double looptime = 0;
  double InterTime = 0;  // To the next strike; firing does not reset it.
  Vec3 skillpos{0};
};

class SkillCore {
 public:
  static inline std::vector<SkillData> skillDatas;
  static inline int skillcount = 0;
  static inline int FireSkill = skill_id::kRage;  // The one fired last.

  static void Init();
  // Empties the skills, or charges them as the saved battle that is being continued left them.
  static void ReadLocalInfo();
  static void Update();
  static void Destroy();

  static void AddPower(int id, double power);
  // The uses that are ready, and the progress to the next.
  static int GetSkillCount(int id);
  static float GetSkillSlider(int id);

  // At the hero.
  static void SkillFire(int id);
  static int Fire(int id, const Vec3& position);
};

}  // namespace game
