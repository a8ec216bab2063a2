/*
 * Decides what the opening level scene plays and has it built. Awake first patches the lists with
 * easier files, remote dirt values and remote orders, then picks files, visuals and dirt by the
 * saved count of completed levels, and at last builds the level and hands it the choice. The
 * results stay in per-run statics that other code reads. The order matters, since each step
 * indexes lists that the earlier ones have changed.
 */
#include "core/flow/level_manager.h"

#include "core/flow/game_manager.h"
#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "core/save/save_load_system.h"
#include "level/level_editor.h"
#include "platform/desktop/clipboard.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/scene/time.h"
#include "sdk/vellum_log.h"

namespace sudsway::core {
namespace {

template <typename T>
int SizeOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

/// The entries that `find` gives for `order`, or for `builtIn` when that is none, or else `list` as it is.
template <typename T, typename Find>
std::vector<T> Reordered(const std::vector<T>& list, const std::vector<int>& order, const std::vector<int>& builtIn,
                         Find find) {
    // Indexes out of range are passed over and repeats are kept: for a list of 3, the order 2, 0,
    // 2, 9 gives entries 2, 0 and 2.
    for (const std::vector<int>* indexes : {&order, &builtIn}) {
        std::vector<T> chosen;
        for (const int index : *indexes) {
            const T* entry = index >= 0 && index < SizeOf(list) ? find(index) : nullptr;
            if (entry) chosen.push_back(*entry);
        }
        if (!chosen.empty()) return chosen;
        Log::Error("An order list selects nothing and is ignored");
    }
    return list;
}

/// Runs through a list once, and then round and round it without its first `skipped` entries.
int LoopedIndex(int completed, int size, int skipped) {
    // One entry with one skipped would make the divisor below 0. For 5 entries with 1 skipped, 4
    // completed levels give index 4, then 5 give 1, 8 give 4 and 9 give 1 again.
    if (completed < size || size < 2) return completed % size;
    return skipped + (completed - 1) % (size - skipped);
}

}  // namespace

int LevelManager::LoopCount() {
    // The count is 0 until a level scene has set it. With 10 levels, 25 completed ones make 2
    // loops.
    return *LevelCount == 0 ? 0 : PlayerData::CurrentLevel() / *LevelCount;
}

bool LevelManager::LevelsLooped() {
    return instance && PlayerData::CurrentLevel() >= SizeOf(instance->LevelJSONs);
}

const DirtMaterialInfo& LevelManager::GetSelectedMaterialInfo(int id) {
    const std::vector<DirtMaterialInfo>& dirts = instance->dirtMaterialInfoList;
    // A negative id counts as 0 and one past the end wraps round. Needs a living `instance`.
    return dirts[std::max(id, 0) % dirts.size()];
}

void LevelManager::ExportDirtMaterialList() {
    // The JSON form leaves out DirtColor, so the hex text has to be refreshed from it first.
    for (DirtMaterialInfo& dirt : dirtMaterialInfoList) dirt.ColorHex = FormatColorHex(dirt.DirtColor);
    Clipboard::SetText(ToJsonText(dirtMaterialInfoList, 2));
}

void LevelManager::Awake() {
    // Each completed level uses up one of the unplayed ones, which moves ChooseFiles on to the
    // next.
    GameManager::OnLevelCompleted.Subscribe(this, [] {
        if (kUnplayedLevelCount() > 0) kUnplayedLevelCount.Add(-1);
    });
    RecordInstallVersion();
    instance = this;
    *LevelCompleted = false;
    Time::SetScale(GameSpeed);

    // Must come before the reordering, because `level_id` is a position in the list as the scene
    // holds it.
    if (RemoteVariables::early_levels_easier()) ApplyEasierLevels();
    ApplyRemoteDirts();
    ApplyRemoteOrder();
    *LevelCount = SizeOf(LevelJSONs);
    // Compares against the LevelCount just set, and must run before ChooseFiles reads the unplayed
    // count.
    CountNewLevels();

    const int completed = PlayerData::CurrentLevel();
    ChooseFiles(completed);
    ChooseVisuals(completed);
    ChooseDirt(completed);
    if (level::LevelController* controller = BuildLevel()) HandOver(*controller);
}

void LevelManager::GetTestLevel() {
    testLevel = Scene::Find<level::LevelController>();
}

level::LevelController* LevelManager::BuildLevel() {
    if (EditorMode && testLevel) return testLevel.get();
    const auto* levelGenerator = node().GetInChildren<level::LevelEditor>();
    if (!levelGenerator) return nullptr;
    for (const level::LevelFile& file : choice_.files) {
        // The first file that yields a controller wins; the later ones are tried just when those
        // before them fail.
        if (level::LevelController* controller = levelGenerator->Generate(file)) return controller;
    }
    Log::Error("No level can be built");
    return nullptr;
}

void LevelManager::HandOver(level::LevelController& controller) {
    *CurrentLevelJSONId = controller.level_id;
    controller.SetLevelData(choice_.visuals);
    controller.SetFloorMaterial(choice_.floor);
    controller.SetDitMaterialInfo(*CurrentMaterialInfo);
    if (LevelsLooped()) controller.DisableAllTutorials();
    // This is the first level with the second dirt: at a frequency of 5, the one played after 5
    // completed levels.
    if (PlayerData::CurrentLevel() == RemoteVariables::new_dirt_frequency())
        controller.SetFirstStationTutorialText("Tougher dirts require higher pressure levels to clean properly.");
}

void LevelManager::RecordInstallVersion() {
    if (PlayerData::HaveInstallVersionData()) return;
    if (PlayerData::HavePreviousData()) {
        PlayerData::InstallVersion.Set("3.4.0");
        sdk::VellumLog::LogError("LevelManager", "Setting as old version");
    } else {
        PlayerData::InstallVersion.Set(App::Current().config().version);
        sdk::VellumLog::LogError("LevelManager", "Setting as install version");
    }
}

void LevelManager::ApplyEasierLevels() {
    for (const LevelABData& easier : levelListForABTest) {
        if (easier.level_id >= 0 && easier.level_id < SizeOf(LevelJSONs))
            LevelJSONs[easier.level_id] = easier.levelJson;
    }
}

void LevelManager::ApplyRemoteDirts() {
    const RemoteText& source = RemoteVariables::dirt_difficulty_list_json;
    const auto remote = ReadJsonValue<std::vector<DirtMaterialInfo>>(source.key, source());
    // Without a readable remote list, the scene's own values stay.
    if (!remote) return;
    // Entries are paired by position, and the surplus of the longer list is ignored.
    for (std::size_t i = 0; i < std::min(remote->size(), dirtMaterialInfoList.size()); ++i) {
        DirtMaterialInfo& local = dirtMaterialInfoList[i];
        // Text that is no colour leaves the local one in place.
        local.DirtColor = ParseColorHex((*remote)[i].ColorHex).value_or(local.DirtColor);
        if (local.NormalIndex >= 0 && local.NormalIndex < SizeOf(NormalMaps))
            local.normalMap = NormalMaps[local.NormalIndex];
        local.BonusGateDirtMultiplier = (*remote)[i].BonusGateDirtMultiplier;
        local.PowerDropAmount = (*remote)[i].PowerDropAmount;
    }
}

void LevelManager::ApplyRemoteOrder() {
    const std::vector<int> builtIn = RemoteVariables::default_level_no_list();
    // Entries whose `read` is unset are passed over. Reordered returns a new vector, so the lookup
    // still sees the old list while it works.
    LevelJSONs = Reordered(LevelJSONs, OverrideRemoteLevelIndex ? builtIn : RemoteVariables::level_no_list(), builtIn,
                           [this](int index) { return LevelJSONs[index].read ? &LevelJSONs[index] : nullptr; });

    Floors = Reordered(Floors, RemoteVariables::floor_no_list(), RemoteVariables::floor_no_list.BuiltIn(),
                       [this](int index) { return &Floors[index]; });

    Levels =
        Reordered(Levels, RemoteVariables::dirt_no_list(), RemoteVariables::dirt_no_list.BuiltIn(), [this](int id) {
            // Dirt numbers are LevelData ids, not positions as for files and floors.
            const auto entry = std::ranges::find(Levels, id, &level::LevelData::id);
            return entry == Levels.end() ? nullptr : &*entry;
        });
}

/// Levels added to the remote list count as unplayed once the player has gone past the list's old end.
void LevelManager::CountNewLevels() {
    const int known = kCurrentMaxRemoteLevelCount();
    // Nothing is known yet, so the present size becomes the baseline and no level counts as new.
    if (known == 0) {
        kCurrentMaxRemoteLevelCount.Set(*LevelCount);
    } else if (PlayerData::LevelNumber() > known && *LevelCount > known) {
        // With 40 known and 50 listed, a player on level 41 gets 10 unplayed levels. One on level
        // 12 changes nothing, and the old baseline stays until level 40 is passed.
        kUnplayedLevelCount.Add(*LevelCount - known);
        kCurrentMaxRemoteLevelCount.Set(*LevelCount);
    }
}

void LevelManager::ChooseFiles(int completed) {
    // Test files go to the front, and the regular ones still follow as fallbacks.
    if (EditorMode && testJSON.read) {
        choice_.files.push_back(testJSON);
    } else if (EditorMode && !testJSONList.empty()) {
        choice_.files.push_back(testJSONList[completed % testJSONList.size()]);
    }

    const int count = SizeOf(LevelJSONs);
    int skipped = RemoteVariables::skip_level_count_on_loop();
    // Skipping the whole list or more would leave LoopedIndex nothing to loop through.
    if (skipped < 0 || skipped >= count) skipped = RemoteVariables::skip_level_count_on_loop.fallback;
    int index = LoopedIndex(completed, count, skipped);

    // Capped in case the list has shrunk, which would otherwise make the index below negative.
    const int unplayed = std::min(kUnplayedLevelCount(), count);
    // New levels sit at the end of the list: of 50 with 10 unplayed, index 40 comes first, then 41
    // once 9 are left.
    if (unplayed > 0 && RemoteVariables::play_new_levels_when_looped()) index = count - unplayed;
    // Goes once round the whole list from the chosen file, so each other file is a fallback.
    for (int i = 0; i < count; ++i) choice_.files.push_back(LevelJSONs[(index + i) % count]);
}

void LevelManager::ChooseVisuals(int completed) {
    choice_.visuals = Levels[LoopedIndex(completed, SizeOf(Levels), 1)];
    *CurrentLevelFloorID = (completed - 1) % SizeOf(Floors);
    // The first level has no floor number; a reordered list may give it an entry without a floor of its own.
    choice_.floor = choice_.visuals.useLocalFloor ? choice_.visuals.floor : Floors[std::max(*CurrentLevelFloorID, 0)];
}

void LevelManager::ChooseDirt(int completed) {
    // With a frequency of 5 and 4 dirts, 12 completed levels give step 2, and 23 give step 4,
    // which wraps to the first dirt.
    const int step = completed / RemoteVariables::new_dirt_frequency();
    DirtMaterialInfo& dirt = dirtMaterialInfoList[step % dirtMaterialInfoList.size()];
    // Past the end of the list the look starts over, but the gate multiplier stays at the last
    // entry's. `dirt` is a reference, so GetSelectedMaterialInfo sees the changed numbers too.
    if (step >= SizeOf(dirtMaterialInfoList)) {
        const DirtMaterialInfo& hardest = dirtMaterialInfoList.back();
        dirt.BonusGateDirtMultiplier = hardest.BonusGateDirtMultiplier;
        if (!RemoteVariables::dirt_difficulty_resets_on_loop()) dirt.PowerDropAmount = hardest.PowerDropAmount;
    }
    *CurrentMaterialInfo = dirt;
    *PlayerData::GlobalPowerDropAmount = dirt.PowerDropAmount;
}

}  // namespace sudsway::core
