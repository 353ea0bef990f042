// A program's options. Whatever goes wrong ends in one clear line and a non-zero exit.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

namespace engine {

// For an option that names a folder: left empty, it would quietly mean the current one.
inline const CLI::Validator kNamesAFolder(
    [](const std::string& path) { return path.empty() ? "must name a folder" : ""; }, "");

class CommandLine : public CLI::App {
 public:
  explicit CommandLine(const std::string& description) : CLI::App(description) {}

  // Reads the options, then gives the exit code of `body`.
  int Run(int argc, char** argv, const std::function<int()>& body) {
    try {
      parse(argc, argv);
      return body();
    } catch (const CLI::Success& help) {
      return exit(help);
    } catch (const std::exception& fault) {
      std::cerr << std::filesystem::path(get_name()).filename().string() << ": " << fault.what() << '\n';
      return dynamic_cast<const CLI::ParseError*>(&fault) ? 2 : 1;
    }
  }
};

}  // namespace engine
