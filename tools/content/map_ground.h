// A map's floor: its patterns, marks and scattered litter, darkened at the feet of the props.
#pragma once

#include "content/map_layout.h"

namespace content {

// The cells from `low` up to but not including `high`.
Geometry BuildGround(const MapLayout& map, const Cell& low, const Cell& high);

}  // namespace content
