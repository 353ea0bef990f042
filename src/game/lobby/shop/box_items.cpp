#include "game/lobby/shop/box_items.h"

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
  if (!picture) Log::Error("{} has no picture \"{}\" of its box", card.FullPath(), BoxSection::kPicture);
  return picture ? picture->GetSprite() : nullptr;
}

// A section is set up again with every account, and its buttons must keep one action each.
void SetClick(Button& button, Owner owner, Action action) {
  button.on_click.Clear();
  button.on_click.Add(std::move(owner), std::move(action));
}

}  // namespace

const Image* BoxSection::FindPicture(Node& card) { return HudDictionary(card).Find<Image>(kPicture); }

void BoxSection::Describe(Fields& fields) {
  fields("m_ShopAllAdPanel", m_ShopAllAdPanel);
  fields("m_ShopAdItem", m_ShopAdItem);
}

void BoxSection::InitContents(const HudDictionary& card, const SupplyBox& box, int text, bool highlighted) {
  const std::string gold = std::to_string(box.Contents().GiftGold);
  std::vector<std::string> marks = {highlighted ? Golden(gold) : gold, "<color=#54f5ff>R</color>",
                                    "<color=#fd3fff>SR</color>", Golden("SSR")};
  if (highlighted) {
    for (std::string& mark : marks) mark.insert(0, " ");
  }
  ShowText(card.Get<Text>("contents"), text, [marks](const std::string& line) { return FillMarks(line, marks); });
  SetClick(card.Get<Button>("preview"), this, [this, &box] { m_ShopAllAdPanel->OnClickShowPanel(box.Contents()); });
}

void BoxSection::InitPaidCard(Node& card, const SupplyBox& box, bool highlighted) {
  const HudDictionary parts(card);
  InitContents(parts, box, kContentsText, highlighted);
  parts.Get<Text>("singlePrice").SetText(fmt::format("X{}", StoreRow(box.position).SpendNum));
  parts.Get<Text>("tenPrice").SetText(fmt::format("X{}", StoreRow(box.position + 1).SpendNum));

  Text& guarantee = parts.Get<Text>("guarantee");
  const Callback<> recount(&guarantee, [&guarantee, &box] { RefreshDescribe(guarantee, box); });
  recount();
  const Ref<Node> shown(&card);
  SetClick(parts.Get<Button>("single"), this,
           [this, &box, shown, recount] { m_ShopAdItem->OpenSingle(box, PictureOf(*shown), recount); });
  SetClick(parts.Get<Button>("ten"), this,
           [this, &box, shown, recount] { m_ShopAdItem->OpenTen(box, PictureOf(*shown), recount); });
}

void BoxSection::RefreshDescribe(Text& line, const SupplyBox& box) {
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

std::vector<Node*> ShopItem3::Cards() const { return {card_.Get()}; }

void ShopItem3::Init() { InitPaidCard(*card_, SupplyBox::kFireIce, true); }

void ShopItem3::ShowFeatured(int position) const {
  GameSound::SystemButton();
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

std::vector<Node*> ShopItem4::Cards() const {
  return {s_video_card_.Get(), a_video_card_.Get(), a_card_.Get(), s_card_.Get()};
}

void ShopItem4::Init() {
  InitContents(HudDictionary(*s_video_card_), SupplyBox::kSClass, kVideoContentsText, false);
  InitContents(HudDictionary(*a_video_card_), SupplyBox::kAClass, kContentsText, false);
  InitPaidCard(*a_card_, SupplyBox::kAClass, false);
  InitPaidCard(*s_card_, SupplyBox::kSClass, false);
}

void ShopItem4::OnClickBox4() const {
  m_ShopAdItem->OpenForVideo(VideoGoods::kSClassBox, PictureOf(*s_video_card_), GetResMethod::adS_ClassSuply);
}

void ShopItem4::OnClickBox4_1() const {
  m_ShopAdItem->OpenForVideo(VideoGoods::kAClassBox, PictureOf(*a_video_card_), GetResMethod::adA_ClassSuply);
}

}  // namespace game
