/*
 * Formats each line before taking the lock, then counts it, prints it and hands it to the watcher
 * under that lock, which also guards the printed level and the watcher. The error count is atomic,
 * so it can be read without waiting.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

// Recursive, because the watcher runs with the lock held and may itself write to the log.
std::recursive_mutex mutex;
Log::Level printed_level = Log::Level::kInfo;
Log::Watcher current_watcher;
std::atomic<int> error_count = 0;

void Print(Log::Level level, std::string_view line) {
  // A logger without locking is enough: Write calls this with the mutex held.
  static const auto logger = [] {
    auto made = spdlog::stderr_color_st("quelvane");
    made->set_pattern("%H:%M:%S.%e %^%l%$: %v");
    return made;
  }();
  constexpr std::array kLevels = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger->log(kLevels.at(static_cast<size_t>(level)), line);
}

}  // namespace

void Log::SetPrintedLevel(Level level) {
  const std::scoped_lock lock(mutex);
  printed_level = level;
}

void Log::SetWatcher(Watcher watcher) {
  const std::scoped_lock lock(mutex);
  current_watcher = std::move(watcher);
}

int Log::ErrorCount() { return error_count; }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  const std::string line = fmt::vformat(format, args);
  const std::scoped_lock lock(mutex);
  if (level == Level::kError) ++error_count;
  if (level >= printed_level) Print(level, line);
  if (current_watcher) current_watcher(level, line);
}

}  // namespace engine
