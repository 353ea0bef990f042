// Loading scenes by name. A scene is a template whose children replace every top node that is not kept across loads.
#pragma once

#include <string_view>

#include "engine/core/pending.h"
#include "engine/scene/template.h"

namespace engine {

class Scene : public Template {
 public:
  static constexpr std::string_view kKind = "scenes";
  static Asset<Scene> Decode(const AssetFile& file);

  using Template::Template;
};

class Scenes {
 public:
  // The scene takes over at the start of the next frame. One that cannot be read is logged and changes nothing.
  static void Load(std::string_view name);
  // Load in two halves: a blocking read, which gives null on failure, and the take-over at the next frame.
  static Asset<Scene> Prepare(std::string_view name);
  static void Activate(Asset<Scene> scene);
  // Ends in a later frame, with the scene's components created; false if it cannot be read.
  static Pending<bool> LoadWithProgress(std::string_view name);

  static const std::string& CurrentName();
  // Game time since the current scene took over.
  static double SinceLoaded();
  // The first active node of that name, anywhere.
  static Node* FindNode(std::string_view name);

  // For the frame loop.
  static void Update();
  static void Reset();
};

}  // namespace engine
