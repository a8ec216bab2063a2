#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/format/level_object_data.h"

namespace sudsway::level {

/// A level as a file holds it.
struct LevelJSONData {
    int level_id = 0;
    /// In the order in which they are placed.
    std::vector<std::unique_ptr<LevelObjectData>> allObjects;
};

/// Nothing, with a log line that gives `name`, when the text is no level or lays no object that can be read. A record
/// that cannot be read, or whose class is not a record class, is left out with a log line.
std::optional<LevelJSONData> ReadLevelText(std::string_view name, std::string_view text);

std::string WriteLevelText(int levelId, std::span<LevelObjectData* const> records);

}  // namespace sudsway::level
