#pragma once

#include <filesystem>
#include <optional>

#include "core/flow/dirt_material_info.h"
#include "level/level_data.h"
#include "platform/scene/component.h"

namespace sudsway::level {

inline constexpr const char* kDefaultSavePath = "/_Game/Data/GeneratedLevels/";

/// Sits on the root of a built level, holds how it looks, and can write it back into a level text.
class LevelController final : public Component {
public:
    int level_id = 0;
    /// Of the export's file, without its extension.
    std::string export_name;
    /// Below the data folder.
    std::string default_save_path = kDefaultSavePath;

    // These must be set before the controller starts.
    void SetLevelData(LevelData data) { currentLevelData_ = std::move(data); }
    void SetFloorMaterial(MaterialSource floor) { floorMaterial_ = std::move(floor); }
    void SetDitMaterialInfo(core::DirtMaterialInfo info) { dirtMaterialInfo_ = std::move(info); }

    /// The level as it stands now.
    std::string ToLevelText() const;
    /// Writes that to a new file and returns its path; nothing, with a log line, when it cannot.
    std::optional<std::filesystem::path> ExportLevelJSON() const;

private:
    LevelData currentLevelData_;
    MaterialSource floorMaterial_;
    core::DirtMaterialInfo dirtMaterialInfo_;
};

}  // namespace sudsway::level
