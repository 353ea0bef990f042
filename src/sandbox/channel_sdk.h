// The stand-in for the channel SDK: two local accounts, and a pay sheet on which nothing is charged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/platform/host_bridge.h"
#include "engine/scene/node.h"

namespace sandbox {

class ChannelSdk : public engine::HostActivity {
 public:
  struct RecordedCall {
    std::string method;
    std::vector<engine::HostValue> arguments;
  };

  // Payments go to the game server at `server_address`.
  ChannelSdk(const engine::Path& data_dir, std::string server_address);
  // Where it keeps its accounts, written whole.
  static engine::Path FileIn(const engine::Path& data_dir) { return data_dir / "channel.json"; }

  engine::HostValue Call(std::string_view method, const std::vector<engine::HostValue>& arguments) override;

  // The channel token of the current local account.
  const std::string& Token() const { return tokens_.at(current_); }

  // What the game's store shows of a product, in the player's language.
  struct ShownProduct {
    std::string name;
    std::string description;  // May be empty.
    std::string price;
  };
  // How the store shows a product, by its code, so that the sheet shows and asks the same. None for a product that
  // the store does not show: the sheet then shows what the order names.
  std::function<std::optional<ShownProduct>(std::string_view product)> shown_product;

  // For tests.
  bool ready = true;
  std::optional<std::string> next_login_result;  // "cancel" or "fail", in place of the next login.
  bool record_calls = false;
  std::vector<RecordedCall> calls;

 private:
  bool Load();
  void Save() const;
  void LogIn();
  void ShowPaySheet(const std::vector<engine::HostValue>& arguments);
  void Pay(std::string order);
  void Cancel();

  engine::Path file_;
  std::string server_address_;
  std::vector<std::string> tokens_;
  size_t current_ = 0;
  engine::Ref<engine::Node> sheet_;
};

}  // namespace sandbox
