/*
 * Plays whole levels through scripted sessions and checks what is left afterwards in the saved
 * values, the scene and the log. One test joins the first ten shipped levels into a single long
 * one, so that one run meets their objects together. The others start from a chosen level or seed
 * and look at upgrade gates, the fast-forward offer and repeatability. Saved preferences and level
 * text are set before the script's boot command, since the game starts there.
 */
#include <gmock/gmock.h>

#include "content/object_ids.h"
#include "core/save/player_data.h"
#include "level/format/level_text.h"
#include "level/format/object_records.h"
#include "level/upgrade_gates/gate.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_store.h"
#include "playtest/script.h"
#include "runner/fast_forward.h"
#include "runner/player/player_controller.h"
#include "runner/stack/stack.h"

namespace sudsway::level {
namespace {

/// The levels that bring in every object, laid end to end, with only the last one's ending.
std::string FirstLevelsInOne() {
    constexpr int kLevels = 10;
    std::vector<std::unique_ptr<LevelObjectData>> records;
    float start = 0;
    for (int number = 1; number <= kLevels; ++number) {
        const std::filesystem::path file = AssetPath(fmt::format("levels/{:02}.json", number));
        LevelJSONData level = ReadLevelText(file.string(), *ReadFile(file)).value();
        // The last object marks the end of the level, so its z is read before that object is
        // dropped. If it stands at 200, an object at 30 in the next level moves to 230.
        const float length = level.allObjects.back()->Position.z;
        if (number < kLevels) level.allObjects.pop_back();
        for (auto& record : level.allObjects) {
            // Portals and showers store further positions in level coordinates, which must move
            // with the object. A new record type that does the same needs its own branch here.
            std::vector<Vec3*> places{&record->Position};
            if (auto* portal = dynamic_cast<PortalData*>(record.get()))
                places.insert(places.end(), {&portal->PortalEnterPosition, &portal->PortalExitPosition});
            if (auto* shower = dynamic_cast<ShowerData*>(record.get()))
                places.insert(places.end(), {&shower->ropeStartPos, &shower->ropeEndPos});
            for (Vec3* place : places) place->z += start;
            records.push_back(std::move(record));
        }
        start += length;
    }

    // The writer takes plain pointers, so the owning list has to live until the text is written.
    std::vector<LevelObjectData*> all;
    all.reserve(records.size());
    for (const auto& record : records) all.push_back(record.get());
    return WriteLevelText(1, all);
}

TEST(Campaign, OneLevelWithEveryObjectPlaysToItsEnd) {
    // Created ahead of the session, so that messages from its start are caught too.
    test::LogCapture log;
    playtest::Session session;
    session.SetLevelText(FirstLevelsInOne());
    playtest::RunScript(session, "boot\nplay 1 good");
    EXPECT_EQ(core::PlayerData::CurrentLevel(), 1);
    // Reaching the end is not enough: a level could also finish with some of its objects left out.
    EXPECT_FALSE(log.Contains("skipped"));
}

TEST(Campaign, WhatIsPaidIntoUpgradeGatesMakesTheNextWasher) {
    playtest::Session session;
    playtest::RunScript(session, "pref int CurrentLevel 4\nboot\nstart");
    const runner::PlayerController& player = *runner::PlayerController::instance;
    const auto& gates = Scene::Find<GateList>()->gates;
    session.Until([&] { return player.state() == runner::PlayerState::washing; }, "the first floor");
    // Once washing begins, the stack is used up and the gates have received what was paid.
    EXPECT_EQ(Scene::Find<runner::StackManager>()->stack.Count(), 0);
    for (const core::GateData* gate : gates) {
        if (gate->type == core::GateType::INCOME) continue;
        // In-game levels start at 1 and each filling adds 1, so a gate filled twice gives level 3.
        // Income gates are passed over because they raise neither power nor width. The equality
        // holds only while each of the two types has a single gate.
        const auto& level = gate->type == core::GateType::POWER ? core::PlayerData::PowerInGameLevel
                                                                : core::PlayerData::WidthInGameLevel;
        EXPECT_EQ(*level, gate->FilledCount() + 1) << gate->title;
    }
}

TEST(Campaign, TheDefaultGameOffersFastForward) {
    playtest::Session session;
    playtest::RunScript(session, "pref int CurrentLevel 2\nboot");
    EXPECT_TRUE(Scene::Find<runner::EndingFastforwardController>());
}

TEST(Campaign, TheSameSeedPlaysTheSameTenLevels) {
    // Each call owns its session, so the first is gone before the second begins. The values are
    // returned as a copy, taken while the session still exists.
    const auto play = [] {
        playtest::Session session({.seed = 7});
        playtest::RunScript(session, "boot\nplay 10 good");
        return PrefsStore::All();
    };
    const PrefsStore::Values first = play();
    EXPECT_EQ(first.at("CurrentLevel"), PrefsStore::Value(10));
    // All saved values are compared, not just the level number, so any random choice that leaves a
    // trace in them has to repeat.
    EXPECT_EQ(play(), first);
}

}  // namespace

}  // namespace sudsway::level
