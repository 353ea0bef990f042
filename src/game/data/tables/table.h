// Loads all the configuration tables. To read one, include the header of its topic.
#pragma once

namespace game {

class Table {
 public:
  // Throws at the first table that cannot be loaded, leaving the later ones empty.
  static void Init();
  static void Clear();
};

}  // namespace game
