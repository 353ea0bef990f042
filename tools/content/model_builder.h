// Builds the models, with their materials and animators, and puts a model's nodes into the templates that ask for them.
#pragma once

#include "content/build.h"
#include "engine/render/model_data.h"

namespace content {

// A recipe of shapes, bones and clips (docs/content.md) as a binary glTF file.
std::string BuildModel(const Json& recipe);

void BuildModels(Build& build);

// Replaces each "Model" member of a node tree with child nodes for that model's meshes and bones. A child of the node
// that has the name of one of them adds to it.
using ModelFinder = std::function<Asset<ModelData>(const std::string& key)>;
Json ExpandModels(Json tree, const ModelFinder& find);
Json ExpandModels(const Json& tree, const Build& build);

}  // namespace content
