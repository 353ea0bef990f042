/*
 * Turns reply text into values that are checked as they are read, and throws BadReply for whatever
 * does not fit. Each step into a list or an object names the value it returns, so that the logged
 * fault tells which one was wrong.
 */
#include "game/online/reply_value.h"

#include "game/data/profile/load_data_control.h"

namespace game {

void ReadReply(std::string_view what, const Action& read) {
  try {
    // Only BadReply is caught here, and whatever `read` did before it stays done.
    read();
  } catch (const BadReply& fault) {
    Log::Warning("Unreadable {}: {}", what, fault.what());
  }
}

ReplyValue ReplyValue::Parse(std::string_view text) {
  const auto json = Json::TryParse(text);
  if (!json) throw BadReply("not JSON");
  return ReplyValue(*json);
}

ReplyValue ReplyValue::operator[](std::string_view member) const {
  const auto found = json_.Find(member);
  if (!found) Reject(fmt::format("has no \"{}\"", member));
  return ReplyValue(*found, fmt::format("\"{}\"", member));
}

ReplyValue ReplyValue::operator[](int position) const {
  if (!json_.IsArray() || position >= json_.Size()) Reject(fmt::format("has no entry {}", position));
  return ReplyValue(json_[position], "an entry of " + name_);
}

std::vector<ReplyValue> ReplyValue::Items() const {
  if (!json_.IsArray()) Reject("is not a list");
  std::vector<ReplyValue> items;
  // Entries of the member "list" are all named: an entry of "list".
  for (const Json& item : json_.Items()) items.emplace_back(item, "an entry of " + name_);
  return items;
}

std::string ReplyValue::Text() const {
  if (json_.IsString()) return json_.String();
  if (json_.IsBool()) return json_.Bool() ? "True" : "False";
  if (!json_.IsNumber()) Reject("is not a plain value");
  return json_.Dump();
}

// Goes through Text(), so both 12 and "12" read as 12, while true becomes "True" and is rejected.
int ReplyValue::Int() const {
  const auto number = TryParseInt(Text());
  if (!number) Reject("is not a 32-bit integer");
  return *number;
}

std::string ReplyValue::ItemId() const { return LoadDataControl::FromTypeId(Int()); }

void ReplyValue::Reject(std::string_view problem) const { throw BadReply(fmt::format("{} {}", name_, problem)); }

}  // namespace game
