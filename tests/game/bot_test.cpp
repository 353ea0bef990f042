// What the playtest's bot does where something comes over the skill that it has chosen to release.
#include "playtest/bot.h"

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

TEST_F(BotOverASkill, LeavesTheSkillToAnswerTheCardsOfALevelUpThatCoverIt) {
  Soon([] { PlayerCtrl::AddExp(PlayerData::PlayerExpMax - PlayerData::PlayerExp); });
  bot_.Play();
  EXPECT_TRUE(Shown("RoguelikePanel"));
  bot_.Play();
  EXPECT_TRUE(Playing()) << "the cards are not answered";
}

TEST_F(BotOverASkill, FindsItAFaultWhenWhatCoversItLetsTheBattleGoOn) {
  Soon([] { HudCore::Show(HudTag::WaitPanel, HudOpenType::AddOpen); });
  EXPECT_THAT([this] { bot_.Play(); },
              testing::ThrowsMessage<Fault>(testing::EndsWith(
                  "MainPanel/skills/skill0 cannot be tapped: a touch there reaches panelbase/WaitPanel/backdrop")));
  EXPECT_TRUE(Playing());
}

}  // namespace
}  // namespace game
