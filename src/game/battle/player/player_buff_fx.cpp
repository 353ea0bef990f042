/*
 * Shows level-up and buff pictures on one banner, spawned by Init, which must run before either is
 * played. A new picture replaces the one still showing.
 */
#include "game/battle/player/player_buff_fx.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/animator.h"
#include "engine/scene/template.h"
#include "game/data/profile/setting_core.h"
#include "game/framework/game_enter.h"
#include "game/framework/sprite_manager.h"

namespace game {
namespace {

// Every setting other than Chinese gets the English pictures.
std::string_view LanguageCode() { return SettingCore::langetype == SettingCore::kChinese ? "zh" : "en"; }

}  // namespace

void PlayerBuffFx::Init() { banner_ = Assets::Require<Template>("playbufftext")->Spawn(GameEnter::gamebase.Get()); }

void PlayerBuffFx::PlayLevelUp(const Vec3& position) { Play(fmt::format("img_LevelUp_{}", LanguageCode()), position); }

void PlayerBuffFx::PlayBuff(int id, const Vec3& position) {
  // The pictures count from 1: id 0 in English loads img_item_en_1.
  Play(fmt::format("img_item_{}_{}", LanguageCode(), id + 1), position);
}

void PlayerBuffFx::Play(const std::string& sprite, const Vec3& position) {
  banner_->SetPosition(position);
  banner_->Child("bufftext").Get<SpriteRenderer>().sprite = SpriteManager::LoadSprite(sprite);
  banner_->Get<Animator>().Play("fire");
}

}  // namespace game
