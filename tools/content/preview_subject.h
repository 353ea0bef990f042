// What a preview shows: an asset's node tree, made fit to run without the game.
#pragma once

#include <string>
#include <vector>

#include "content/preview.h"
#include "engine/core/json.h"

namespace content {

struct PreviewSubject {
  enum class Kind { kObject, kScene, kPanel };

  std::string key;
  Kind kind = Kind::kObject;
  engine::Json tree;
};

// From the open package. A key names a template, else a scene, else a model; "models/KEY" asks for the model.
std::vector<PreviewSubject> FindSubjects(const PreviewOptions& options);

}  // namespace content
