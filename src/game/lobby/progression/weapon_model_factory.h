// The weapons' showcase models, each made once and then kept.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

class WeaponModelCache {
 public:
  // Active, and for the caller to place. Null when there is no such asset.
  Node* Take(const std::string& key);

 private:
  std::map<std::string, Ref<Node>> models;
};

// The cache of the paid offers. The library has its own, since both can show one weapon at once.
class WeaponModelFactory {
 public:
  static Node* GetWeaponModel(const std::string& key) { return cache_.Take(key); }

 private:
  static inline WeaponModelCache cache_;
};

}  // namespace game
