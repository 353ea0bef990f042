// Rules of panels that their code takes for granted and that loading a panel does not test.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/scene/template.h"

namespace content {

// The file under `sources` that the panel or template `key` was built from, so that a problem names the file to mend.
// None when no file is named after it, as when one file holds a list of trees.
std::optional<std::string> TreeSource(const engine::Path& sources, std::string_view key);
// The file to name for the tree `key`: its source, or else the built file that holds it.
std::string TreeFile(const engine::Path& sources, std::string_view key);

// Logs an error for each box card of the store that its section does not name, that has no picture of its box, or that
// lacks a part that its code binds. `file` is the template's file.
void CheckBoxCards(const engine::Template& panel, std::string_view file);

}  // namespace content
