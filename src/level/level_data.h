#pragma once

#include <functional>
#include <string>

#include "platform/render/material.h"

namespace sudsway::level {

/// A material whose textures are made only for the level that uses it.
using MaterialSource = std::function<Material()>;

/// A level text, which is read only when it is played.
struct LevelFile {
    std::string name;
    /// Unset for an empty place in a list.
    std::function<std::string()> read;
};

/// The look of one level's dirt areas.
struct LevelData {
    int id = 0;
    MaterialSource dirt;
    MaterialSource floor;
    /// Takes `floor` in place of the floor list's entry.
    bool useLocalFloor = false;
    /// The dirt keeps its own colour whatever its difficulty.
    bool useLocalAlbedo = false;
};

}  // namespace sudsway::level
