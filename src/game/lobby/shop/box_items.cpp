/*
 * Sets up the supply-box cards of the shop and connects their buttons to the opening show and the
 * contents panel. Init walks the list from Cards(), binds each card's parts and fills its texts;
 * paid cards also get prices, a guarantee line and the two draw buttons. Cards without a price are
 * opened through the operations that ShopItem4 registers. BindParts and MissingParts use the same
 * part lists, so setup and content check look for the same names and types.
 */
#include "game/lobby/shop/box_items.h"

#include "engine/core/type_name.h"
#include "engine/scene/fields.h"
#include "engine/ui/widgets.h"
#include "game/data/profile/user_data.h"
#include "game/data/tables/shop_tables.h"
#include "game/data/tables/weapon_tables.h"
#include "game/framework/game_sound.h"
#include "game/lobby/progression/weapon_data_panel.h"
#include "game/lobby/progression/widget_helpers.h"
#include "game/lobby/shop/box_opener.h"
#include "game/lobby/shop/shop_all_ad_panel.h"
#include "game/online/report_names.h"

namespace game {
namespace {

constexpr int kContentsText = 885;
constexpr int kVideoContentsText = 886;
constexpr int kGuaranteeText = 887;

// Positions in the weapon table.
constexpr int kFireWeapon = 8;
constexpr int kIceWeapon = 22;

std::string Golden(std::string_view text) { return fmt::format("<color=#ffd800>{}</color>", text); }

// The box that a card shows, which the show then opens.
const Sprite* PictureOf(Node& card) {
  const Image* picture = BoxSection::FindPicture(card);
  // A missing picture is logged and gives null instead of stopping the click here.
  if (!picture) Log::Error("{} has no picture \"{}\" of its box", card.FullPath(), BoxSection::kPicture);
  return picture ? picture->GetSprite() : nullptr;
}

// A section is set up again with every account, and its buttons must keep one action each.
void SetClick(Button& button, Owner owner, Action action) {
  button.on_click.Clear();
  button.on_click.Add(std::move(owner), std::move(action));
}

}  // namespace

// The parts that a card's code binds. The code reaches them only through these, which name each part and its
// component once, so that the content check looks for just what the code takes.
struct BoxSection::CardParts {
  Text* contents = nullptr;
  Button* preview = nullptr;

  // Passes `part` each name with a reference to its pointer, whose type tells which component to
  // look for.
  template <class Part>
  void Describe(const Part& part) {
    part("contents", contents);
    part("preview", preview);
  }
};

// singlePrice and tenPrice are the amounts on the buttons.
struct BoxSection::PaidCardParts : CardParts {
  Text* singlePrice = nullptr;
  Text* tenPrice = nullptr;
  Text* guarantee = nullptr;
  Button* single = nullptr;
  Button* ten = nullptr;

