/*
 * Lays the dirt of a built level, moves the counter from one dirt area to the next, and writes the
 * level back as text. Awake gathers the areas once, and the order of dirtyAreas_ is then the order
 * in which they are counted. Each completed area switches its counter off and the next one's on.
 * Tutorials and export search the tree afresh on each call, so they work on the objects present at
 * that moment.
 */
#include "level/level_controller.h"

#include "level/bottles/water_bottle.h"
#include "level/dirt/cleaning_text_generator.h"
#include "level/dirt/dirt_area.h"
#include "level/format/level_text.h"
#include "level/gates/bonus_gate.h"
#include "level/station/pressure_washing_station.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/storage/files.h"
#include "runner/player/player_controller.h"

namespace sudsway::level {
namespace {

/// A name with a slash in it would lead out of the folder.
std::string AsFileName(std::string name) {
    // "Boss/1" becomes "Boss_1". A zero character is replaced too, as it would cut the path short.
    std::ranges::replace_if(
        name, [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; }, '_');
    return name;
}

}  // namespace

void LevelController::Awake() {
    dirtyAreas_ = node().GetAllInChildren<DirtArea>();
    runner::PlayerController::OnDirtAreaCompleted.SubscribeWhileEnabled(this, &LevelController::OnDirtAreaCompleted);
}

void LevelController::Start() {
    // Without areas the material sources are not called, so they may be unset; calling an empty
    // std::function throws. Otherwise each is called once for all the patches.
    if (dirtyAreas_.empty()) return;
    const Material dirt = currentLevelData_.dirt(), floor = floorMaterial_();
    for (const Ref<DirtArea>& area : dirtyAreas_) {
        for (const Ref<Dirty>& patch : area->dirts()) {
            patch->SetDirtMaterial(dirt, currentLevelData_.useLocalAlbedo ? nullptr : &dirtMaterialInfo_);
            patch->SetFloorMaterial(floor);
        }
        area->SetChannelCounterActive(area == dirtyAreas_.front());
    }
}

DirtArea* LevelController::AreaAfter(const DirtArea& area) const {
    const auto found = std::ranges::find(dirtyAreas_, &area, &Ref<DirtArea>::get);
    // An unknown area is 0 from the end and the last one is 1, so only a distance above 1 leaves a
    // next area. Of three areas, the second is 2 from the end and gives the third.
    return dirtyAreas_.end() - found > 1 ? std::next(found)->get() : nullptr;
}

void LevelController::OnDirtAreaCompleted(DirtArea* lastDirtArea) {
    // Comes before the null test, so the text appears even when no area is named.
    CleaningTextGenerator::GenerateDirtAreaText();
    if (!lastDirtArea) return;
    lastDirtArea->SetChannelCounterActive(false);
    if (DirtArea* next = AreaAfter(*lastDirtArea)) next->SetChannelCounterActive(true);
}

// Takes the area by value, because the coroutine goes on after the call returns and a reference
// could dangle during the wait.
Sequence LevelController::ReplaceNextDirt(Ref<DirtArea> lastDirtArea) {
    co_await Seconds(2);
    if (DirtArea* next = AreaAfter(*lastDirtArea)) next->Replace(*lastDirtArea);
}

void LevelController::SetFirstStationTutorialText(std::string text) {
    const auto stations = node().GetAllInChildren<PressureWashingStation>();
    if (stations.empty()) return Log::Error("failed to find a station");
    const auto distance = [](const Ref<PressureWashingStation>& station) { return station->node().position().z; };
    // The first station is the one with the lowest z, whatever its place in the tree. min needs at
    // least one element, hence the test above.
    std::ranges::min(stations, {}, distance)->SetTutorialText(std::move(text));
}

void LevelController::DisableAllTutorials() {
    for (const auto& station : node().GetAllInChildren<PressureWashingStation>()) station->DisableTutorial();
    for (const auto& gate : node().GetAllInChildren<BonusGate>()) gate->DisableTutorial();
    for (const auto& bottle : node().GetAllInChildren<WaterBottle>()) bottle->DisableTutorial();
}

std::string LevelController::ToLevelText() const {
    std::vector<LevelObjectData*> records;
    for (const Ref<LevelObjectData>& record : node().GetAllInChildren<LevelObjectData>()) {
        if (!record->CanSerializeToJSON()) continue;
        record->Save();
        records.push_back(record.get());
    }
    return WriteLevelText(level_id, records);
}

std::optional<std::filesystem::path> LevelController::ExportLevelJSON() const {
    if (export_name.empty()) {
        Log::Error("Enter an export name!");
        return std::nullopt;
    }

    // The save path starts with a slash, and joining an absolute path would replace the data
    // folder. relative_path drops that root.
    const auto folder = App::Current().config().dataDir / std::filesystem::path(default_save_path).relative_path();
    const std::string name = AsFileName(export_name);
    std::filesystem::path path = folder / (name + ".json");
    std::error_code unreadable;
    // Tries "Name.json", then "Name_0.json", "Name_1.json" and so on, so an existing file is kept.
    // If a path cannot be checked, exists returns false and the loop ends, which leaves it to the
    // write to report the trouble.
    for (int n = 0; std::filesystem::exists(path, unreadable); ++n) {
        path = folder / fmt::format("{}_{}.json", name, n);
        Log::Error("File exists! Renaming to:{}", path.filename().string());
    }

    try {
        WriteFileAtomically(path, ToLevelText());
        return path;
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
        return std::nullopt;
    }
}

}  // namespace sudsway::level
