// quelvane: the game.
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "engine/core/strings.h"
#include "engine/platform/command_line.h"
#include "game/startup/launch.h"

namespace {

using namespace engine;

// The game's folder inside one of the XDG base folders.
Path UserFolder(const char* variable, const char* below_home) {
  const char* base = std::getenv(variable);
  if (base && Path(base).is_absolute()) return Path(base) / "quelvane";
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / below_home / "quelvane";
}

// A size that is no WxH is a mistyped option, like any other that the command line refuses.
Window::Options WindowOfSize(const std::string& size) {
  constexpr int kSmallest = 120;
  constexpr int kLargest = 8192;
  const std::vector<std::string> sides = Split(size, "x");
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? TryParseInt(sides[index]).value_or(0) : 0;
    if (pixels < kSmallest || pixels > kLargest) {
      throw CLI::ValidationError(fmt::format("--size wants WxH, each from {} to {}", kSmallest, kLargest));
    }
    return pixels;
  };
  const int width = side(0);
  const int height = side(1);
  return {.title = "Quelvane", .width = width, .height = height};
}

}  // namespace

int main(int argc, char** argv) {
  Path data_dir = UserFolder("XDG_DATA_HOME", ".local/share");
  Path settings_file = UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
  std::string size = fmt::format("{}x{}", Screen::kDefaultWidth, Screen::kDefaultHeight);

  CommandLine program("Quelvane: one stick, a gun that fires itself, and a city full of zombies.");
  program.add_option("--data-dir", data_dir, "Where saves are kept")->capture_default_str()->check(kNamesAFolder);
  const auto* named_settings =
      program.add_option("--settings", settings_file, "The settings file")->capture_default_str();
  program.add_option("--size", size, "The window's size, as WxH")->capture_default_str();

  return program.Run(argc, argv, [&] {
    // Whatever may throw is worked out first. Braces that throw after building the settings in place would have
    // GCC 12 destroy parts of them twice.
    const Window::Options window = WindowOfSize(size);
    const uint64_t seed = std::random_device()();
    app::Options options{.data_dir = data_dir, .seed = seed, .window = window};
    if (*named_settings || std::filesystem::exists(settings_file)) {
      options.settings = game::Settings::Load(settings_file);
      const Path bundles = PackageFolder() / options.settings.update.bundle_cache_dir;
      if (!std::filesystem::is_directory(bundles)) {
        Fail("{}: update: bundle_cache_dir: there is no folder {}", settings_file.string(), bundles.string());
      }
    }
    app::Application application(std::move(options));
    game::Launch();
    application.window().Run(Engine::Step);
    return 0;
  });
}
