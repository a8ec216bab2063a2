/*
 * Keeps the boosters of the app run in a map by type. The first request reads them from
 * abilities.json and joins them with their pictures; later ones return a reference into the same
 * map, so a change made through it is seen by all who ask.
 */
#include "content/data/abilities.h"

#include <map>

#include "content/data/data_file.h"
#include "content/models/booster_models.h"

namespace sudsway::content {
namespace {

using runner::AbilityType;

// Wraps the game's record, because the file names an icon where AbilityData holds finished
// sprites.
struct AbilityEntry {
    runner::AbilityData data;
    std::string icon;

    void Fields(FieldVisitor& v) {
        v("objectName", data.objectName);
        v("type", data.type);
        v("Name", data.Name);
        v("Description", data.Description);
        v("DefaultLevelToUnlock", data.DefaultLevelToUnlock);
        v("RemoteNameForLevelToUnlock", data.RemoteNameForLevelToUnlock);
        v("icon", icon);
    }
};

std::map<AbilityType, runner::AbilityData> LoadBoosters() {
    std::map<AbilityType, runner::AbilityData> boosters;
    for (AbilityEntry& entry : ReadDataFile<std::vector<AbilityEntry>>("abilities.json")) {
        entry.data.BackgroundImage = entry.data.ButtonImage = Sprite::Icon(entry.icon);
        // The first entry of a type is kept; emplace ignores a second.
        boosters.emplace(entry.data.type, entry.data);
    }
    // These two get a larger picture of their own and keep the icon on the button. The file must
    // hold both types, or at() throws.
    boosters.at(AbilityType::doubleHose).BackgroundImage = DoubleWaterPicture();
    boosters.at(AbilityType::rain).BackgroundImage = RainPicture();
    return boosters;
}

}  // namespace

runner::AbilityData& Booster(AbilityType type) {
    static const PerRun<std::map<AbilityType, runner::AbilityData>> boosters;
    if (boosters->empty()) *boosters = LoadBoosters();
    return boosters->at(type);
}

}  // namespace sudsway::content
