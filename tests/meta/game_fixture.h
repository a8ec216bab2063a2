#pragma once

#include <gtest/gtest.h>

#include "core/save/player_data.h"
#include "playtest/finger.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace sudsway::meta {

/// The whole game, driven by script lines. A line that does not hold fails the test.
class GameTest : public testing::Test {
protected:
    void Run(std::string_view script) { playtest::RunScript(session, script); }
    static float Money() { return core::PlayerData::Money().Value(); }
    static bool Offers(std::string_view button) { return playtest::FindButton(button) != nullptr; }

    test::LogCapture log;
    playtest::Session session;
};

}  // namespace sudsway::meta
