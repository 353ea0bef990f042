// The rows of the weapon table that the code knows by number.
#pragma once

namespace game::weapon_id {

inline constexpr int kLaser = 3;
inline constexpr int kFlamethrower = 4;
inline constexpr int kGrenade = 5;
inline constexpr int kSword = 6;
inline constexpr int kBallLaser = 7;
inline constexpr int kChainHammer = 8;
inline constexpr int kEvolutionGun = 10;
inline constexpr int kFlowGun = 11;
inline constexpr int kStarShotgun = 12;
inline constexpr int kCurseLaser = 15;
inline constexpr int kLightningGun = 16;
inline constexpr int kMusicGun = 17;
inline constexpr int kBaseballBat = 20;
inline constexpr int kOddGun = 22;

constexpr bool IsMelee(int id) { return id == kSword || id == kBaseballBat; }

}  // namespace game::weapon_id
