#include "engine/assets/asset_store.h"

#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <thread>

#include "engine/core/cipher.h"
#include "engine/net/http.h"
#include "engine/platform/engine.h"
#include "support/loopback_port.h"

namespace engine {
namespace {

// An update server on loopback: it serves its files, one request a connection, and counts the requests.
class UpdateServer {
 public:
  explicit UpdateServer(std::map<std::string, std::string> files) : files_(std::move(files)) {}

  std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_.number()); }
  int requests() const { return requests_; }

 private:
  void Serve(int connection) {
    std::string request(4096, '\0');
    if (read(connection, request.data(), request.size()) <= 0) return;
    ++requests_;
    // "GET /NAME HTTP/1.1"
    const size_t start = request.find('/') + 1;
    const auto file = files_.find(request.substr(start, request.find(' ', start) - start));
    const std::string reply = file == files_.end()
                                  ? "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                                  : fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                                file->second.size(), file->second);
    EXPECT_EQ(write(connection, reply.data(), reply.size()), std::ssize(reply));
  }

  const std::map<std::string, std::string> files_;
  std::atomic<int> requests_ = 0;
  // Last, so that it serves only while the rest is there.
  Port port_{[this](int connection) { Serve(connection); }};
};

// The frame clock stands still, so that no time-out comes between.
void Settle() {
  for (int frame = 0; frame < 20000 && Http::InFlight() > 0; ++frame) {
    Engine::Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (int frame = 0; frame < 3; ++frame) Engine::Step(0);
}

template <class T>
T Await(const Pending<T>& pending) {
  while (!pending.Done()) Settle();
  return pending.Value();
}

TEST(AssetStore, WhatWasAskedForByAnOwnerThatHasGoneChangesNothing) {
  constexpr int kFiles = 12;
  const Engine engine;
  const TemporaryFolder package;
  const TemporaryFolder cache;
  Catalogue shipped;
  Catalogue published;
  std::map<std::string, std::string> served;
  for (int i = 0; i < kFiles; ++i) {
    const std::string file = fmt::format("file{}.txt", i);
    const std::string bytes = fmt::format("the bytes of file {}", i);
    const CatalogueEntry entry{"texts", file, file, std::ssize(bytes), Sha256(bytes), "extra"};
    shipped.Add(entry);
    published.Add(entry);
    served[file] = bytes;
  }
  published.Add({"texts", "new", "new.txt", 3, Sha256("new"), ""});
  served["new.txt"] = "new";
  served[std::string(Catalogue::kFileName)] = published.Text();
  WriteFile(package.path() / Catalogue::kFileName, shipped.Text());
  const UpdateServer server(served);
  AssetStore::Open(package.path(), cache.path());
  AssetStore::SetRemoteFolder(server.Address());

  Scope road;
  const Pending<bool> update = AssetStore::UpdateCatalogue(road);
  const Pending<bool> download = AssetStore::Download(road, "extra");
  // The catalogue's request leaves in this frame; the download asks for its first files, which leave in the next.
  Engine::Step(0);
  road.Cancel();
  Settle();
  EXPECT_FALSE(update.Done());
  EXPECT_FALSE(download.Done());
  EXPECT_EQ(AssetStore::CurrentCatalogue().Text(), shipped.Text());
  EXPECT_TRUE(std::filesystem::is_empty(cache.path())) << "a file was written";
  EXPECT_EQ(server.requests(), 1) << "files were asked for after the owner had gone";

  // The store is as it was, and a later road finds it so.
  Scope next;
  EXPECT_TRUE(Await(AssetStore::UpdateCatalogue(next)));
  EXPECT_EQ(AssetStore::CurrentCatalogue().Text(), published.Text());
  EXPECT_TRUE(Await(AssetStore::Download(next, "extra")));
  EXPECT_EQ(AssetStore::DownloadSize("extra"), 0);
}

}  // namespace
}  // namespace engine
