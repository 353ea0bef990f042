/*
 * Drives the panels that interrupt a battle with an offer: card picks, raises of owned cards,
 * opening and late bonuses, a weapon trial and chests. A test brings up a panel by levelling up,
 * by the clock or through HudCore, answers it with taps or a watched video, then checks the
 * rewards and whether the battle runs again. Card tests read the offer from the panel's slots and
 * shape it by editing RogueDeck::deck or the card table before the panel opens. Whether a panel
 * opens at all is checked as well, because an offer with nothing to give must not leave the battle
 * paused.
 */
#include <set>

#include "engine/platform/input.h"
#include "game/battle/roguelike/cards/card_text.h"
#include "game/battle/roguelike/cards/rogue_deck.h"
#include "game/battle/roguelike/chest_core.h"
#include "game/battle/screens/roguelike_panel.h"
#include "game/data/tables/talent_tables.h"
#include "game/framework/music_manager.h"
#include "game/framework/sound_core.h"
#include "quiet_level.h"

namespace game {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class CardPick : public QuietLevel {
 protected:
  // Numbers the slots through both rows: 0 to 2 are the first row, and 3 and 4 are children 0 and
  // 1 of the second.
  static Node& Slot(int slot) {
    return slot < 3 ? Get("RoguelikePanel/firstRowContent").Child(slot)
                    : Get("RoguelikePanel/secondRowContent").Child(slot - 3);
  }
  static const RougueLike& CardIn(int slot) { return *Slot(slot).Get<RoguelikeItem>().m_Rogue; }

  // The cards of the slots that are on show.
  static std::vector<int> Offer() {
    std::vector<int> ids;
    for (int slot = 0; slot < 5; ++slot) {
      if (Slot(slot).Active()) ids.push_back(CardIn(slot).Id);
    }
    return ids;
  }

