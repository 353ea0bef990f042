#include "app/application.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_device.h"
#include "engine/core/local_store.h"
#include "engine/net/network.h"
#include "game/data/profile/io_helper.h"
#include "game/lobby/services/osd_core.h"
#include "game/lobby/shop/store_goods.h"

namespace app {
namespace {

using namespace engine;

// The files that the game and its sandbox write whole in the data folder, beside the store, which clears its own.
std::vector<Path> FilesWrittenWhole(const Path& sandbox_folder) {
  std::vector<Path> files = sandbox::KeptFiles(sandbox_folder);
  files.push_back(game::IOHelper::KeyFile());
  files.push_back(game::OSDCore::FileName());
  return files;
}

}  // namespace

Application::Application(Options options) : engine_(options.seed) {
  game::Settings& settings = game::Settings::Current() = std::move(options.settings);
  // The store holds the data folder for this game alone, before anything else in it is read or written.
  LocalStore::Open(options.data_dir);
  const Path sandbox_folder = options.data_dir / "sandbox";
  // A start that a kill stopped between writing one of them and its rename left its temporary, which no later write
  // takes up. Under the hold, no other game is writing one.
  for (const Path& file : FilesWrittenWhole(sandbox_folder)) RemoveStoppedWrites(file);
  // A download that a kill stopped leaves the same in the cache, which holds nothing but files that downloads wrote,
  // of whichever catalogue listed them then. It clears them itself only after a whole download, which the next start
  // may not need.
  const Path cache = options.data_dir / "asset_cache";
  RemoveStoppedWritesIn(cache);
  AssetStore::Open(PackageFolder(), settings.update.local_build ? Path() : cache);
  if (options.window) {
    window_ = std::make_unique<Window>(*options.window);
    if (!options.window->offscreen) AudioDevice::Open();
  }

  // The stand-ins for the two SDKs are always needed, the sandbox's server only when no other is named.
  sandbox_ = std::make_unique<sandbox::Sandbox>(sandbox::SandboxOptions{.data_dir = sandbox_folder,
                                                                        .run_server = settings.HasEmptyAddress(),
                                                                        .game_server = settings.server.production_url,
                                                                        .lock_step = options.lock_step});
  sandbox_->channel().shown_product = [](std::string_view product) -> std::optional<sandbox::ChannelSdk::ShownProduct> {
    std::optional<game::ShownProduct> shown = game::ProductAsShown(product);
    if (!shown) return std::nullopt;
    return sandbox::ChannelSdk::ShownProduct{std::move(shown->name), std::move(shown->description),
                                             std::move(shown->price)};
  };
  if (settings.HasEmptyAddress()) settings.FillEmptyAddresses(sandbox_->server().Address());
  Network::SetServerAddress(settings.server.production_url);
}

Application::~Application() { AudioDevice::Close(); }

}  // namespace app
