#pragma once

#include <random>

#include <fmt/format.h>

#include "platform/math.h"
#include "robustness/runs.h"

namespace sudsway::playtest {
class Session;
}

namespace sudsway::robustness {

/// Someone who does anything at all, anywhere: mostly presses what they see, now and then leaves the game.
class RandomPlayer {
public:
    RandomPlayer(playtest::Session& session, const RunOptions& options);

    /// Does one thing, which takes from one frame to a few seconds.
    void Act();
    /// Acts for this many seconds of game time, clock jumps apart.
    void Play(double seconds);

private:
    int Uniform(int least, int most);
    float Real(float least, float most);
    Vec2 AnyPoint();
    template <typename... Args>
    void Tell(fmt::format_string<Args...> format, Args&&... args);

    void PressAnyButton();
    void TapAnywhere();
    void DragAnywhere();
    void Rest();
    void JumpClock();
    void LeaveAndComeBack();
    void PressBack();

    playtest::Session& session_;
    std::mt19937_64 random_;
    bool verbose_;
};

}  // namespace sudsway::robustness
