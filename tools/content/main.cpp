// quelvane-content: turns content/ into assets, and checks them.
#include "content/builders.h"
#include "content/check.h"
#include "content/package.h"
#include "engine/core/log.h"
#include "engine/platform/command_line.h"

int main(int argc, char** argv) {
  engine::CommandLine program("Builds and checks Quelvane's content.");
  program.require_subcommand(1);
  program.fallthrough();
  engine::Path sources = "content";
  engine::Path package = engine::PackageFolder();
  program.add_option("--content", sources, "The folder of the content")->capture_default_str();
  program.add_option("--assets", package, "The folder of the built assets")->capture_default_str();

  auto* build_command = program.add_subcommand("build", "Turn the content into assets");
  build_command->callback([&] {
    content::Build build(sources);
    content::RunBuilders(build);
    content::WritePackage(build, package);
  });

  program.add_subcommand("check", "Check the built assets")->callback([&] { content::CheckPackage(sources, package); });

  return program.Run(argc, argv, [] { return engine::Log::ErrorCount() == 0 ? 0 : 1; });
}
