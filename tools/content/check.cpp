#include "content/check.h"

#include "engine/assets/asset_store.h"
#include "engine/platform/engine.h"
#include "engine/scene/scenes.h"

namespace content {
namespace {

using namespace engine;

template <class T>
void LoadEvery() {
  for (const std::string& key : Assets::Keys(T::kKind)) Assets::Load<T>(key);
}

}  // namespace

void CheckPackage(const Path& package) {
  const Engine engine;
  AssetStore::Open(package);
  LoadEvery<Template>();
  LoadEvery<Scene>();
}

}  // namespace content
