// The bridge to the application that hosts the game: calls by method name one way, callbacks by name the other.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Nothing, a boolean or a text.
using HostValue = std::variant<std::monostate, bool, std::string>;

class HostActivity : public Tracked {
 public:
  virtual ~HostActivity() = default;
  // An unknown method or unfitting arguments are a fault.
  virtual HostValue Call(std::string_view method, const std::vector<HostValue>& arguments) = 0;
};

class HostBridge {
 public:
  static void Install(HostActivity& activity);
  // Empty while there is none.
  static Ref<HostActivity> Activity();

  // A name has one listener: the last one added.
  static void Listen(std::string name, Owner owner, std::function<void(const std::string&)> listener);
  // For the host. The listener runs at the start of the next frame.
  static void Send(std::string name, std::string argument);
};

}  // namespace engine
