// Local stand-ins for all the outside parties, so that the game runs with no account, no money and no network.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "sandbox/ad_sdk.h"
#include "sandbox/channel_sdk.h"
#include "sandbox/server/server.h"

namespace sandbox {

struct SandboxOptions {
  engine::Path data_dir;
  bool run_server = true;
  // Where the channel reports payments. When empty, that is the sandbox's own server.
  std::string game_server;
  // For tests and playtests: the network runs in lock-step with the server, and requests and SDK calls are recorded.
  bool lock_step = false;
};

// Installs its channel SDK and ad SDK in the engine. Make it after AssetStore::Open: its server reads the tables.
class Sandbox {
 public:
  explicit Sandbox(const SandboxOptions& options);
  ~Sandbox();

  // A fault when it runs no server of its own.
  Server& server();
  ChannelSdk& channel() { return channel_; }
  AdSdk& ads() { return ads_; }
  // The server's account for the channel's current local account. It is created if need be.
  AccountId CurrentAccount() { return server().AccountOf(channel_.Token()); }

 private:
  std::unique_ptr<Server> server_;
  ChannelSdk channel_;
  AdSdk ads_;
};

// A table, from the package itself: the game may not have downloaded it yet.
std::string PackagedText(const std::string& key);
// A server over the package that AssetStore has open.
ServerOptions PackagedServerOptions(const engine::Path& data_dir);

// The files that a sandbox keeps in its data folder, each written whole as WriteFileSafely does.
std::vector<engine::Path> KeptFiles(const engine::Path& data_dir);

}  // namespace sandbox
