/*
 * Shows the save slots and lets a click either save the running battle or load a stored one,
 * depending on InitPanel::isPlayGame. BindElement collects the widgets of each slot, Show reloads
 * the slots from the store, and Refresh copies them into the widgets.
 */
#include "game/data/profile/save_data_panel.h"

#include "engine/ui/widgets.h"
#include "game/data/profile/local_data.h"
#include "game/framework/game_enter.h"
#include "game/framework/ui/notice_core.h"
#include "game/lobby/progression/init_panel.h"

namespace game {
namespace {

constexpr int kNoticeTitle = 297;
constexpr int kSaveQuestion = 9;

}  // namespace

void SaveDataPanel::BindElement() {
  for (int slot = 0; slot < LocalData::kSlots; ++slot) {
    Node& row = Get(fmt::format("save{}", slot));
    // Rows are added in slot order, because Refresh uses the slot number as the index into this
    // list.
    savePlayInfos.push_back({.row = row,
                             .textkill = row.Child("textkill").Get<Text>(),
                             .textlevel = row.Child("textlevel").Get<Text>(),
                             .free_label = Get(fmt::format("textsave{}", slot))});
    // The slot is captured by value, since the loop variable is gone by the time of a click.
    OnClickWithSound(fmt::format("btnsave{}", slot), [this, slot] { ClickSave(slot); });
  }
}

void SaveDataPanel::InitListener() {
  OnClickWithSound("btnclose", [this] { Close(); });
}

void SaveDataPanel::Show() {
  HudBase::Show();
  // Refresh needs the list that Init loads and sizes, so this comes first.
  LocalData::Init();
  Refresh();
}

void SaveDataPanel::ClickSave(int id) {
  if (InitPanel::isPlayGame) {
    NoticeCore::Show(LocalizeCore::Get(kNoticeTitle), LocalizeCore::Get(kSaveQuestion),
                     {this, [this, id] { SaveInto(id); }}, NoticeCore::JustClose());
  } else if (LocalData::GetLocalDataInfo(id).isSave) {
    // Both values are set before the game starts, so that the chosen slot is known from the
    // beginning. A click on a free slot outside a battle does nothing.
    LocalData::loadDataIndex = id;
    LocalData::readinfo = LocalData::GetLocalDataInfo(id);
    GameEnter::StartGame();
  }
}

void SaveDataPanel::SaveInto(int id) {
  // Remembered so that LocalData::PlayDie can free this slot later.
  LocalData::loadDataIndex = id;
  LocalData::SaveData(id, true);
  Refresh();
}

void SaveDataPanel::Refresh() {
  for (int slot = 0; slot < LocalData::kSlots; ++slot) {
    const LocalDataInfo& info = LocalData::GetLocalDataInfo(slot);
    const SavePlayInfo& view = At(savePlayInfos, slot);
    view.row->SetActive(info.isSave);
    view.free_label->SetActive(!info.isSave);
    view.textkill->SetText(std::to_string(info.killcount));
    view.textlevel->SetText(std::to_string(info.level + 1));
  }
}

}  // namespace game
