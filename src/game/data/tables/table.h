// Loads all the configuration tables. To read one, include the header of its topic.
#pragma once

namespace game {

class Table {
 public:
  // The first table that cannot be loaded is a fault that names it, and the later ones stay empty.
  static void Init();
  static void Clear();
};

}  // namespace game
