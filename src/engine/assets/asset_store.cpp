/*
 * Finds the bytes of a catalogued file in the cache or the package, and fills the cache over HTTP.
 * One static State holds the folders, the catalogue in use and the scope of the requests, so Open
 * has to come before reads and downloads, and SetRemoteFolder before a fetch. Download works from
 * whichever catalogue is in use, so newer files come only after UpdateCatalogue. Bytes from the
 * cache or a download count only when size and hash match their entry; packaged files are read as
 * they are.
 */
#include "engine/assets/asset_store.h"

#include <memory>
#include <set>

#include "engine/core/cipher.h"
#include "engine/core/inbox.h"
#include "engine/core/log.h"
#include "engine/net/http.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
  Path package;
  Path cache;
  Catalogue catalogue;
  std::string catalogue_hash;
  std::string remote_folder;
  AssetStore::LocationHook hook;
  Scope requests;
} store;

// Parse comes first, so text that it refuses leaves the old catalogue and its hash together. The
// hash is of the raw text, so a difference in spacing alone counts as an update in CheckCatalogue.
void UseCatalogue(const std::string& text) {
  store.catalogue = Catalogue::Parse(text);
  store.catalogue_hash = Sha256(text);
}

bool Fits(const CatalogueEntry& entry, std::string_view bytes) {
  return std::ssize(bytes) == entry.size && Sha256(bytes) == entry.sha256;
}

// Where the file is if it needs no download.
Path PackagedPath(const CatalogueEntry& entry) {
  // Only without a cache is a grouped file looked for in the update folder. With one, its path is
  // in the shipped folder, and a copy there spares the download.
  const bool serves_itself = store.cache.empty() && !entry.group.empty();
  return store.package / (serves_itself ? AssetStore::kUpdateFolder : AssetStore::kShippedFolder) / entry.file;
}

// A cached file that was cut short or altered reads as absent, so Missing lists it again and the
// next download replaces it.
std::optional<std::string> ReadCached(const CatalogueEntry& entry) {
  auto bytes = store.cache.empty() ? std::nullopt : TryReadFile(store.cache / entry.file);
  return bytes && Fits(entry, *bytes) ? bytes : std::nullopt;
}

// A newer catalogue may replace files that were shipped; they come with any group.
std::vector<CatalogueEntry> Missing(std::string_view group) {
  std::vector<CatalogueEntry> missing;
  for (const auto& [name, entry] : store.catalogue.entries()) {
    if (entry.group != group && !entry.group.empty()) continue;
    // The packaged file only has to exist, while a cached one is read and hashed on each call, so
    // asking for the size of a large group costs time.
    if (!fs::exists(PackagedPath(entry)) && !ReadCached(entry)) missing.push_back(entry);
  }
  return missing;
}

int64_t TotalSize(const std::vector<CatalogueEntry>& entries) {
  int64_t total = 0;
  for (const CatalogueEntry& entry : entries) total += entry.size;
  return total;
}

// Keeps the files of every group in the catalogue, not just of the one that was downloaded. With
// no cache the empty path cannot be opened, and the loop does nothing.
void DropUnlistedFiles() {
  std::set<std::string> listed;
  for (const auto& [name, entry] : store.catalogue.entries()) listed.insert(entry.file);
  std::error_code ignored;
  for (const fs::directory_entry& file : fs::directory_iterator(store.cache, ignored)) {
    if (!listed.contains(file.path().filename())) fs::remove(file, ignored);
  }
}

// Hands the file to `use`, which may throw, and then tells `done` whether all went well. Neither runs once `owner`
// has gone.
void Fetch(const Owner& owner, const std::string& file, int64_t size,
           const std::function<void(const std::string&)>& use, const std::function<void(bool)>& done) {
  HttpRequest request{.url = store.remote_folder + "/" + file, .patient = true, .owner = owner};
  // The limit is only ever raised: a large file gets room for its listed size, and the 0 passed
  // for the catalogue keeps the default.
  request.max_reply_bytes = std::max(request.max_reply_bytes, static_cast<size_t>(size));
  Http::Send(request).Then(store.requests, [=](const HttpReply& reply) {
    if (!owner.Alive()) return;
    try {
      if (!reply.Ok()) Fail("status {} {}", reply.status, reply.error);
      use(reply.body);
    } catch (const Fault& fault) {
      Log::Warning("cannot fetch {}: {}", file, fault.what());
      return done(false);
    }
    // Outside the try, so that a fault from `done` is neither logged as a failed fetch nor
    // answered by a second call of `done`.
    done(true);
  });
}

// Fetches a few files at a time. After a failure it waits for those under way, and asks for no more.
class GroupDownload : public std::enable_shared_from_this<GroupDownload> {
 public:
  GroupDownload(Owner owner, std::vector<CatalogueEntry> files, Pending<bool> result)
      : owner_(std::move(owner)),
        waiting_(std::move(files)),
        total_bytes_(TotalSize(waiting_)),
        result_(std::move(result)) {}

