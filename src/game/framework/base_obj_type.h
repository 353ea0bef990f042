// The kinds of pooled battle object, and the scene tags that battle code tests.
#pragma once

#include <array>
#include <string_view>

namespace game {

// Numbers the kinds of pooled object and, for three of them, lists the template keys by
// identifier. A kind and an identifier together tell which template an object comes from, matching
// the `type` and `id` that `BaseObj::Init` stores. The order of both the numbers and the keys
// therefore carries meaning.
struct BaseObjType {
  // Unscoped, so that a kind passes as a plain int without a cast.
  enum : int {
    bullet = 0,
    enemy = 1,
    item = 2,
    blood = 3,
    bulletfx = 4,
    diefx = 5,
    angryfx = 6,
    enemybullet = 7,
    skillstatus = 8,
    enemyboom = 9,
    enemyBoss = 10,
    enemyBossBullet = 11,
    enemyEffectFx = 12,
    rogueEffectFx = 13,
    roguePrefab = 14,
    hellfireRogue = 15,
    hellfireBuff = 16,
    collectorFx = 17,
    bulletWallFx = 18,
    bulletSpecialFx = 19,
    // One past the last kind, so 20 now. The kinds run from 0 without a gap, which makes this
    // their number too; a new one goes just before it.
    kCount
  };

  // Template keys. A key's position is the identifier of its objects within their kind.
  static constexpr std::array<std::string_view, 15> enemyEffectFxs = {"fx_Alert",
                                                                      "fx_e18_boom_alert",
                                                                      "fx_e18_boom",
                                                                      "fx_e19_addHp",
                                                                      "fx_e20_death",
                                                                      "fx_e20_angry",
                                                                      "fx_e21_alert",
                                                                      "fx_e21_splitGround",
                                                                      "fx_tyrants",
                                                                      "fx_weapon1_4_Frost",
                                                                      "fx_weapon2_3_Fragile",
                                                                      "fx_weapon3_2_break2",
                                                                      "fx_weapon3_2_break3",
                                                                      "fx_weapon1_4_Ice",
                                                                      "fx_weapon4_2_puzzle"};
  // "fx_RL_Arc" is 0 and "fx_RL_Mines" is 3. A key put in the middle would shift the identifiers
  // of those after it. The size is part of the type: a longer list does not compile, and a shorter
  // one leaves empty keys at the end.
  static constexpr std::array<std::string_view, 7> rogueEffectFxs = {
      "fx_RL_Arc", "fx_RL_Laser", "fx_RL_Bait2", "fx_RL_Mines", "fx_RL_bulletrain", "bulletfx0", "wallfx0"};
  static constexpr std::array<std::string_view, 7> roguePrefabs = {
      "rogueball", "roguebeacon", "strafingbullet", "hellmine", "dronebullet", "hellfirebackpack", "hammerstorm"};
};

// Compared as exact text, so a value has to equal the tag in the scene data to the letter.
struct ObjTag {
  static constexpr std::string_view emeny = "enemy";
  static constexpr std::string_view Collide = "障碍";  // Obstacles.
  static constexpr std::string_view itembox = "itembox";
};

}  // namespace game
