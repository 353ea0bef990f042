/*
 * Decides what a player does in each short moment of a battle. While the fight is held up, a panel
 * is answered if one can be; while it runs, the bot scores the spots around the hero, steers
 * towards the best and taps a skill that is ready. Enemies, pickups and walls are read directly
 * from the game, but the bot acts only through the driver's stick and taps. Leaving a battle uses
 * the same panel answers, with a walk through the menus on top.
 */
#include "playtest/bot.h"

#include "engine/physics/physics.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/widgets.h"
#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/item_core.h"
#include "game/battle/roguelike/item_obj.h"
#include "game/battle/roguelike/level_state.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/framework/config.h"

namespace game {
namespace {

constexpr float kReactionSeconds = 0.15f;
constexpr int kHeadings = 16;
constexpr float kLookAhead = 2;
constexpr float kWallRoom = 4;

// What the bot presses when it can. It watches no videos.
constexpr std::array kAnswers = {
    "MainPanel/maskpower",
    "MainPanel/TryPanel/passbtn",
    "BattleBeginBuffPanel/btnContinue",
    "UpgradePlayerLVAgainPanel/btn_Continue",
    "FinalBattleEffectPanel/btn_Continue",
    "ChestPanel/btnGetReward",
    "ChestPanel/btnSkipAni",
    "RevivalPanel/closebtn2",
    "MainPanel/UI_huoqu",
};

// False both for a widget that does not exist and for one that has no point to tap.
bool Reachable(std::string_view path) {
  const Node* widget = Driver::Find(path);
  return widget && UiProbe::TapPoint(*widget);
}

// How much the bot would like to stand there.
float Appeal(const Vec3& spot) {
  constexpr float kFar = 1000;
  float appeal = 0;
  float nearest_enemy = kFar;
  for (const EnemyObj* enemy : EnemyManager::enemieslist) {
    // The floor of 0.3 keeps the division below finite when the spot lies inside an enemy. At a
    // gap of 2 an ordinary enemy costs 12 / 4 = 3 and a boss 7.5.
    const float gap = std::max(Length(Flat(enemy->Position() - spot)) - enemy->radius, 0.3f);
    nearest_enemy = std::min(nearest_enemy, gap);
    if (!Config::isGod) appeal -= (enemy->isboss ? 30.0f : 12.0f) / (gap * gap);
  }
  // The weapon is of no use from beyond its reach.
  if (nearest_enemy < kFar) appeal -= 0.3f * std::max(nearest_enemy - 0.6f * PlayerData::CurrentAtkRange, 0.0f);

  float nearest_pickup = kFar;
  for (const Ref<ItemObj>& item : ItemCore::itemlist) {
    if (item) nearest_pickup = std::min(nearest_pickup, Length(Flat(item->node().Position() - spot)));
  }
  // Past 14 the cost stays at 5.6, the same for every spot, so distant or absent pickups do not
  // sway the choice.
  return appeal - 0.4f * std::min(nearest_pickup, 14.0f);
}

}  // namespace

void Bot::Play() {
  if (!LevelSmoething::IsGamePlay && AnswerPanel()) return;
  if (LevelSmoething::IsGamePlay) {
    if (!standing_) heading_ = ChooseHeading();
    driver_.Steer(standing_ ? Vec2(0) : heading_);
    // A tap brings its own settling time, so the reaction time is added only when nothing was
    // pressed.
    if (FireReadySkill()) return;
  }
  driver_.Run(kReactionSeconds);
}

// Tries the skills in order of id and presses at most one in a call, so a lower id goes first when
// several are ready.
bool Bot::FireReadySkill() {
  for (int id = 0; id < skill_id::kCount; ++id) {
    const std::string button = fmt::format("MainPanel/skill{}", id);
    const Node* widget = Driver::Find(button);
    if (widget && widget->Get<Button>().Interactable() && Reachable(button)) {
      // A panel that pauses the battle, such as a level-up's choice of cards, may come over the skill before the
      // finger lands. The next moment answers it; anything else that covers the skill is a fault.
      driver_.TapUnless(Driver::Get(button), [] { return !LevelSmoething::IsGamePlay; });
      return true;
    }
  }
  return false;
}

bool Bot::AnswerPanel() {
  driver_.Steer({0, 0});
  // The list's order is the priority when several answers can be tapped at once.
  const auto* answer = std::ranges::find_if(kAnswers, Reachable);
  if (answer != kAnswers.end()) {
    driver_.Tap(*answer);
    return true;
  }
  if (!Reachable("RoguelikePanel/GetBtn")) return false;
  // The card is drawn only when the panel can be confirmed, so the random sequence advances once
  // per choice. If the drawn card cannot be tapped, the panel is confirmed without another draw.
  const std::string card = fmt::format("RoguelikePanel/firstRowContent/{}", random_.Int(0, 3));
  if (Reachable(card)) driver_.Tap(card);
  driver_.Tap("RoguelikePanel/GetBtn");
  return true;
}

// Scores evenly spaced headings, 22.5 degrees apart, by the spot ahead, the room before a wall and
// the likeness to the present heading. That last term, worth at most 0.35, keeps the hero from
// wavering between nearly equal ways.
Vec2 Bot::ChooseHeading() const {
  const Vec3 here = PlayerCtrl::GetRealPos();
  Vec2 best = heading_;
  float best_score = -INFINITY;
  for (int i = 0; i < kHeadings; ++i) {
    const Vec3 way = FromYaw(360.0f * static_cast<float>(i) / kHeadings) * kAxisZ;
    // Three feelers, as wide as the hero.
    float room = kWallRoom;
    for (const float side : {-0.4f, 0.0f, 0.4f}) {
      const auto wall = Physics::Ray(here + kAxisY * 0.3f + Cross(kAxisY, way) * side, way, kWallRoom);
      if (wall) room = std::min(room, wall->distance);
    }
    const Vec2 heading(way.x, way.z);
    // An open way has room 4: the spot is 2 ahead and the wall costs 2.5 / 3.5, about 0.7. With a
    // wall at 1 the spot is 0.5 ahead and the cost is 5.
    const float score = Appeal(here + way * std::min(kLookAhead, room / 2)) - 2.5f / std::max(room - 0.5f, 0.1f) +
                        0.35f * Dot(heading, heading_);
    if (score > best_score) std::tie(best, best_score) = std::pair(heading, score);
  }
  return best;
}

void Bot::ReturnToLobby() {
  constexpr int kMostTries = 200;
  driver_.Steer({0, 0});
  for (int tries = 0; !Reachable("DeadPanel/btnConfirm"); ++tries) {
    if (tries == kMostTries) Fail("the battle cannot be left");
    if (AnswerPanel()) continue;
    // Listed from the last step of leaving to the first, so that what was opened by one try is
    // pressed before the button that opened it.
    const std::array ways_out = {"CloseGameTipsPanel/btn2", "MunePanel/btnhome", "MainPanel/settingbtn"};
    const auto* way_out = std::ranges::find_if(ways_out, Reachable);
    // The point is still there, because no frame has run since Reachable found it.
    if (way_out != ways_out.end()) driver_.TapAt(*UiProbe::TapPoint(Driver::Get(*way_out)));
    driver_.Run(0.5f);
  }
  driver_.Tap("DeadPanel/btnConfirm");
  driver_.DeclineLobbyOffers();
  if (!Reachable("InitPanel/btnStart")) Fail("the main menu did not come back");
}

}  // namespace game
