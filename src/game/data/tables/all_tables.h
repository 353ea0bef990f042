// Every table at once, for the loader and for tools. Game code includes only the topic that it reads.
#pragma once

#include "game/data/tables/boss_table.h"
#include "game/data/tables/card_table.h"
#include "game/data/tables/effect_tables.h"
#include "game/data/tables/enemy_tables.h"
#include "game/data/tables/item_tables.h"
#include "game/data/tables/level_tables.h"
#include "game/data/tables/loot_tables.h"
#include "game/data/tables/player_tables.h"
#include "game/data/tables/reserved_tables.h"
#include "game/data/tables/service_tables.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/talent_tables.h"
#include "game/data/tables/text_tables.h"
#include "game/data/tables/weapon_tables.h"

namespace game {

template <class... Tables>
struct TableList {
  // Calls `visit` with an empty object of each table's class, in order.
  template <class Visitor>
  static void ForEach(const Visitor& visit) {
    (visit(Tables()), ...);
  }
};

// In the order of loading.
using AllTables =
    TableList<BasicTable, Basic1Table, Basic2Table, AdsTable, LevelMGTable, WeaponTable, PlayerTable, BulletConfigTable,
              RougueLikeTable, ItemTable, WeaponSetTable, BuffTable, EnemyTable, SkillTable, KillmodTable,
              SomethingTable, LanguageTable, PictureTable, SoundTable, TalentTable, Talent1Table, StoreTable,
              Store2Table, EverydayStoreTable, TryOnTable, OpenBoxTable, AccountTable, AchievementTable, DailyTable,
              GameLevelDataTable, BOSSAITable, OperationGuideTable, EnemySkillTable, EffectCfgTable, EffectBuffCfgTable,
              PropertyModifierCfgTable, Award1Table, Award2Table, StorePackTable, LevelScenesTable, OfflineTable,
              vigourTable, InfoIndexTable, MaterialsTable, MoneyTable, ComplexTable>;

}  // namespace game
