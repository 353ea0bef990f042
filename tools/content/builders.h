// Turns every kind of source into assets.
#pragma once

#include "content/build.h"

namespace content {

// Faults are logged as errors, and the rest is still built.
void RunBuilders(Build& build);

}  // namespace content
