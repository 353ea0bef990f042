// Turns each map into a battle scene and the model of its ground.
#pragma once

#include "content/build.h"

namespace content {

// After the models, which maps use as props.
void BuildMaps(Build& build);

}  // namespace content
