// What the playtest's bot does where something comes over the skill that it has chosen to release.
#include "playtest/bot.h"

#include "game/battle/roguelike/chest_core.h"
#include "game/battle/roguelike/skill_core.h"
#include "game/battle/screens/quiet_level.h"
#include "game/data/tables/loot_tables.h"
#include "game/framework/ui/hud_tag.h"

namespace game {
namespace {

class BotOverASkill : public QuietLevel {
 protected:
  void SetUp() override {
    Start();
    SkillCore::AddPower(skill_id::kIce, At(SkillCore::skillDatas, skill_id::kIce).skill->Pneed);
    bot_.StandStill();
  }

  // From the frame after the bot's choice, as the battle's own steps would do it.
  void Soon(Action cover) { Tweens::After(soon_, Driver::kFrame / 2, std::move(cover)); }

  Bot bot_{*this, 1};
  Scope soon_;
};

// What pauses the battle and comes over its skills: a level-up's choice of cards, or a chest that the hero picks up.
struct PausingPanel {
  const char* name;
  void (*open)();
  const char* panel;
};

const PausingPanel kPausingPanels[] = {
    {"LevelUpsCards", [] { PlayerCtrl::AddExp(PlayerData::PlayerExpMax - PlayerData::PlayerExp); }, "RoguelikePanel"},
    {"ChestsOpening",
     [] {
       ChestCore::Instance().SetChestData();
       HudCore::Show(HudTag::ChestPanel);
     },
     "ChestPanel"},
};

class BotUnderAPausingPanel : public BotOverASkill, public testing::WithParamInterface<PausingPanel> {};

TEST_P(BotUnderAPausingPanel, LeavesTheSkillToAnswerThePanelThatCoversIt) {
  Soon(GetParam().open);
  bot_.Play();
  EXPECT_TRUE(Shown(GetParam().panel));
  // A chest opens before it can be taken.
  constexpr int kMostMoments = 20;
  for (int moments = 0; moments < kMostMoments && !Playing(); ++moments) bot_.Play();
  EXPECT_TRUE(Playing()) << "the panel is not answered";
}

INSTANTIATE_TEST_SUITE_P(BotOverASkill, BotUnderAPausingPanel, testing::ValuesIn(kPausingPanels),
                         [](const auto& pausing) { return std::string(pausing.param.name); });

TEST_F(BotOverASkill, FindsItAFaultWhenWhatCoversItLetsTheBattleGoOn) {
  Soon([] { HudCore::Show(HudTag::WaitPanel, HudOpenType::AddOpen); });
  EXPECT_THAT([this] { bot_.Play(); },
              testing::ThrowsMessage<Fault>(testing::EndsWith(
                  "MainPanel/skills/skill0 cannot be tapped: a touch there reaches panelbase/WaitPanel/backdrop")));
  EXPECT_TRUE(Playing());
}

}  // namespace
}  // namespace game
