// The mailbox and the ranking.
#include "game/online/pellori_sdk_it.h"
#include "services_fixture.h"

namespace game {
namespace {

constexpr int kGold = 0x10001;
constexpr int kLowMaterial = 0x10002;
constexpr int kMiddleMaterial = 0x20002;
constexpr int kCannon = 0x70003;
constexpr int kUnknownItem = 0x7770007;

class ListTest : public ServicesTest {
 protected:
  // Positive swipes go toward the list's end.
  void Swipe(std::string_view view, int swipes) {
    const Box box = Get(view).Get<UiRect>().ScreenBox();
    const Vec2 low = box.At({0.7f, 0.1f});
    const Vec2 high = box.At({0.7f, 0.9f});
    // The sign gives the direction and the size gives the number of drags. Dragging upward moves
    // the content up and so brings later rows into view.
    for (int i = 0; i < std::abs(swipes); ++i) swipes > 0 ? Drag(low, high) : Drag(high, low);
    Run(2);
  }

  // The rows that are in use, from the top down.
  static std::vector<Node*> Rows(std::string_view content) {
    auto rows = Get(content).Children();
    std::erase_if(rows, [](const Node* row) { return !row->Active(); });
    // Rows are used again while scrolling, so the order of the children says nothing about the
    // order on the screen. Height does, with the greatest y first.
    std::ranges::sort(rows, std::greater(), [](const Node* row) { return row->LocalPosition().y; });
    return rows;
  }
  static std::string TextIn(const Node* row, std::string_view part) { return row->Child(part).Get<Text>().GetText(); }
};

class Mail : public ListTest {
 protected:
  static std::vector<Node*> MailRows() { return Rows("MailPanel/MailContent"); }
  static Node& RowOf(std::string_view subject) {
    for (Node* row : MailRows()) {
      if (TextIn(row, "subject") == subject) return *row;
    }
    // A subject that is not there ends in an error that names it, since there is no row to return.
    Fail("no row shows {}", subject);
  }
};

TEST_F(Mail, ArrivesLiveIsClaimedOnceAndDeleted) {
  EnterLobby();
  server().PostMail(
      account(),
      {"Gifts",
       "For you",
       {{kGold, 1234}, {kCannon, 1}, {kUnknownItem, 1}, {0, 0}, {kLowMaterial, 3}, {kCannon, 1}, {kGold, 1}}});
  // Two, because the account already has one mail of its own. That one is left after the clearing
  // below.
  Await("the mail", [] { return Profile().m_MessageServerMailList.size() == 2; });
  const int gold = ServerState().gold;
  Tap("InitPanel/btnMail");
  Tap(RowOf("Gifts"));
  EXPECT_EQ(TextOf("MailPanel/letterText"), "For you");
  EXPECT_EQ(Get("MailPanel/letterItems").ChildCount(), 5);

  // The first claim fails on the server and must give nothing, while the mail stays claimable.
  server().Inject(ReplyFault::Fail("/api/Notification/ClaimMail"));
  Tap("MailPanel/GetBtn");
  EXPECT_EQ(Held(kCannon), 0);
  // This time the claim succeeds and only the pulling of the mailbox fails. The rewards must
  // arrive all the same.
  server().Inject(ReplyFault::Fail("/api/Notification/PullMail"));
  Tap("MailPanel/GetBtn");
  Run(1);
  EXPECT_TRUE(Shown("ShowProductItemsPanel"));
  // Both gold attachments count: 1234 + 1.
  EXPECT_EQ(UserData::Gold(), gold + 1235);
  EXPECT_EQ(Held(kCannon), 1);
  EXPECT_EQ(Held(kMiddleMaterial), 1) << "The second copy of the weapon.";
  EXPECT_EQ(Held(kLowMaterial), 3);
  HudCore::CloseHud(HudTag::ShowProductItemsPanel);

  // A claimed mail moves behind the others, and clearing then removes it but not the remaining
  // mail.
  EXPECT_EQ(MailRows().back(), &RowOf("Gifts"));
  Tap(RowOf("Gifts"));
  EXPECT_FALSE(Get("MailPanel/GetBtn").Get<Button>().Interactable());
  Tap("MailPanel/letterClose");
  Tap("MailPanel/ClearMailBtn");
  ASSERT_EQ(MailRows().size(), 1U);
  EXPECT_NE(TextIn(MailRows()[0], "subject"), "Gifts");
}

TEST_F(Mail, FiveRowsScrollThroughTwelveMailsAndShowAnAttachedWeapon) {
  Prepare();
  // Eleven posted mails and the account's own make twelve. Scrolled to the end, the five rows show
  // indexes 7 to 11.
  for (int i = 0; i < 11; ++i) server().PostMail(account(), {std::to_string(i), "", {{kCannon, 1}}});
  EnterLobby();
  Tap("InitPanel/btnMail");
  const auto& mails = Profile().m_MessageServerMailList;
  Swipe("MailPanel/mails", 8);
  ASSERT_EQ(MailRows().size(), 5U);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextIn(MailRows().at(i), "subject"), At(mails, 7 + i).Title);

