#include "robustness/random_player.h"

#include <fmt/ranges.h>

#include "core/save/player_data.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/finger.h"
#include "playtest/player.h"
#include "playtest/session.h"

namespace sudsway::robustness {

using playtest::Failure;
using playtest::Session;

RandomPlayer::RandomPlayer(Session& session, const RunOptions& options)
    : session_(session), random_(options.seed), verbose_(options.verbose) {}

void RandomPlayer::Act() {
    const int roll = Uniform(0, 99);
    if (roll < 40) return PressAnyButton();
    if (roll < 52) return TapAnywhere();
    if (roll < 67) return DragAnywhere();
    if (roll < 80) return Rest();
    if (roll < 88) return JumpClock();
    if (roll < 94) return LeaveAndComeBack();
    if (roll < 97) return PressBack();
    Tell("restart");
    session_.Restart();
}

void RandomPlayer::Play(double seconds) {
    // Clock jumps would end it at once, so its length is counted in frames.
    session_.TakeFigures();
    for (int frames = 0; frames * Session::kFrame < seconds;) {
        Act();
        frames += session_.TakeFigures().frames;
    }
    if (Input::PointerHeld()) {
        Input::QueueRelease(Input::PointerPosition());
        session_.Step();
    }
}

int RandomPlayer::Uniform(int least, int most) {
    return std::uniform_int_distribution(least, most)(random_);
}

float RandomPlayer::Real(float least, float most) {
    return std::uniform_real_distribution(least, most)(random_);
}

Vec2 RandomPlayer::AnyPoint() {
    return {Real(0, Screen::Size().x), Real(0, Screen::Size().y)};
}

template <typename... Args>
void RandomPlayer::Tell(fmt::format_string<Args...> format, Args&&... args) {
    if (verbose_) {
        fmt::print(stderr, "{:12.2f} L{} {}\n", session_.clock().unixSeconds, core::PlayerData::CurrentLevel(),
                   fmt::format(format, std::forward<Args>(args)...));
    }
}

/// Covered or not, still sliding in or not: a finger lands on its middle.
void RandomPlayer::PressAnyButton() {
    const std::vector<Ref<Button>> buttons = playtest::VisibleButtons();
    if (buttons.empty()) return TapAnywhere();
    const Button& button = *buttons[Uniform(0, static_cast<int>(buttons.size()) - 1)];
    Tell("press {}", button.node().name);
    playtest::TapAt(session_, UiQuery::ScreenCenter(button.node()));
}

void RandomPlayer::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Tell("tap {:.0f} {:.0f}", point.x, point.y);
    playtest::TapAt(session_, point);
}

/// A drag that may start and end anywhere, or a long hold that steers a run.
void RandomPlayer::DragAnywhere() {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    const int frames = Uniform(1, 240);
    Tell("drag {:.0f} {:.0f} to {:.0f} {:.0f} over {} frames", from.x, from.y, to.x, to.y, frames);
    Input::QueuePress(from);
    session_.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::QueueMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        session_.Step();
    }
    Input::QueueRelease(to);
    session_.Step();
}

void RandomPlayer::Rest() {
    const double seconds = Real(0, 4);
    Tell("wait {:.2f}", seconds);
    session_.Wait(seconds);
}

/// From a second to weeks in one frame, or the device's clock set back, which is the player's to set.
void RandomPlayer::JumpClock() {
    static constexpr double kJumps[] = {1, 59, 3'600, 86'400, 3 * 86'400, 40 * 86'400, -60, -86'400};
    const double seconds = kJumps[Uniform(0, static_cast<int>(std::size(kJumps)) - 1)];
    Tell("clock {}", seconds);
    if (seconds > 0) return session_.JumpClock(seconds);
    session_.clock().unixSeconds += seconds;
    session_.Step();
}

/// The phone rings, or the player switches apps, and the clock moves on meanwhile.
void RandomPlayer::LeaveAndComeBack() {
    const double away = Uniform(0, 1) ? Real(0, 30) : Real(0, 2 * 86'400);
    Tell("pause for {:.0f}", away);
    session_.SetPaused(true);
    session_.clock().unixSeconds += away;
    session_.SetPaused(false);
    session_.Step();
}

void RandomPlayer::PressBack() {
    Tell("back");
    Input::QueueKey({.kind = KeyStroke::Kind::Escape});
    session_.Step();
}

namespace {

/// The player who means to play on first leaves what they opened, such as the settings and their pages.
void CloseWhatIsOpen(Session& session) {
    constexpr int kDeepest = 6;
    constexpr std::array<std::string_view, 2> kWaysBack = {"Close", "Back to game"};
    for (int closed = 0; closed < kDeepest; ++closed) {
        const auto way =
            std::ranges::find_if(kWaysBack, [](std::string_view label) { return playtest::FindButton(label); });
        if (way == kWaysBack.end()) return;
        playtest::Tap(session, *way);
        session.Wait(0.5);
    }
}

}  // namespace

void RunRandomPlayer(const RunOptions& options) {
    Session session({.dataDir = options.dataDir, .seed = options.seed});
    try {
        session.Boot();
        RandomPlayer(session, options).Play(options.length);
        CloseWhatIsOpen(session);

        // A level that has just ended takes the first of these to its menu.
        const int level = core::PlayerData::CurrentLevel();
        for (int tries = 0; tries < 2 && core::PlayerData::CurrentLevel() <= level; ++tries) {
            playtest::PlayLevels(session, 1, playtest::Style::Good);
        }
        if (core::PlayerData::CurrentLevel() <= level) {
            throw Failure(fmt::format("level {} was played, but the next did not open", level + 1));
        }
    } catch (const Failure&) {
        if (!options.shot.empty() && session.hasBooted()) session.Screenshot(options.shot);
        throw;
    }
    session.Quit();
}

}  // namespace sudsway::robustness
