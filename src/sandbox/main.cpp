// quelvane-sandbox: the sandbox's server alone.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/assets/asset_store.h"
#include "engine/core/fault.h"
#include "engine/platform/command_line.h"
#include "sandbox/sandbox.h"

namespace {

// Runs until SIGINT or SIGTERM arrives, then returns normally, so that the server is destroyed in
// the usual way.
void Serve(std::uint16_t port, const engine::Path& data_dir) {
  // Blocked before the server's thread exists, so that only the wait below takes them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // A new thread inherits the mask of the thread that creates it.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  // Has to come before PackagedServerOptions, which reads the tables through the open catalogue.
  engine::AssetStore::Open(engine::PackageFolder());
  sandbox::ServerOptions options = sandbox::PackagedServerOptions(data_dir);
  options.port = port;
  const sandbox::Server server(options);
  // With port 0 the real port is known only once the server exists, so the address is taken from
  // it.
  fmt::print("Serving at {}\n", server.Address());
  // Output to a pipe is buffered, and a program waiting for the address would not see it while
  // this one sleeps in sigwait.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine app(
      "A local stand-in for Quelvane's game server, hub and update server. It listens on loopback only.");
  std::uint16_t port = 0;
  std::string data_dir;
  app.add_option("--port", port, "The port to listen on; 0 takes any free one")->required();
  app.add_option("--data-dir", data_dir, "The folder that holds the accounts")
      ->required()
      ->check(engine::kNamesAFolder);
  return app.Run(argc, argv, [&] {
    Serve(port, data_dir);
    return 0;
  });
}