  // Cards that the deck offers and that can be taken more than twice.
  static std::vector<const RougueLike*> Raisable() {
    // A copy, so filtering it leaves the deck that the offers are drawn from as it was.
    std::vector<const RougueLike*> cards = RogueDeck::deck;
    std::erase_if(
        cards, [](const RougueLike* card) { return card->LimitTime < 3 || card->CardType == RogueCardType::BaseCard; });
    return cards;
  }
};

TEST_F(CardPick, TakesTheSelectedCardAndResumes) {
  Start();
  LevelUp();
  EXPECT_FALSE(Playing());
  EXPECT_THAT(Offer(), ElementsAre(_, _, _, card_id::kExtraSlot, card_id::kLockedSlot));
  // The locked slot can be selected but not taken: the button leaves the panel open, and the pick
  // below is the single one recorded.
  Tap(Slot(4));
  Tap("RoguelikePanel/GetBtn");
  Tap(Slot(2));
  const RougueLike& card = CardIn(2);
  EXPECT_EQ(TextOf("RoguelikePanel/card_text"), DescribeCard(card));
  Tap("RoguelikePanel/GetBtn");
  EXPECT_THAT(RogueManager::m_RogueIdList, ElementsAre(card.Id));
  EXPECT_TRUE(Playing());
}

TEST_F(CardPick, DrawsByWholeWeightsWithoutRepeats) {
  Start();
  // Weights are cut to whole numbers: 1, 2, 7, 0 and 0, ten in all. The last two cards can never
  // be drawn, so the three slots must hold the first three cards, each once.
  const std::array<double, 5> weights = {1.9, 2, 7, 0.9, 0};
  RogueDeck::deck.resize(weights.size());
  // The deck hands out its cards as const, so the weight is written in the table entry that they
  // point to, found at Id - 1.
  for (int i = 0; i < Count(weights); ++i) At(RougueLikeTable::list, RogueDeck::deck[i]->Id - 1).Weights = weights[i];
  std::map<int, int> first;
  for (int offer = 0; offer < 1000; ++offer) {
    HudCore::Show(HudTag::RoguelikePanel);
    ASSERT_EQ((std::set{&CardIn(0), &CardIn(1), &CardIn(2)}),
              std::set(RogueDeck::deck.begin(), RogueDeck::deck.begin() + 3));
    ++first[CardIn(0).Id];
  }
  // One in ten and seven in ten of 1000 draws. With uncut weights the total would be 11.8 and the
  // counts about 161 and 593, both outside the tolerances, which are themselves some three
  // standard deviations wide.
  EXPECT_NEAR(first[RogueDeck::deck[0]->Id], 100, 30);
  EXPECT_NEAR(first[RogueDeck::deck[2]->Id], 700, 45);
}

TEST_F(CardPick, AShortDeckHidesSlotsAndAnEmptyOneDoesNotTrapThePlayer) {
  Start();
  // A full offer comes first, so the short one has to hide slots that have already shown cards.
  LevelUp();
  Tap("RoguelikePanel/GetBtn");
  RogueDeck::deck.resize(1);
  LevelUp();
  EXPECT_THAT(Offer(), ElementsAre(RogueDeck::deck[0]->Id, card_id::kExtraSlot, card_id::kLockedSlot));
  Tap("RoguelikePanel/GetBtn");
  RogueDeck::deck.clear();
  LevelUp();
  // With no card to draw the panel stays away altogether; opened, it would pause the battle with
  // nothing to take.
  EXPECT_FALSE(Shown("RoguelikePanel"));
  EXPECT_TRUE(Playing());
}

TEST_F(CardPick, ATalentAndAVideoEachAddASlot) {
  Start();
  Profile().PlayerProperty.TalentIdList = {std::ranges::find(TalentTable::list, 12, &Talent::Type)->Id};
  LevelUp();
  // A positive weight tells a card drawn from the deck from the fixed entries for the extra and
  // the locked slot.
  EXPECT_GT(CardIn(3).Weights, 0);
  EXPECT_EQ(CardIn(4).Id, card_id::kExtraSlot);
  // The offer shows without the card's frame, its picture in the frame's place; a card drawn there has both again.
  const auto framed = [](int slot) { return Slot(slot).Get<Image>().GetColor().a == 1; };
  const auto picture = [](int slot) { return Slot(slot).Child("picture").Get<UiRect>().Size(); };
  EXPECT_FALSE(framed(4));
  EXPECT_EQ(picture(4), Slot(4).Get<UiRect>().Size());
  Tap(Slot(4));
  Watch("RoguelikePanel/GetBtn");
  EXPECT_GT(CardIn(4).Weights, 0);
  EXPECT_TRUE(framed(4));
  EXPECT_EQ(picture(4), picture(0));
  EXPECT_LT(picture(4).x, Slot(4).Get<UiRect>().Size().x);
  // The video fills the slot but takes no card, so the choice is still open and the battle still
  // paused.
  EXPECT_THAT(RogueManager::m_RogueIdList, IsEmpty());
  EXPECT_FALSE(Playing());
}

TEST_F(CardPick, AVipHasRedrawsAndAVideoBuysMore) {
  // The account has to be changed before Start enters the lobby.
  MakeVip();
  Start();
  LevelUp();
  // Selects a slot other than the first, to show that the selection and its description stay with
  // the slot through every redraw.
  Tap(Slot(1));
  for (const char* left : {"(3/3)", "(2/3)", "(1/3)"}) {
    EXPECT_THAT(TextOf("RoguelikePanel/RefreshCount"), EndsWith(left));
    const std::vector<int> before = Offer();
    Tap("RoguelikePanel/AdBtn");
    EXPECT_NE(Offer(), before);
    EXPECT_EQ(TextOf("RoguelikePanel/card_text"), DescribeCard(CardIn(1)));
  }
  Tap("RoguelikePanel/GetBtn");
  LevelUp();
  const std::vector<int> before = Offer();
  Watch("RoguelikePanel/AdBtn");
  // The three redraws are used up and the new offer brought none, so the button now plays a video.
  // That refills the count to three without spending one on this offer.
  EXPECT_EQ(Offer(), before);
  EXPECT_THAT(TextOf("RoguelikePanel/RefreshCount"), EndsWith("(3/3)"));
}

TEST_F(CardPick, HoldingALaterCardDescribesIt) {
  Start();
  // Leaves cards with at least two successors, so whichever card lands in slot 0 has a second one
  // to hold.
  std::erase_if(RogueDeck::deck, [](const RougueLike* card) { return card->NextId.size() < 2; });
  LevelUp();
  Run(0.5f);
  Input::Press(2, UiProbe::ScreenCentre(Get("RoguelikePanel/next2")));
  Frame();
  EXPECT_EQ(TextOf("RoguelikePanel/card_text"), DescribeCard(RougueLikeTable::Get(CardIn(0).NextId[1])));
  Input::Release(2);
  Frame();
  // The description of the successor lasts as long as the touch; then the selected card's text
  // returns.
  EXPECT_EQ(TextOf("RoguelikePanel/card_text"), DescribeCard(CardIn(0)));
}

TEST_F(CardPick, EveryFifthLevelOffersOneMore) {
  Start();
  PlayerData::PlayerLevel = 4;
  LevelUp();
  Tap("RoguelikePanel/GetBtn");
  // Read after the ordinary level-up, so the comparison below measures the extra level alone.
  const int need = PlayerData::PlayerExpMax;
  // The extra level is a gift: it raises the amount needed for the next one but leaves these 3
  // points alone.
  PlayerData::PlayerExp = 3;
  Watch("UpgradePlayerLVAgainPanel/btn_WatchAD");
  EXPECT_FALSE(Playing());
  EXPECT_EQ(TextOf("MainPanel/txtLv"), "LV:7");
  EXPECT_GT(PlayerData::PlayerExpMax, need);
  EXPECT_EQ(PlayerData::PlayerExp, 3);
  Tap("RoguelikePanel/GetBtn");
  EXPECT_TRUE(Playing());
}

TEST_F(CardPick, TheOwnedListHasOneBubbleThatMovesFromCardToCard) {
  Start();
  // Gathered before the picks, so the indices keep meaning the same cards whatever a pick does to
  // the deck.
  const auto cards = Raisable();
  // The second card is taken twice, which must give one row marked " X 2" and not two rows.
  for (const int i : {0, 1, 1}) RogueManager::Pick(*cards.at(i));
  Tap("MainPanel/settingbtn");
  Tap("MunePanel/RoguePanel");
  EXPECT_EQ(ActiveChildren("UseRoguelikePanel/Content"), 2);
  EXPECT_EQ(TextOf("UseRoguelikePanel/Content/1/row_level"), " X 2");
  for (const int row : {0, 1}) {
    Tap(fmt::format("UseRoguelikePanel/Content/{}", row));
    EXPECT_TRUE(Shown("UseRoguelikePanel/txtDetail"));
    EXPECT_EQ(TextOf("UseRoguelikePanel/txtDetail"), DescribeCard(*cards[row]));
  }
  // The bubble is already on this row, so tapping it again closes it.
  Tap("UseRoguelikePanel/Content/1");
  EXPECT_FALSE(Shown("UseRoguelikePanel/txtDetail"));
  Tap("UseRoguelikePanel/CloseBtn");
  // The list was opened from the pause menu, and closing it leaves the battle paused.
  EXPECT_FALSE(Playing());
}

TEST_F(CardPick, TheRaisingOffersNeedACardAndRaiseItForAVideo) {
  Start();
  for (const std::string_view panel : {HudTag::ExtraReinforcePanel, HudTag::DoubleRogueItemPanel}) {
    HudCore::Show(panel);
    EXPECT_FALSE(Shown(panel));
    EXPECT_TRUE(Playing());
  }
  RogueManager::Pick(*Raisable().at(0));
  HudCore::Show(HudTag::ExtraReinforcePanel);
  Tap("ExtraReinforcePanel/tglWatchAD");
  Watch("ExtraReinforcePanel/btnContinue");
  // One pick gives level 1 and this panel adds two levels; the next panel adds one more, which
  // makes 4.
  EXPECT_THAT(RogueManager::m_RogueLevelList, ElementsAre(3));
  HudCore::Show(HudTag::DoubleRogueItemPanel);
  Watch("DoubleRogueItemPanel/btn_WatchAd");
  EXPECT_THAT(RogueManager::m_RogueLevelList, ElementsAre(4));
  EXPECT_TRUE(Playing());

  // Puts the one owned card at its limit: with nothing left to raise, the offer must not open.
  RogueManager::m_RogueLevelList = {RogueManager::m_LastRougueItem->LimitTime};
  HudCore::Show(HudTag::ExtraReinforcePanel);
  EXPECT_FALSE(Shown("ExtraReinforcePanel"));
}

using Offers = QuietLevel;

TEST_F(Offers, TheOpeningBonusesFollowTheTrial) {
  // Must come before Start, since the opening offers appear as the level begins.
  decline_offers = false;
  Start();
  const float crit = PlayerData::CurrentCrit;
  Tap("MainPanel/passbtn");
  // Passing on the trial does not resume the level, because the bonus offer follows it.
  EXPECT_FALSE(Playing());
  Watch("BattleBeginBuffPanel/btnWatchAD");
  EXPECT_TRUE(Playing());
  EXPECT_EQ(PlayerData::MaxHp, 110);
  EXPECT_FLOAT_EQ(PlayerData::AddAtk, 0.1f);
  EXPECT_FLOAT_EQ(PlayerData::CurrentCrit, crit + 0.1f);
}

TEST_F(Offers, TheLastMinuteBringsOneOffer) {
  Start();
  // Start switches this offer off, so it has to be allowed again afterwards.
  Config::canShowFinalBattleEffectPanel = true;
  // The argument is a change and not a new value, so the hero is left nearly dead and the refill
  // to 100 can be seen.
  PlayerData::SetCurrentHp(-99);
  Profile().m_GameTime = 118;
  Await("the offer", [] { return Shown("FinalBattleEffectPanel"); });
  EXPECT_EQ(Profile().m_GameTime, 120);
  Watch("FinalBattleEffectPanel/btn_GetEffectHp");
  EXPECT_EQ(PlayerData::CurrentHp, 100);
  // Two more seconds pass within the last minute without a second offer.
  Run(2);
  EXPECT_TRUE(Playing());
}

TEST_F(Offers, AWeaponIsOfferedOnlyWhileOneIsLackingAndTheTrialSettles) {
  Start();
  WeaponData& weapons = Profile().PlayerWeapon;
  for (const Weapon& weapon : WeaponTable::list) {
    // Owning every weapon but number 2 leaves the trial one weapon to offer, so the result does
    // not hang on chance.
    if (weapon.Id != 2 && !weapons.Owns(weapon.Id)) weapons.AddWeapon(weapon.Id);
  }
  HudCore::Show(HudTag::WeaponTrialPanel);
  Tap("WeaponTrialPanel/tglWatchAD");
  Watch("WeaponTrialPanel/btnContinue");
  EXPECT_EQ(weapons.EquippedId(), 2);
  GiveUp();
  // The trial weapon goes back when the battle ends, and the hero holds weapon 1 again.
  EXPECT_EQ(weapons.EquippedId(), 1);

  weapons.AddWeapon(2);
  HudCore::Show(HudTag::WeaponTrialPanel);
  EXPECT_FALSE(Shown("WeaponTrialPanel"));
}

TEST_F(Offers, TheControlsPageResumesALevelButTheHelpPageDoesNot) {
  Start();
  HudCore::Show(HudTag::HelpPanel);
  Tap("HelpPanel/btnClose");
  // The level is still paused here, so the controls page below has something to resume.
  EXPECT_FALSE(Playing());
  HudCore::Show(HudTag::NewPlayerPanel);
  Tap("NewPlayerPanel/Imagebg");
  EXPECT_TRUE(Playing());
}

class ChestOpening : public QuietLevel {
 protected:
  void SetUp() override {
    Start();
    ChestCore& chest = ChestCore::Instance();
    chest.m_ChestId = 2;
    // The three item lists run in parallel, one entry for each cell. The reward lists hold the
    // same contents summed by kind: 100 + 50 gold and 3 diamonds.
    chest.m_ChestItemId = {2, 1, 4};
    chest.m_ChestItemType = {chest_reward::kGold, chest_reward::kGold, chest_reward::kDiamonds};
    chest.m_ChestItemValue = {100, 50, 3};
    chest.m_RewardItemType = {chest_reward::kGold, chest_reward::kDiamonds};
    chest.m_RewardItemValue = {150, 3};
    HudCore::Show(HudTag::ChestPanel);
    Run(1);
  }
};

TEST_F(ChestOpening, CanBeSkippedAndCreditsItsContents) {
  EXPECT_FALSE(Playing());
  Tap("ChestPanel/btnSkipAni");
  Run(0.6f);
  EXPECT_EQ(ActiveChildren("ChestPanel/ChestItemPar"), 3);
  EXPECT_TRUE(MusicManager::Music->isPlaying());
  for (const auto& [cell, amount] : {std::pair{0, "100"}, {1, "50"}}) {
    Tap(fmt::format("ChestPanel/ChestItemPar/{}", cell));
    EXPECT_THAT(TextOf("ChestPanel/txtDetail"), StartsWith(amount));
    Run(0.5f);
  }
  Tap("ChestPanel/btnGetReward");
  // The two gold cells are credited as one sum, 150.
  EXPECT_EQ(ChestCore::Instance().chestGoldNum, 150);
  EXPECT_EQ(ChestCore::Instance().chestDiaNum, 3);
  EXPECT_TRUE(Playing());
}

TEST_F(ChestOpening, ClosedEarlyItGivesTheMusicBackAndRevealsNothing) {
  ASSERT_FALSE(MusicManager::Music->isPlaying());
  ChestCore::Instance().StopRewardChest();
  EXPECT_TRUE(MusicManager::Music->isPlaying());
  EXPECT_FALSE(SoundCore::IsPlaying(SoundEnum::system_AwardOut));
  // Long enough for steps of the opening that were still pending to show themselves; none may
  // reveal the contents after the chest was closed.
  Run(8);
  EXPECT_FALSE(HudCore::Get(HudTag::ChestPanel)->Get("ChestItemPar").Active());
}

}  // namespace
}  // namespace game
