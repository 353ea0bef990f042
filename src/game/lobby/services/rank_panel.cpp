/*
 * Shows the ranking in a list of reused rows, the player's own place, and the details of a chosen
 * run. RankPanel asks the server for the ranking and for the player's run separately; the answers
 * are read from UserData, and InitPanel and RefreshMyRank draw them in whichever order they come.
 * A row or the player's button then hands its run and place to RankDataPanel. Places count from 0
 * in the code and from 1 on screen.
 */
#include "game/lobby/services/rank_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/battle/screens/use_roguelike_panel.h"
#include "game/data/profile/load_data_control.h"
#include "game/data/profile/user_data.h"
#include "game/framework/time_util.h"
#include "game/lobby/progression/weapon_cell.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/online/my_server_data.h"
#include "game/online/pellori_sdk_it.h"

namespace game {
namespace {

constexpr int kMedals = 3;
constexpr int kNumberedPlaces = 99;

const std::vector<ServerGetRankModel>& Ranking() { return UserData::instance().m_RankList; }

std::string TimeOf(const ServerGetRankModel& run) {
  return TimeUtil::ConvertToMSNoUnit(static_cast<float>(run.duration));
}

// Players choose their own names, so those are never read as markup.
void ShowName(Text& text, const std::string& nickname) {
  text.SetMarkup(false);
  text.SetText(nickname);
}

void ShowPlace(Image& medal, Text& label, int index) {
  // Indexes 0 to 2 get the medals img_mvp1 to img_mvp3; index 3 is the first to show a label, 4th.
  // Both objects are switched on every call because a list row is used again for other places.
  medal.node().SetActive(index < kMedals);
  label.node().SetActive(index >= kMedals);
  if (index < kMedals) ShowSprite(medal, fmt::format("img_mvp{}", index + 1));
  label.SetText(fmt::format("{}th", index + 1));
}

void ShowCappedPlace(Image& medal, Text& label, int index) {
  ShowPlace(medal, label, index);
  // Index 98 still reads 99th, and index 99 becomes 99+. So does kUnranked, which lets a player
  // outside the ranking share this path.
  if (index >= kNumberedPlaces) label.SetText("99+");
}

void ShowBackground(Image& row, int index) {
  // Places without a medal share the fourth background: index 0 gives img_mvp1bg, and 3 or more
  // gives img_mvp4bg.
  ShowSprite(row, fmt::format("img_mvp{}bg", std::min(index, kMedals) + 1));
}

}  // namespace

void RankDataPanel::Describe(Fields& fields) {
  fields("m_TitleName", m_TitleName);
  fields("m_WeaponBg", m_WeaponBg);
  fields("m_WeaponIcon", m_WeaponIcon);
  fields("m_WeaponGradeIcon", m_WeaponGradeIcon);
  fields("m_WeaponLevelBg", m_WeaponLevelBg);
  fields("m_Level", m_Level);
  fields("m_RankIcon", m_RankIcon);
  fields("m_RankText", m_RankText);
  fields("m_RankTime", m_RankTime);
  fields("m_RogueItem", m_RogueItem);
  fields("m_RogueContent", m_RogueContent);
  fields("m_HInfoObj", m_HInfoObj);
  fields("m_NInfoObj", m_NInfoObj);
  fields.Operation("OnClickClosePanel", [this] { node().SetActive(false); });
}

void RankDataPanel::Refresh(const ServerGetRankModel& run, int index) {
  node().SetActive(true);
  ShowName(*m_TitleName, run.nickName);
  m_HInfoObj->SetActive(run.duration != 0);
  m_NInfoObj->SetActive(run.duration == 0);
  // A duration of 0 means there is no run to describe, so the weapon and cards keep what they last
  // held.
  if (run.duration == 0) return;
  ShowWeapon(run.weaponTypeId);
  ShowCappedPlace(*m_RankIcon, *m_RankText, index);
  m_RankTime->SetText(TimeOf(run));
  ShowCards(run);
}

void RankDataPanel::ShowWeapon(const std::string& uid) const {
  const Weapon* weapon = WeaponTable::Find(LoadDataControl::GetWeaponId(uid));
  m_WeaponBg->node().SetActive(weapon != nullptr);
  if (!weapon) return;
  ShowSprite(*m_WeaponIcon, weapon->WeaponID);
  ShowSprite(*m_WeaponBg, GradeFrame(weapon->Quality));
  ShowSprite(*m_WeaponGradeIcon, GradeBadge(weapon->Quality));
  ShowSprite(*m_WeaponLevelBg, GradeLevelPlate(weapon->Quality));
  m_Level->SetText("0");  // The ranking does not record the weapon's level.
}

void RankDataPanel::ShowCards(const ServerGetRankModel& run) {
  // Cards are added but not removed: after a run with 8 cards, one with 5 still has 8 here.
  // RankRefresh is therefore called on the spare ones as well. A card's m_Id is its slot, from 0.
  while (m_UseRoguelikeItemList.size() < run.cards.size()) {
    auto& card = m_RogueItem->Clone(&*m_RogueContent).Get<UseRoguelikeItem>();
    card.m_Id = Count(m_UseRoguelikeItemList);
    m_UseRoguelikeItemList.emplace_back(card);
  }
  for (const auto& card : m_UseRoguelikeItemList) card->RankRefresh(run);
  m_RogueContent->FindAbove<ScrollView>()->ScrollTo(0);
}

void RankPanelItem::Describe(Fields& fields) {
  fields("m_BgImage", m_BgImage);
  fields("m_RankIconImage", m_RankIconImage);
  fields("m_RankText", m_RankText);
  fields("m_RankName", m_RankName);
  fields("m_RankTime", m_RankTime);
  fields("m_RankDataPanel", m_RankDataPanel);
  // run_ and m_Id are read at the click, so a reused row opens the entry it shows by then.
  fields.Operation("OnClickData", [this] { m_RankDataPanel->Refresh(run_, m_Id); });
}

void RankPanelItem::Init(const ServerGetRankModel& run, int index) {
  run_ = run;
  m_Id = index;
  Log::Info("RankId ={}", index);
  ShowPlace(*m_RankIconImage, *m_RankText, index);
  ShowBackground(*m_BgImage, index);
  ShowName(*m_RankName, run.nickName);
  m_RankTime->SetText(TimeOf(run));
}

int ScrollViewItemContr::EntryCount() const { return Count(Ranking()); }

void ScrollViewItemContr::FillRow(Node& row, int index) const {
  row.Get<RankPanelItem>().Init(At(Ranking(), index), index);
}

void ScrollViewItemContr::OnMoveBack() {
  // Runs before the count drops. With m_MoveMax at 10, a count of 9 changes nothing and a count of
  // 8 cuts the maximum to 8, so the content shrinks again as the player scrolls back.
  if (m_MoveMax > m_MoveCount + 1) SetMoveMax(m_MoveCount);
}

void RankPanel::InitListener() {
  OnClickWithSound("BackBtn", [this] { Close(); });
  OnClick("myitemdatabtn",
          [this] { Get<RankDataPanel>("RankDataPanel").Refresh(UserData::instance().m_MyRankData, m_MyRankNum); });
}

void RankPanel::Show() {
  HudBase::Show();
  MyServerData::instance().GetRankData({this, [this] { InitPanel(); }});
  MyServerData::instance().GetMyRankData({this, [this] { RefreshMyRank(); }});
}

void RankPanel::InitPanel() {
  Get<ScrollViewItemContr>("RankContent").Init();
  for (const char* part : {"RankName", "RankValue"}) Get(part).SetActive(!Ranking().empty());
  Get("emptyNote").SetActive(Ranking().empty());
  if (!Ranking().empty()) {
    ShowName(Get<Text>("RankName"), Ranking().front().nickName);
    Get<Text>("RankValue").SetText(TimeOf(Ranking().front()));
  }
  // The place is looked up in the ranking, so it must be found again when the ranking arrives,
  // even if the player's own run came first.
  RefreshMyRank();
}

void RankPanel::RefreshMyRank() {
  m_MyRankNum = GetMyRank();
  ShowCappedPlace(Get<Image>("myitemicon"), Get<Text>("myitemRankNum"), m_MyRankNum);
  ShowBackground(Get<Image>("myitem"), m_MyRankNum);
  ShowName(Get<Text>("myitemtaskTitle"), ServerUserData::UserName);
  Get<Text>("myitemtaskDescribe").SetText(TimeOf(UserData::instance().m_MyRankData));
}

int RankPanel::GetMyRank() {
  const auto mine = std::ranges::find(Ranking(), SDKData::UserId, &ServerGetRankModel::userId);
  return mine == Ranking().end() ? kUnranked : static_cast<int>(mine - Ranking().begin());
}

}  // namespace game
