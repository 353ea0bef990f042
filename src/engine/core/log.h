// The log, with the three levels that the game knows.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

class Log {
 public:
  enum class Level { kInfo, kWarning, kError, kNone };
  using Watcher = std::function<void(Level, std::string_view)>;

  // Text from outside is never the format: write Log::Info("{}", text).
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kInfo, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kWarning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::kError, format, fmt::make_format_args(args...));
  }

  // Lines below this level are not printed. The watcher still sees them.
  static void SetPrintedLevel(Level level);
  static void SetWatcher(Watcher watcher);
  static int ErrorCount();

 private:
  static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
