// Writes the level files of the campaign from their plans, into assets/levels.

#include <fmt/core.h>

#include "levels/campaign.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

int main() try {
    using namespace sudsway;
    int number = 0;
    for (const auto draw : plans::Campaign()) {
        plans::LevelPlan plan(++number);
        draw(plan);
        WriteFileAtomically(AssetPath(fmt::format("levels/{:02}.json", number)), plan.ToLevelText());
    }
    fmt::print("Wrote {} levels\n", number);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "write_levels: {}\n", failure.what());
    return 1;
}
