// The JSON forms of the sandbox server's records.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/json.h"
#include "sandbox/server/message.h"
#include "sandbox/server/records.h"

namespace sandbox {

// Gives what `read` makes of the JSON text, and refuses the request when either finds it malformed.
template <class Read>
auto ReadOrRefuse(const std::string& text, const Read& read) {
  try {
    return read(engine::Json::Parse(text));
  } catch (const engine::Fault&) {
    throw Refusal(status::kBadRequest, "malformed JSON");
  }
}

Item ItemFrom(const engine::Json& json);
std::vector<Item> ItemsFrom(const engine::Json& json);
engine::Json ItemJson(const Item& item);

std::vector<Gift> GiftsFrom(const engine::Json& json);
engine::Json GiftsJson(const std::vector<Gift>& gifts);
std::string MailContent(const Mail& mail);

inline Reply JsonReply(const engine::Json& json) {
  return {.body = json.Dump(), .content_type = "application/json; charset=utf-8"};
}

}  // namespace sandbox
