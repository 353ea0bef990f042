/*
 * Finds assets by kind and key and decodes each once for as long as the result lives. Fetch is the
 * path that both Load and Require take: it shares assets through the weak pointers in `slots`,
 * while LoadCounted adds a strong pointer and a count in `holds`, which Release counts down.
 */
#include "engine/assets/assets.h"

#include <map>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/core/inbox.h"

namespace engine {
namespace {

using Name = std::pair<std::string, std::string>;

struct Slot {
  std::weak_ptr<const void> asset;
  bool decoding = false;
};

struct Hold {
  Asset<void> asset;
  int loads = 0;
};

std::map<Name, AssetFile> provided;
std::map<Name, Slot> slots;
std::map<const void*, Hold> holds;

AssetFile FileOf(const Name& name) {
  if (const auto found = provided.find(name); found != provided.end()) return found->second;
  const CatalogueEntry* entry = AssetStore::CurrentCatalogue().Find(name.first, name.second);
  if (!entry) Fail("\"{}\" is not among the {}", name.second, name.first);
  return {entry->key, entry->file, AssetStore::Read(*entry)};
}

template <class Visit>
void ForEachName(const Visit& visit) {
  for (const auto& entry : provided) visit(entry.first);
  for (const auto& entry : AssetStore::CurrentCatalogue().entries()) visit(entry.first);
}

}  // namespace

Asset<void> Assets::Fetch(std::string_view kind, std::string_view key, Decoder decode) {
  const Name name(kind, key);
  // The reference survives nested fetches, since inserting into a std::map does not move its other
  // elements.
  Slot& slot = slots[name];
  if (auto asset = slot.asset.lock()) return asset;
  const AssetFile file = FileOf(name);
  // A decoder may fetch other assets. If A needs B and B needs A, the second request for A finds
  // the flag set and fails here instead of recursing without end.
  if (std::exchange(slot.decoding, true)) Fail("\"{}\" refers to itself", key);
  try {
    Asset<void> asset = decode(file);
    slot = {asset, false};
    return asset;
  } catch (const std::exception& fault) {
    // Cleared so that a later fetch tries the file again rather than reporting a loop.
    slot.decoding = false;
    Fail("{}: {}", file.name, fault.what());
  }
}

Asset<void> Assets::LoadCounted(std::string_view kind, std::string_view key, Decoder decode) {
  Asset<void> asset;
  if (!Exists(kind, key) || !Guard([&] { asset = Fetch(kind, key, decode); })) return nullptr;
  Hold& hold = holds[asset.get()];
  // Two loads of a living asset give the same pointer and a count of 2, so it takes two releases
  // to drop the hold.
  hold = {asset, hold.loads + 1};
  return asset;
}

void Assets::Release(const Asset<void>& asset) {
  const auto found = holds.find(asset.get());
  // An asset obtained through Require alone has no hold, and releasing it does nothing.
  if (found != holds.end() && --found->second.loads == 0) holds.erase(found);
}

void Assets::NextFrame(Action action) { Inbox::Post(Owner::Forever(), std::move(action)); }

bool Assets::Exists(std::string_view kind, std::string_view key) {
  return AssetStore::CurrentCatalogue().Find(kind, key) || provided.contains(Name(kind, key));
}

bool Assets::Exists(std::string_view key) {
  bool found = false;
  ForEachName([&](const Name& name) { found = found || name.second == key; });
  return found;
}

std::vector<std::string> Assets::Keys(std::string_view kind) {
  // The set lists a key once even when it is both provided and in the catalogue, and sorts the
  // result.
  std::set<std::string> keys;
  ForEachName([&](const Name& name) {
    if (name.first == kind) keys.insert(name.second);
  });
  return {keys.begin(), keys.end()};
}

void Assets::Provide(std::string_view kind, AssetFile file) {
  const Name name(kind, file.key);
  // Forgetting the slot makes the next fetch decode the new file, even while someone still holds
  // the old asset.
  slots.erase(name);
  provided[name] = std::move(file);
}

void Assets::Reset() {
  holds.clear();
  slots.clear();
  provided.clear();
}

}  // namespace engine
