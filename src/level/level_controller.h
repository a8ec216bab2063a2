#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/flow/dirt_material_info.h"
#include "level/level_data.h"
#include "platform/scene/component.h"

namespace sudsway::level {

class DirtArea;

inline constexpr const char* kDefaultSavePath = "/_Game/Data/GeneratedLevels/";

/// Sits on the root of a built level, lays its dirt, has one dirt area counted at a time, and can write
/// the level back into a level text.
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

    void SetFirstStationTutorialText(std::string text);
    void DisableAllTutorials();
    /// Two seconds on, moves the patches of `lastDirtArea` into the area after it.
    Sequence ReplaceNextDirt(Ref<DirtArea> lastDirtArea);

    /// The level as it stands now.
    std::string ToLevelText() const;
    /// Writes that to a new file and returns its path; nothing, with a log line, when it cannot.
    std::optional<std::filesystem::path> ExportLevelJSON() const;

private:
    void Awake() override;
    void Start() override;
    void OnDirtAreaCompleted(DirtArea* lastDirtArea);
    /// Null after the last.
    DirtArea* AreaAfter(const DirtArea& area) const;

    std::vector<Ref<DirtArea>> dirtyAreas_;
    LevelData currentLevelData_;
    MaterialSource floorMaterial_;
    core::DirtMaterialInfo dirtMaterialInfo_;
};

}  // namespace sudsway::level
