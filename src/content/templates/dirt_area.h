#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

inline constexpr float kDirtPatchLength = 16;
/// From the entry to the first dirt: the washer reaches ahead, and takes a moment to come out.
inline constexpr float kDirtLeadIn = 6;

// What a painter's group must be to wash the dirt away, and to change its relief.
inline constexpr int kDirtPaintGroup = 1, kReliefPaintGroup = 2;

/// From the entry, which is the area's origin, to the end of its floor.
constexpr float DirtAreaLength(int patches) {
    return kDirtLeadIn + kDirtPatchLength * static_cast<float>(patches);
}

/// The level's controller gives its patches their dirt and floor.
void BuildDirtArea(Node& node, int patches);

}  // namespace sudsway::content
