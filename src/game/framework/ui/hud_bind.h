// An index of a tree's nodes by name.
#pragma once

#include <map>

#include "game/common.h"

namespace game {

class HudDictionary {
 public:
  HudDictionary() = default;
  // Takes in the root and inactive nodes too. Of two nodes with one name, the later wins.
  explicit HudDictionary(Node& root);

  Node* Find(std::string_view name) const;
  template <class T>
  T* Find(std::string_view name) const {
    const Node* node = Find(name);
    return node ? node->Find<T>() : nullptr;
  }
  // For these, a missing node or component is a fault.
  Node& Get(std::string_view name) const;
  template <class T>
  T& Get(std::string_view name) const {
    return Get(name).Get<T>();
  }
  void Remove(std::string_view name) { nodedic.erase(std::string(name)); }

 private:
  std::string root_name_;
  std::map<std::string, Ref<Node>, std::less<>> nodedic;
};

class HudBind {
 public:
  // Also becomes the index in which Find and Remove work.
  static HudDictionary Search(Node& root) { return nodedic = SearchDic(root); }
  static HudDictionary SearchDic(Node& root) { return HudDictionary(root); }

  static Node* Find(std::string_view name) { return nodedic.Find(name); }
  template <class T>
  static T* Find(std::string_view name) {
    return nodedic.Find<T>(name);
  }
  static void Remove(std::string_view name) { nodedic.Remove(name); }

  // The node's canvas, if it has one, draws with the interface's camera.
  static void BindCamera(Node& node);

 private:
  static inline HudDictionary nodedic;
};

}  // namespace game
