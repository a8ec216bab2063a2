#pragma once

#include <vector>

#include "core/flow/dirt_material_info.h"
#include "core/save/saved_value.h"
#include "level/level_data.h"
#include "platform/scene/component.h"

namespace sudsway::level {
class LevelController;
}

namespace sudsway::core {

/// An easier file for one of the first levels.
struct LevelABData {
    int level_id = 0;
    level::LevelFile levelJson;
};

/// Chooses the level file, floor and dirt from the saved level counter and the remote order lists, whenever the
/// level scene opens, and has the LevelEditor below it build the level.
class LevelManager final : public Component {
public:
    static inline StaticRef<LevelManager> instance;
    /// From the first level scene's first frame on.
    static inline PerRun<bool> SessionStarted;
    static inline PerRun<bool> LevelCompleted;
    /// Level files after the remote reordering.
    static inline PerRun<int> LevelCount;
    /// -1 on the first level.
    static inline PerRun<int> CurrentLevelFloorID;
    static inline PerRun<int> CurrentLevelJSONId{-1};
    static inline PerRun<DirtMaterialInfo> CurrentMaterialInfo;

    // No list may be empty.
    std::vector<level::LevelFile> LevelJSONs;
    std::vector<level::LevelData> Levels;
    std::vector<level::MaterialSource> Floors;
    std::vector<TexturePtr> NormalMaps;
    std::vector<DirtMaterialInfo> dirtMaterialInfoList;

    std::vector<LevelABData> levelListForABTest;
    /// Keeps the built-in level order.
    bool OverrideRemoteLevelIndex = false;
    /// Plays `testLevel`, or else `testJSON`, or else `testJSONList` in turn.
    bool EditorMode = false;
    Ref<level::LevelController> testLevel;
    level::LevelFile testJSON;
    std::vector<level::LevelFile> testJSONList;
    float GameSpeed = 1;

    /// What this scene plays.
    struct Choice {
        /// The chosen file, and after it those to fall back on when it cannot be built.
        std::vector<level::LevelFile> files;
        level::LevelData visuals;
        level::MaterialSource floor;
    };
    const Choice& choice() const { return choice_; }

    /// How many times the player has been through the level list.
    static int LoopCount();
    static bool LevelsLooped();
    static const DirtMaterialInfo& GetSelectedMaterialInfo(int id);

    /// Puts the dirt list on the clipboard, in the form of the remote "dirt_difficulty_list_json".
    void ExportDirtMaterialList();
    /// Takes the first level of the scene as `testLevel`.
    void GetTestLevel();

private:
    static constexpr SavedInt kCurrentMaxRemoteLevelCount{.key = "CurrentMaxRemoteLevelCount", .least = 0};
    static constexpr SavedInt kUnplayedLevelCount{.key = "UnplayedLevelCount", .least = 0};

    /// Ahead of the objects that read the chosen dirt when they wake.
    int executionOrder() const override { return -1; }
    void Awake() override;
    void Start() override { *SessionStarted = true; }

    static void RecordInstallVersion();
    void ApplyEasierLevels();
    void ApplyRemoteDirts();
    void ApplyRemoteOrder();
    static void CountNewLevels();
    void ChooseFiles(int completed);
    void ChooseVisuals(int completed);
    void ChooseDirt(int completed);
    level::LevelController* BuildLevel();
    void HandOver(level::LevelController& controller);

    Choice choice_;
};

}  // namespace sudsway::core
