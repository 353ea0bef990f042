// Tests a built package: every asset can be read, and the tables and panels keep the rules that their code relies on.
#pragma once

#include "engine/core/files.h"

namespace content {

// Logs an error for each thing that is wrong.
void CheckPackage(const engine::Path& sources, const engine::Path& package);

}  // namespace content
