// Loading assets by key.
//
// A type is an asset when it has `static constexpr std::string_view kKind`, the kind under which the catalogue lists
// it, and `static Asset<T> Decode(const AssetFile&)`, which throws on a broken file. Each kind has its own keys.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/pending.h"

namespace engine {

// An asset stays valid for as long as anything holds it, whatever has been released.
template <class T>
using Asset = std::shared_ptr<const T>;

struct AssetFile {
  std::string key;
  std::string name;  // Of the file, with its extension.
  std::string bytes;
};

// A table, a document or any other bytes.
struct TextAsset {
  static constexpr std::string_view kKind = "texts";
  static Asset<TextAsset> Decode(const AssetFile& file) { return std::make_shared<TextAsset>(TextAsset{file.bytes}); }

  std::string text;
};

class Assets {
 public:
  // Null for an unknown key; null and an error in the log for a broken file. The asset stays in memory until each of
  // its loads has been released.
  template <class T>
  static Asset<T> Load(std::string_view key) {
    return std::static_pointer_cast<const T>(LoadCounted(T::kKind, key, &DecodeAs<T>));
  }
  // The same, with the result in the next frame.
  template <class T>
  static Pending<Asset<T>> LoadLater(std::string_view key) {
    Pending<Asset<T>> pending;
    NextFrame([pending, key = std::string(key)] { pending.Resolve(Load<T>(key)); });
    return pending;
  }
  static void Release(const Asset<void>& asset);

  // Not counted: the asset stays while something holds it. An unknown key or a broken file is a fault.
  template <class T>
  static Asset<T> Require(std::string_view key) {
    return std::static_pointer_cast<const T>(Fetch(T::kKind, key, &DecodeAs<T>));
  }

  static bool Exists(std::string_view kind, std::string_view key);
  // Of any kind.
  static bool Exists(std::string_view key);
  static std::vector<std::string> Keys(std::string_view kind);

  // Makes an asset available under a key, ahead of the catalogue: for tests and tools.
  static void Provide(std::string_view kind, AssetFile file);
  static void Reset();

 private:
  using Decoder = Asset<void> (*)(const AssetFile&);

  template <class T>
  static Asset<void> DecodeAs(const AssetFile& file) {
    return T::Decode(file);
  }
  static Asset<void> Fetch(std::string_view kind, std::string_view key, Decoder decode);
  static Asset<void> LoadCounted(std::string_view kind, std::string_view key, Decoder decode);
  static void NextFrame(Action action);
};

}  // namespace engine
