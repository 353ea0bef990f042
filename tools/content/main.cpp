// quelvane-content: turns content/ into assets, and checks them.
#include <algorithm>

#include "content/builders.h"
#include "content/check.h"
#include "content/package.h"
#include "content/preview.h"
#include "engine/core/log.h"
#include "engine/platform/command_line.h"

namespace {

// The options are bound by reference and filled during the parse, so the caller must keep them
// alive until the program has run.
CLI::App& AddPreviewCommand(CLI::App& program, content::PreviewOptions& options) {
  constexpr int kLargestPicture = 4096;
  CLI::App& command = *program.add_subcommand("preview", "Draw built templates, models, scenes or panels to a PNG");
  command.add_option("keys", options.keys, "Keys, which may end in *; models/KEY for a model")->required();
  command.add_option("-o,--out", options.out, "The file to write")->capture_default_str();
  constexpr float kLongestTime = 600;
  // "0,0.5,2" asks for three pictures. The range is checked for each value by itself, and the
  // order of the values is left to the command's callback.
  command.add_option("--time", options.times, "Seconds after the start, ascending: a picture for each")
      ->delimiter(',')
      ->check(CLI::Range(0.0f, kLongestTime));
  command.add_option("--clip", options.clip, "The animation state to play");
  command.add_option("--show", options.shown, "Names of nodes to activate")->delimiter(',');
  command.add_option("--hide", options.hidden, "Names of nodes to deactivate")->delimiter(',');
  command.add_option("--span", options.span, "How many units a picture covers; by default objects fill it");
  command.add_option("--at", options.at, "X,Z of the place to look at in a scene")->delimiter(',')->expected(2);
  command.add_option("--yaw", options.yaw, "Turns an object; 180 shows its front");
  command.add_option("--pitch", options.pitch, "How steeply the camera looks down")->capture_default_str();
  command.add_option("--speed", options.speed, "Moves an object forward, to show its trail");
  command.add_option("--size", options.size, "A picture's width in pixels")->check(CLI::Range(1, kLargestPicture));
  command.add_flag("--english", options.english, "Fill a panel's texts in English");
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  engine::CommandLine program("Builds and checks Quelvane's content.");
  program.require_subcommand(1);
  // Lets --content and --assets stand after the subcommand's name too. Subcommands inherit the
  // setting when they are created, so it comes before them.
  program.fallthrough();
  engine::Path sources = "content";
  engine::Path package = engine::PackageFolder();
  program.add_option("--content", sources, "The folder of the content")->capture_default_str();
  program.add_option("--assets", package, "The folder of the built assets")->capture_default_str();

  auto* build_command = program.add_subcommand("build", "Turn the content into assets");
  // The callbacks capture by reference and run once the options are parsed, so they see the
  // folders given on the command line and not the defaults.
  build_command->callback([&] {
    content::Build build(sources);
    content::RunBuilders(build);
    // Reached even when builders have logged faults, since those do not throw out of RunBuilders.
    content::WritePackage(build, package);
  });

  program.add_subcommand("check", "Check the built assets")->callback([&] { content::CheckPackage(sources, package); });

  content::PreviewOptions preview;
  AddPreviewCommand(program, preview).callback([&] {
    // Equal neighbours pass: "1,1,2" is accepted and "2,1" is not.
    if (!std::ranges::is_sorted(preview.times)) throw CLI::ValidationError("--time: the times must ascend");
    content::WritePreview(package, preview);
  });

  // Faults in the content are logged instead of thrown, so the exit code comes from the count of
  // errors: one is enough for 1.
  return program.Run(argc, argv, [] { return engine::Log::ErrorCount() == 0 ? 0 : 1; });
}