  template <class Part>
  void Describe(const Part& part) {
    // Leaving this call out would drop `contents` and `preview` from both the binding and the
    // check of paid cards.
    CardParts::Describe(part);
    part("singlePrice", singlePrice);
    part("tenPrice", tenPrice);
    part("guarantee", guarantee);
    part("single", single);
    part("ten", ten);
  }
};

namespace {

// As HudDictionary finds them. Those that the card lacks are added to `missing` and left null.
template <class Parts>
Parts FindParts(Node& card, std::vector<BoxSection::MissingPart>& missing) {
  const HudDictionary nodes(card);
  Parts parts;
  // T is deduced from the pointer, so Text* contents makes Find look for a Text named "contents".
  parts.Describe([&nodes, &missing]<class T>(std::string_view name, T*& part) {
    part = nodes.Find<T>(name);
    if (!part) missing.push_back({name, ShortTypeName(typeid(T))});
  });
  return parts;
}

// A part that the card lacks is a fault, as it is for HudDictionary::Get.
template <class Parts>
Parts BindParts(Node& card) {
  std::vector<BoxSection::MissingPart> missing;
  Parts parts = FindParts<Parts>(card, missing);
  // Reports the first missing part; MissingParts gives the whole list.
  if (!missing.empty()) FailMissingPart("{} has no {} \"{}\"", card.FullPath(), missing[0].component, missing[0].name);
  return parts;
}

}  // namespace

const Image* BoxSection::FindPicture(Node& card) { return HudDictionary(card).Find<Image>(kPicture); }

std::vector<BoxSection::MissingPart> BoxSection::MissingParts(Node& card, bool paid) {
  std::vector<MissingPart> missing;
  if (paid) {
    // The found parts are dropped, as this call is made for the list it fills.
    FindParts<PaidCardParts>(card, missing);
  } else {
    FindParts<CardParts>(card, missing);
  }
  return missing;
}

void BoxSection::Describe(Fields& fields) {
  fields("m_ShopAllAdPanel", m_ShopAllAdPanel);
  fields("m_ShopAdItem", m_ShopAdItem);
}

void BoxSection::Init() {
  for (const Card& card : Cards()) {
    // The node is checked before it is dereferenced below, and the field name tells which
    // reference is unset.
    if (!card.node) FailMissingPart("{} has no card \"{}\"", node().FullPath(), card.field);
    if (card.paid) {
      InitPaidCard(*card.node, *card.box, card.contents_text, card.highlighted);
    } else {
      InitContents(BindParts<CardParts>(*card.node), *card.box, card.contents_text, card.highlighted);
    }
  }
}

void BoxSection::InitContents(const CardParts& parts, const SupplyBox& box, int text, bool highlighted) {
  const std::string gold = std::to_string(box.Contents().GiftGold);
  // The marks go to FillMarks as an ordered list: gold, R, SR, SSR.
  std::vector<std::string> marks = {highlighted ? Golden(gold) : gold, "<color=#54f5ff>R</color>",
                                    "<color=#fd3fff>SR</color>", Golden("SSR")};
  if (highlighted) {
    for (std::string& mark : marks) mark.insert(0, " ");
  }
  // The lambda copies the marks, so it stays valid if it is run again after this method returns.
  ShowText(*parts.contents, text, [marks](const std::string& line) { return FillMarks(line, marks); });
  // `box` is captured by reference and must outlive the button; the cards point at static members
  // of SupplyBox.
  SetClick(*parts.preview, this, [this, &box] { m_ShopAllAdPanel->OnClickShowPanel(box.Contents()); });
}

void BoxSection::InitPaidCard(Node& card, const SupplyBox& box, int text, bool highlighted) {
  const auto parts = BindParts<PaidCardParts>(card);
  InitContents(parts, box, text, highlighted);
  parts.singlePrice->SetText(fmt::format("X{}", StoreRow(box.position).SpendNum));
  // The store keeps the ten-draw price in the row after the single price.
  parts.tenPrice->SetText(fmt::format("X{}", StoreRow(box.position + 1).SpendNum));

  Text& guarantee = *parts.guarantee;
  // The guarantee line owns the callback that writes to it. It runs once now and is passed to both
  // openings to update the count.
  const Callback<> recount(&guarantee, [&guarantee, &box] { RefreshDescribe(guarantee, box); });
  recount();
  const Ref<Node> shown(&card);
  // The picture is read at the click, so the show gets the sprite that the card has then.
  SetClick(*parts.single, this,
           [this, &box, shown, recount] { m_ShopAdItem->OpenSingle(box, PictureOf(*shown), recount); });
  SetClick(*parts.ten, this, [this, &box, shown, recount] { m_ShopAdItem->OpenTen(box, PictureOf(*shown), recount); });
}

void BoxSection::RefreshDescribe(Text& line, const SupplyBox& box) {
  // With SSRtimes at 50 and 12 drawn, the line says 38.
  const int draws_left = box.Contents().SSRtimes - box.Drawn();
  ShowText(line, kGuaranteeText, [draws_left](const std::string& pattern) {
    return FillMarks(pattern, {" " + Golden(std::to_string(draws_left))}, " " + Golden("SSR"));
  });
}

void ShopItem3::Describe(Fields& fields) {
  BoxSection::Describe(fields);
  fields("card", card_);
  fields("m_WeaponDataPanel", m_WeaponDataPanel);
  fields.Operation("OnClick3LeftBtn", [this] { ShowFeatured(kFireWeapon); });
  fields.Operation("OnClick3RightBtn", [this] { ShowFeatured(kIceWeapon); });
}

std::vector<BoxSection::Card> ShopItem3::Cards() const {
  return {{"card", card_.Get(), &SupplyBox::kFireIce, true, kContentsText, true}};
}

void ShopItem3::ShowFeatured(int position) const {
  GameSound::SystemButton();
  // `position` indexes the list and is not a weapon id, so reordering the table changes which
  // weapon is featured.
  m_WeaponDataPanel->RefreshProperty(At(WeaponTable::list, position).WeaponUID, true);
}

void ShopItem4::Describe(Fields& fields) {
  BoxSection::Describe(fields);
  fields("s_video_card", s_video_card_);
  fields("a_video_card", a_video_card_);
  fields("a_card", a_card_);
  fields("s_card", s_card_);
  fields.Operation("OnClickBox4", [this] { OnClickBox4(); });
  fields.Operation("OnClickBox4_1", [this] { OnClickBox4_1(); });
}

std::vector<BoxSection::Card> ShopItem4::Cards() const {
  // Each class has two cards: one opened for a video, where Init binds just the contents and the
  // preview, and a paid one. The names must match those in Describe, since Init cites them in its
  // error.
  return {{"s_video_card", s_video_card_.Get(), &SupplyBox::kSClass, false, kVideoContentsText, false},
          {"a_video_card", a_video_card_.Get(), &SupplyBox::kAClass, false, kContentsText, false},
          {"a_card", a_card_.Get(), &SupplyBox::kAClass, true, kContentsText, false},
          {"s_card", s_card_.Get(), &SupplyBox::kSClass, true, kContentsText, false}};
}

void ShopItem4::OnClickBox4() const {
  m_ShopAdItem->OpenForVideo(VideoGoods::kSClassBox, PictureOf(*s_video_card_), GetResMethod::adS_ClassSuply);
}

void ShopItem4::OnClickBox4_1() const {
  m_ShopAdItem->OpenForVideo(VideoGoods::kAClassBox, PictureOf(*a_video_card_), GetResMethod::adA_ClassSuply);
}

}  // namespace game
