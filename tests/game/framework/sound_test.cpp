/*
 * Plays effects and music through the game's own sound calls and checks which clips sound, how
 * many at a time and how loudly. Each test boots the game and silences it first, so that counts
 * start from nothing. The calls take table keys while the music manager counts by clip name, so
 * the helpers look the name up in between.
 */
#include "engine/audio/audio_source.h"
#include "game/battle/enemies/wave_bosses.h"
#include "game/battle/player/player_ctrl.h"
#include "game/data/profile/setting_core.h"
#include "game/framework/game_sound.h"
#include "game/framework/music_manager.h"
#include "game/framework/sound_core.h"
#include "support/game_test.h"

namespace game {
namespace {

class Sounds : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    MusicManager::StopAllAudio();
  }

  static int Sounding(int key) { return MusicManager::GetAudioPlayingNum(SoundCore::Get(key)->key); }
  static AudioSource& Music() { return *MusicManager::Music->audioSource; }
  static bool MusicIs(int key) { return Music().Playing() && Music().Clip()->name() == SoundCore::Get(key)->key; }
};

TEST_F(Sounds, ElevenOfOneClipAndFiftyOneInAllSoundAtOnce) {
  // PlayLock stops at 11 of its clip. The button's sound is not held to that number and gets what
  // is left of 51 in all, which is 40.
  for (int i = 0; i < 60; ++i) SoundCore::PlayLock(SoundEnum::voice_rifle);
  for (int i = 0; i < 60; ++i) GameSound::SystemButton();
  EXPECT_EQ(Sounding(SoundEnum::voice_rifle), 11);
  EXPECT_EQ(Sounding(SoundEnum::system_button), 40);
  Run(3);
  GameSound::SystemButton();
  EXPECT_EQ(Sounding(SoundEnum::system_button), 1);
}

TEST_F(Sounds, StoppingAKeyThatHasEndedCutsOffNoOtherSound) {
  GameSound::SystemButton();
  Run(3);
  // Enough to use every idle source, the click's among them.
  for (int i = 0; i < 30; ++i) SoundCore::Play(SoundEnum::voice_soundgun_loop);
  EXPECT_FALSE(SoundCore::IsPlaying(SoundEnum::system_button));
  // The click's source now plays a loop, so a stop that went by the remembered source would leave
  // 29 loops instead of 30.
  SoundCore::Stop(SoundEnum::system_button);
  Run(10);
  EXPECT_EQ(Sounding(SoundEnum::voice_soundgun_loop), 30);
  // One stop ends one sound of the key, not all thirty.
  SoundCore::Stop(SoundEnum::voice_soundgun_loop);
  EXPECT_EQ(Sounding(SoundEnum::voice_soundgun_loop), 29);
}

TEST_F(Sounds, OneHitOrDeathVoiceStartsInAFrame) {
  GameSound::BetShot(0);
  // Dropped, because the hit voice has already started in this frame. The same call works after
  // Frame.
  GameSound::EnemyDead(0);
  EXPECT_TRUE(SoundCore::IsPlaying(SoundEnum::voice_beshot_E1));
  EXPECT_FALSE(SoundCore::IsPlaying(SoundEnum::voice_dead_E1));
  Frame();
  GameSound::EnemyDead(0);
  EXPECT_TRUE(SoundCore::IsPlaying(SoundEnum::voice_dead_E1));
}

TEST_F(Sounds, BattleMusicTakesTurnsAndRageMusicHoldsItOff) {
  // Five tracks in a fixed order, then the first again.
  for (const int key : {2, 3, 4, 91, 92, 2}) {
    GameSound::PlayFightBgm();
    EXPECT_TRUE(MusicIs(key)) << key;
  }
  PlayerCtrl::inAngry = true;
  // While inAngry is set, neither the boss track nor StopMusic may replace the rage track.
  GameSound::PlayKillMod();
  GameSound::PlayBossBgm();
  SoundCore::StopMusic();
  EXPECT_TRUE(MusicIs(SoundEnum::system_KillMod1));

  PlayerCtrl::inAngry = false;
  // With a boss counted, the end of the rage track leads to the boss music and not to a battle
  // track.
  BossEnemyCore::bcount = 1;
  GameSound::StopPlayKillMod();
  EXPECT_TRUE(MusicIs(SoundEnum::system_BOSS1));
  SoundCore::StopMusic();
  SoundCore::PlayMusic(SoundEnum::system_BOSS1);
  EXPECT_FALSE(Music().Playing()) << "the track that is held is not started again";
}

TEST_F(Sounds, AChangeOfVolumeReachesWhatIsPlaying) {
  SoundCore::PlayMusic(SoundEnum::system_main);
  GameSound::SystemButton();
  SettingCore::ChangeMusic(0.25);
  SettingCore::ChangeSound(0.75);
  EXPECT_EQ(Music().Volume(), 0.25f);
  EXPECT_EQ(SoundCore::Get(SoundEnum::system_button)->audio->audioSource->Volume(), 0.75f);
}

}  // namespace
}  // namespace game
