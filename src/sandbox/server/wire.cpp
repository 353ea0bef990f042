/*
 * Converts items and gifts to and from JSON and writes mail as JSON text, with every list in its
 * given order. A field that is missing or no integer throws an engine::Fault, which ReadOrRefuse
 * turns into a refused request.
 */
#include "sandbox/server/wire.h"

namespace sandbox {

using engine::Json;

Item ItemFrom(const Json& json) {
  return {json["typeId"].Int(), json["level"].Int(), json["quality"].Int(), json["count"].Int(), json["exp"].Int()};
}

std::vector<Item> ItemsFrom(const Json& json) {
  std::vector<Item> items;
  for (const Json& item : json.Items()) items.push_back(ItemFrom(item));
  return items;
}

Json ItemJson(const Item& item) {
  return Json::Object({{"typeId", item.type_id},
                       {"level", item.level},
                       {"quality", item.quality},
                       {"count", item.count},
                       {"exp", item.exp}});
}

// Gift names are capitalised and item names are not, so neither form reads as the other.
std::vector<Gift> GiftsFrom(const Json& json) {
  std::vector<Gift> gifts;
  for (const Json& gift : json.Items()) gifts.push_back({gift["TypeId"].Int(), gift["Count"].Int()});
  return gifts;
}

Json GiftsJson(const std::vector<Gift>& gifts) {
  Json json = Json::Array();
  for (const Gift& gift : gifts) json.Push(Json::Object({{"TypeId", gift.type_id}, {"Count", gift.count}}));
  return json;
}

// Mail without gifts still carries MailItems, as an empty list.
std::string MailContent(const Mail& mail) {
  return Json::Object({{"Title", mail.title}, {"Content", mail.text}, {"MailItems", GiftsJson(mail.gifts)}}).Dump();
}

}  // namespace sandbox
