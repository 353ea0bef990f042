// Pictures of templates, models, scenes and panels, for whoever is writing them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace content {

struct PreviewOptions {
  std::vector<std::string> keys;  // A "*" at the end stands for any ending.
  engine::Path out = "preview.png";
  std::vector<float> times{0.25f};
  std::string clip;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<float> at;
  float span = 0;
  float yaw = 0;
  float pitch = 50;
  float speed = 0;
  int size = 0;
  bool english = false;
};

// Writes one sheet with a picture of each key at each time. The game's own components are left out.
void WritePreview(const engine::Path& package, const PreviewOptions& options);

}  // namespace content
