/*
 * Joins the local server, the channel SDK and the ad SDK, and installs the two SDKs in the engine.
 * It also reads the server's tables straight from the open package.
 */
#include "sandbox/sandbox.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/net/network.h"

namespace sandbox {
namespace {

using engine::AssetStore;

std::unique_ptr<Server> StartServer(const SandboxOptions& options) {
  // Without a server, server() faults, so the options must then name a game_server and leave
  // lock_step off.
  if (!options.run_server) return nullptr;
  ServerOptions server_options = PackagedServerOptions(options.data_dir);
  server_options.record_requests = options.lock_step;
  return std::make_unique<Server>(server_options);
}

}  // namespace

std::string PackagedText(const std::string& key) {
  const auto& entry = engine::Require(AssetStore::CurrentCatalogue().Find(engine::TextAsset::kKind, key), "the table");
  // An entry with no group lies in the shipped folder, any other in the update folder.
  const auto folder = entry.group.empty() ? AssetStore::kShippedFolder : AssetStore::kUpdateFolder;
  return engine::ReadFile(AssetStore::Package() / folder / entry.file);
}

ServerOptions PackagedServerOptions(const engine::Path& data_dir) {
  return {.data_dir = data_dir,
          .update_dir = AssetStore::Package() / AssetStore::kUpdateFolder,
          .tables = Tables::Read(PackagedText)};
}

std::vector<engine::Path> KeptFiles(const engine::Path& data_dir) {
  return {ChannelSdk::FileIn(data_dir), AccountsFile(data_dir)};
}

// channel_ may ask server_ for its address, so server_ must stay declared before it.
Sandbox::Sandbox(const SandboxOptions& options)
    : server_(StartServer(options)),
      channel_(options.data_dir, options.game_server.empty() ? server().Address() : options.game_server) {
  engine::HostBridge::Install(channel_);
  engine::AdService::Install(ads_);
  channel_.record_calls = options.lock_step;
  if (options.lock_step) engine::Network::SetLockStep(&server().Peer());
}

// The body runs before the members are destroyed, so the network lets go of the server's peer
// while it still exists.
Sandbox::~Sandbox() { engine::Network::SetLockStep(nullptr); }

Server& Sandbox::server() { return engine::Require(server_, "the sandbox's own server"); }

}  // namespace sandbox