  // Runs once to start and again after each reply. With 20 files, the first call asks for 8 and
  // each success for one more; the reply that leaves nothing waiting or under way resolves the
  // result. An empty list resolves to true in the first call.
  void Advance() {
    constexpr int kAtOnce = 8;
    if (!owner_.Alive()) return;
    for (; ok_ && under_way_ < kAtOnce && !waiting_.empty(); waiting_.pop_back()) Request(waiting_.back());
    if (under_way_ > 0) return;
    // After a failure nothing is removed, and the files that did arrive stay, so a second try asks
    // only for the rest.
    if (ok_) DropUnlistedFiles();
    result_.Resolve(ok_);
  }

 private:
  void Request(const CatalogueEntry& entry) {
    ++under_way_;
    // Copies the entry, because Advance pops it from waiting_ before the reply comes.
    const auto keep = [entry](const std::string& bytes) {
      if (!Fits(entry, bytes)) Fail("its hash does not fit");
      WriteFile(store.cache / entry.file, bytes);
    };
    // Holding `self` keeps the download alive between replies; nothing else needs to own it.
    Fetch(owner_, entry.file, entry.size, keep, [self = shared_from_this(), size = entry.size](bool ok) {
      --self->under_way_;
      self->ok_ = self->ok_ && ok;
      if (ok) self->AddProgress(size);
      self->Advance();
    });
  }

  void AddProgress(int64_t bytes) {
    fetched_bytes_ += bytes;
    // The floor of 1 avoids dividing zero by zero when the files are all empty. With 300 of 1200
    // bytes fetched, progress is 0.25.
    result_.SetProgress(static_cast<float>(fetched_bytes_) / static_cast<float>(std::max<int64_t>(total_bytes_, 1)));
  }

  Owner owner_;
  std::vector<CatalogueEntry> waiting_;
  int64_t total_bytes_;
  Pending<bool> result_;
  int64_t fetched_bytes_ = 0;
  int under_way_ = 0;
  bool ok_ = true;
};

}  // namespace

// The folders change only once the catalogue has parsed. UpdateCatalogue keeps its text in memory
// alone, so each Open goes back to the package's list.
void AssetStore::Open(const Path& package, const Path& cache) {
  const Path file = package / Catalogue::kFileName;
  const std::string text = ReadFile(file);
  try {
    UseCatalogue(text);
  } catch (const Fault& fault) {
    Fail("{}: {}", file.string(), fault.what());
  }
  store.package = package;
  store.cache = cache;
}

void AssetStore::Close() {
  // Cancelled first, so that no reply works on the emptied state.
  store.requests.Cancel();
  store = {};
}

const Path& AssetStore::Package() { return store.package; }

const Catalogue& AssetStore::CurrentCatalogue() { return store.catalogue; }

std::string AssetStore::Read(const CatalogueEntry& entry) {
  const AssetLocation location{entry.file, store.cache / entry.file};
  // The hook takes over only by returning a different path, and that file is read without a check
  // of size or hash. With internal_id unchanged, the cache is tried before the package.
  if (const std::string path = store.hook ? store.hook(location) : location.internal_id; path != location.internal_id) {
    return ReadFile(path);
  }
  if (auto bytes = ReadCached(entry)) return std::move(*bytes);
  return ReadFile(PackagedPath(entry));
}

void AssetStore::SetLocationHook(LocationHook hook) { store.hook = std::move(hook); }

void AssetStore::SetRemoteFolder(std::string address) { store.remote_folder = std::move(address); }

Pending<CatalogueCheck> AssetStore::CheckCatalogue(const Owner& owner) {
  Pending<CatalogueCheck> result;
  const auto compare = [result](const std::string& text) {
    result.Resolve(Sha256(text) == store.catalogue_hash ? CatalogueCheck::kUpToDate : CatalogueCheck::kUpdateAvailable);
  };
  Fetch(owner, std::string(Catalogue::kFileName), 0, compare, [result](bool ok) {
    // On success `compare` has already resolved the result, so only failure is left to report.
    if (!ok) result.Resolve(CatalogueCheck::kFailed);
  });
  return result;
}

Pending<bool> AssetStore::UpdateCatalogue(const Owner& owner) {
  Pending<bool> result;
  // UseCatalogue runs inside Fetch's try, so a malformed catalogue gives false and the old one
  // stays in use.
  Fetch(owner, std::string(Catalogue::kFileName), 0, UseCatalogue, [result](bool ok) { result.Resolve(ok); });
  return result;
}

Pending<bool> AssetStore::Download(const Owner& owner, std::string_view group) {
  Pending<bool> result;
  if (store.cache.empty() && DownloadSize(group) > 0) Fail("there is no cache to download into");
  // The list of missing files is fixed now, but the work is posted, so the caller has the result
  // in hand before it can resolve.
  Inbox::Post(store.requests,
              [download = std::make_shared<GroupDownload>(owner, Missing(group), result)] { download->Advance(); });
  return result;
}

int64_t AssetStore::DownloadSize(std::string_view group) { return TotalSize(Missing(group)); }

}  // namespace engine
