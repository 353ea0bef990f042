// What SQLite's write-ahead log beside a file holds that SQLite itself would pass over, read from the log's bytes.
#pragma once

#include "engine/core/files.h"

namespace engine {

// SQLite reads a log up to the first frame that does not hold, and takes that frame and every one after it for never
// written, as after a write that a power cut tore. Whether the log holds, past such a frame, a commit of its own that
// does hold: one that only damage could have cut off from the frames before it. A kill leaves no commit past the
// last that holds, nor does a log written anew over an older one, whose frames keep the older salts. A log that
// cannot be read, or whose header does not hold, gives false.
bool HoldsCommitsPastDamage(const Path& log);

}  // namespace engine
