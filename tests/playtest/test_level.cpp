/*
 * Builds a level from the records put on it, writes it as level text and boots a session on that
 * text, after which the level can be started and run.
 */
#include "playtest/test_level.h"

#include "core/flow/game_manager.h"
#include "runner/player/player_controller.h"

namespace sudsway::playtest {

// Adds the runway and the finish to the records at each call, so call it once per level, after the
// other records are put.
std::string TestLevel::Text(float finishZ) {
    constexpr float kLeadIn = 14;
    // With a finish at 200, the platform starts at z = -14 and is scaled to 214, which is 200 +
    // 14.
    Put<level::PlatformMeshData>(content::kPlatformId, {0, 0, -kLeadIn}).Scale.z = finishZ + kLeadIn;
    Put<level::DirtEndingData>(content::kDirtEndingId, {0, 0, finishZ});

    std::vector<level::LevelObjectData*> records;
    for (const auto& record : records_) records.push_back(record.get());
    return level::WriteLevelText(1, records);
}

void TestLevel::Boot(Session& session, float finishZ, const std::vector<std::pair<std::string, std::string>>& remote) {
    session.publisher().Clear();
    for (const auto& [key, value] : remote) session.publisher().Set(key, value);
    session.SetLevelText(Text(finishZ));
    session.Boot();
}

void TestLevel::RunPast(Session& session, float z) const {
    core::GameManager::StartLevel();
    session.Until([z] { return runner::PlayerController::instance->node().position().z > z; }, "the player's passing");
}

}  // namespace sudsway::playtest
