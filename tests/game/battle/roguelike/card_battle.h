// A quiet battle for trying cards: no waves, no gunfire, no level-ups, and enemies that stand where they are put.
#pragma once

#include "game/battle/enemies/enemy_manager.h"
#include "game/battle/enemies/enemy_obj.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/player_ctrl.h"
#include "game/battle/player/player_data.h"
#include "game/battle/roguelike/cards/rogue_manager.h"
#include "game/battle/roguelike/level_state.h"
#include "game/data/tables/card_table.h"
#include "game/framework/config.h"
#include "support/game_test.h"

namespace game {

class CardBattle : public GameTest {
 protected:
  using Cards = RogueManager;
  using On = RogueManager::UseType;
  using Off = RogueManager::RemoveType;

  static constexpr int kAttack = 100;
  // Large enough to outlive what the tests do to it, and still small enough for a float to hold
  // whole numbers exactly, so damage can be read off as a difference.
  static constexpr float kDummyLife = 1000000;

  // One effect of a card: what it changes and by how much, the event that applies it, the event
  // that undoes it, and how much the value grows with each level. With adds off, the value is
  // subtracted.
  struct Slot {
    int code;
    double value;
    On on = On::Get;
    Off off = Off::None;
    double step = 0;
    bool adds = true;
  };

  void SetUp() override {
    EnterLobby();
    // The blanks go in before the battle starts, because refilling the table can move its rows and
    // the deck holds pointers to them.
    AddBlankCards();
    StartEndless();
    Config::canSpawnEnemy = false;
    Config::canEnemyMove = false;
    Config::isUnBlocked = true;
    Config::isGod = true;
    ClearField();
    // An empty magazine that no shot has emptied is never reloaded.
    PlayerData::CurrentAmmoCount = 0;
    // The current attack is worked out from the base, so the base has to be set first.
    PlayerData::BaseAtk = kAttack;
    PlayerData::SetCurrentAtk();
  }

  // A card of the test's own, in the table and never drawn.
  RougueLike& NewCard(const std::vector<Slot>& slots) {
    // Each call uses up one blank row. The rows already exist, so the table does not grow and
    // references to earlier cards stay valid.
    RougueLike& card = At(RougueLikeTable::list, next_blank_++);
    // The card keeps its effects in parallel lists, so every slot must add one entry to each of
    // them to keep the indexes in step.
    for (const Slot& slot : slots) {
      card.Taype.push_back(slot.code);
      card.UseType.push_back(static_cast<int>(slot.on));
      card.RogueRemoveType.push_back(static_cast<int>(slot.off));
      card.Quantity.push_back(slot.value);
      card.QuantityAdd.push_back(slot.step);
      card.QuantityAddValuetype.push_back(1);
      card.QuantityTaype.push_back(2);
      card.valuetype.push_back(slot.adds ? 1 : 2);
    }
    return card;
  }

  const RougueLike& Pick(const std::vector<Slot>& slots) {
    const RougueLike& card = NewCard(slots);
    Cards::Pick(card);
    return card;
  }

  static const RougueLike& DeckCard(std::string_view name) {
    const auto card = std::ranges::find(RougueLikeTable::list, name, &RougueLike::Name);
    if (card == RougueLikeTable::list.end()) Fail("no card is called {}", name);
    return *card;
  }

  static const RougueLike& PickNamed(std::string_view name) {
    Cards::Pick(DeckCard(name));
    return DeckCard(name);
  }

  // So far from the hero. The queries find it after the next frame.
  static EnemyObj& Dummy(float x, float z, float life = kDummyLife) {
    EnemyObj& enemy = EnemyManager::Spawn(1, Vec3(0));
    enemy.MoveTo(PlayerCtrl::GetRealPos() + Vec3(x, 0, z));
    // The distance is refreshed by hand, since the enemy was spawned at the origin and then moved.
    enemy.m_DisPlayer = enemy.GetLookLen();
    enemy.life = enemy.maxlife = life;
    return enemy;
  }

  static int DamageTo(const EnemyObj& enemy) { return Trunc(enemy.maxlife - enemy.life); }
  static void Kill(EnemyObj& enemy) { enemy.Hurt(kInstantKillDamage, false, false, false, damage_tag::kDead); }

  static void ClearField() {
    // The loop walks a copy so that enemies can leave the list while it runs.
    for (EnemyObj* enemy : std::vector(EnemyManager::enemieslist)) enemy->Exit();
  }

  static playcontarl& Hero() { return *PlayerCtrl::playcontarl_; }

  // The active nodes of that name, anywhere.
  static std::vector<Node*> Live(std::string_view name) {
    std::vector<Node*> found;
    for (const char* root : {"gamebase", "MainScene"}) {
      for (Node* node : Get(root).Tree()) {
        if (node->Name() == name && node->ActiveInScene()) found.push_back(node);
      }
    }
    return found;
  }

 private:
  void AddBlankCards() {
    constexpr int kBlanks = 40;
    std::vector<RougueLike> rows = RougueLikeTable::list;
    // Taken before the blanks are appended, this is the index of the first one. Ids are one higher
    // than indexes: after 60 rows the first blank has index 60 and Id 61.
    next_blank_ = Count(rows);
    for (int i = 0; i < kBlanks; ++i) {
      RougueLike& card = rows.emplace_back();
      card.Id = Count(rows);
      card.Preconditions = {0};
      card.propertyTime = {0};
    }
    RougueLikeTable::Fill(std::move(rows));
  }

  int next_blank_ = 0;
};

}  // namespace game
