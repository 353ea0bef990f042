// Reading what the game server sends. Every value is taken over through its text form.
#pragma once

#include "engine/core/json.h"
#include "game/common.h"

namespace game {

// The server sent something that cannot be read. That ends the handling of one message, and is no error of the game's.
class BadReply : public Fault {
 public:
  using Fault::Fault;
};

// Runs `read`. A BadReply in it is logged as a warning about `what`.
void ReadReply(std::string_view what, const Action& read);

// Whatever is missing, null or of the wrong shape throws BadReply.
class ReplyValue {
 public:
  explicit ReplyValue(Json json, std::string name = "the reply") : json_(std::move(json)), name_(std::move(name)) {}
  static ReplyValue Parse(std::string_view text);

  ReplyValue operator[](std::string_view member) const;
  ReplyValue operator[](int position) const;
  std::vector<ReplyValue> Items() const;

  // A boolean reads "True" or "False", and a number keeps all its digits.
  std::string Text() const;
  int Int() const;
  // For a string that itself holds JSON.
  ReplyValue Embedded() const { return Parse(Text()); }
  // A type id, as the identifier under which the tables know the item.
  std::string ItemId() const;
  // Compact, whatever the value holds: for the log.
  std::string Dump() const { return json_.Dump(); }

 private:
  [[noreturn]] void Reject(std::string_view problem) const;

  Json json_;
  std::string name_;
};

}  // namespace game
