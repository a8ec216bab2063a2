// Writes the level files of the campaign from their plans, into assets/levels.

#include <fmt/core.h>

#include "levels/campaign.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"

namespace {

using namespace sudsway;

// How many of the first levels also have an easier variant, and the share of the water that it takes.
constexpr int kEasierLevels = 5;
constexpr float kEasierEffort = 0.6f;

void Write(void (*draw)(plans::LevelPlan&), int number, float effort, std::string_view suffix) {
    plans::LevelPlan plan(number, effort);
    draw(plan);
    WriteFileAtomically(AssetPath(fmt::format("levels/{:02}{}.json", number, suffix)), plan.ToLevelText());
}

}  // namespace

int main() try {
    int number = 0;
    for (const auto draw : plans::Campaign()) {
        Write(draw, ++number, 1, "");
        if (number <= kEasierLevels) Write(draw, number, kEasierEffort, "_easy");
    }
    fmt::print("Wrote {} levels\n", number);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "write_levels: {}\n", failure.what());
    return 1;
}
