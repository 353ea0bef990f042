// Opening a web page in the system's browser.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Browser {
 public:
  // No shell sees the address. Anything but an http or https address is refused; a failure is logged.
  static bool Open(const std::string& address);
  // For tests and playtests: `opener` gets the addresses in the browser's place. Null ends it.
  static void Redirect(std::function<void(const std::string&)> opener);
};

}  // namespace engine