  Tap("MailPanel/panelclosebtn");
  Tap("InitPanel/btnMail");
  Run(0.5f);
  // Opening the mailbox again starts at the top, although it was closed at its end.
  EXPECT_EQ(TextIn(MailRows()[0], "subject"), mails[0].Title);
  Tap(MailRows()[1]->Child("attachments").Child(0));
  EXPECT_TRUE(Shown("MailPanel/weaponDetail"));
}

class Ranking : public ListTest {
 protected:
  static std::vector<Node*> RankRows() { return Rows("RankPanel/RankContent"); }

  static std::string Entry(const std::string& user, const std::string& name, int weapon, int seconds) {
    // The doubled braces are fmt's way to write single ones. Card 9999 comes before card 1 so that
    // a test can see the first skipped and the second shown.
    return fmt::format(
        R"({{"userId":"{}","nickName":"{}","weaponTypeId":{},"duration":{},"cards":[{{"id":9999,"count":1}},{{"id":1,"count":4}}]}})",
        user, name, weapon, seconds);
  }

  void Open(int entries, int own_index) {
    std::string list;
    for (int i = 0; i < entries; ++i) {
      // Times fall by one second for each place, from 754. An own_index that is not below entries
      // gives a list without the player.
      list += (i > 0 ? "," : "") +
              Entry(i == own_index ? SDKData::UserId : "other", fmt::format("p{}", i), kCannon, 754 - i);
    }
    // The reply is replaced before the tap, because the panel asks for the list when it opens.
    server().Inject(ReplyFault::Replace("/api/Rank/GetTianTi", "[" + list + "]"));
    Tap("InitPanel/btnRank");
  }
};

TEST_F(Ranking, LabelsTheOwnPlace) {
  EnterLobby();
  Open(0, 0);
  EXPECT_THAT(RankRows(), testing::IsEmpty());
  EXPECT_FALSE(Shown("RankPanel/RankName"));
  // A player who is not in the list gets the same label as one beyond place 99.
  EXPECT_EQ(TextOf("RankPanel/myitemRankNum"), "99+");
  Tap("RankPanel/myitemdatabtn");
  EXPECT_TRUE(Shown("RankPanel/noRun"));
  Tap("RankPanel/runClose");

  // Indexes count from 0: index 2 is third and has a medal, index 20 is place 21, and index 99 is
  // place 100, the first to read "99+".
  const std::pair<int, std::string> places[] = {{2, "medal"}, {3, "4th"}, {20, "21th"}, {98, "99th"}, {99, "99+"}};
  for (const auto& [index, label] : places) {
    Tap("RankPanel/BackBtn");
    Open(100, index);
    EXPECT_EQ(Shown("RankPanel/myitemicon") ? "medal" : TextOf("RankPanel/myitemRankNum"), label);
  }
  // The leader's time and not the player's: 754 s is 12:34, while the player's entry at index 99
  // has 655 s.
  EXPECT_EQ(TextOf("RankPanel/RankValue"), "12:34");
}

TEST_F(Ranking, EndsAtItsLastRowAfterEveryPassAndSurvivesAShorterList) {
  EnterLobby();
  Open(30, 0);
  for (int pass = 0; pass < 3; ++pass) {
    Swipe("RankPanel/ranks", -8);
    EXPECT_EQ(TextIn(RankRows().front(), "player"), "p0");
    Swipe("RankPanel/ranks", 8);
    EXPECT_EQ(TextIn(RankRows().back(), "place"), "30th");
    // The height must stay at 30 rows of 170 after each pass. If it grew as rows were used again,
    // the list would scroll past its end.
    EXPECT_FLOAT_EQ(Get("RankPanel/RankContent").Get<UiRect>().Height(), 30 * 170);
  }
  Tap("RankPanel/BackBtn");
  // The list was left scrolled to its end, so rows for places that no longer exist must be
  // switched off.
  Open(2, 0);
  Run(1);
  EXPECT_EQ(RankRows().size(), 2U);
}

TEST_F(Ranking, ShowsTheOwnRunAndTrustsNothingInAnothers) {
  EnterLobby();
  const std::string name = "<color=#ff0000>x</color>";
  const std::string mine = Entry(SDKData::UserId, "me", kCannon, 61);
  server().Inject(
      ReplyFault::Replace("/api/Rank/GetTianTi", "[" + Entry("other", name, kUnknownItem, 99) + "," + mine + "]"));
  Tap("InitPanel/btnRank");
  Tap("RankPanel/rank1/details");
  EXPECT_FALSE(Shown("RankPanel/runWeapon"));
  for (const char* path : {"RankPanel/RankName", "RankPanel/rank1/player", "RankPanel/runPlayer"}) {
    auto& text = Get(path).Get<Text>();
    // The width is measured as the panel shows the name and again with markup on, where the tags
    // take no room. If markup had been on from the start, both widths would be equal and the check
    // would fail.
    const float width = text.PreferredWidth();
    text.SetMarkup(true);
    EXPECT_GT(width, text.PreferredWidth()) << path << " must show the tags as they stand.";
  }
  Tap("RankPanel/runClose");

  Tap("RankPanel/rank2/details");
  EXPECT_TRUE(Shown("RankPanel/runWeapon"));
  EXPECT_EQ(TextOf("RankPanel/runTime"), "01:01");
  // Card 9999 has no line, but card 1 keeps its own index in the list.
  EXPECT_FALSE(Shown("RankPanel/runCards/0"));
  EXPECT_EQ(TextOf("RankPanel/runCards/1/row_level"), " X 4");
}

}  // namespace
}  // namespace game
