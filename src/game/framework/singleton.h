// The one instance of a class, made on first use.
#pragma once

namespace game {

template <class T>
class CSingleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace game
