/*
 * Turns events queued at any moment into input that holds still for a frame. The Queue functions
 * only append; InputSystem::Run moves the events into the current state in the Input phase, and
 * the getters read that state. Screen separately fits the canvas to the window.
 */
#include "platform/input/input.h"

#include <deque>
#include <vector>

#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace sudsway::platform {
namespace {

const PerRun<float> screenHeight{Screen::kMinHeight};

class InputSystem final : public System {
public:
    enum class Action { Press, Move, Release };
    struct PointerAction {
        Action action;
        Vec2 position;
        // Filled in when the action is queued, so a press that waits for a later frame keeps its
        // own.
        std::int64_t frame = Time::FrameCount();
    };

    std::deque<PointerAction> queuedActions;
    std::vector<KeyStroke> queuedKeys, keys;
    Vec2 position{0};
    std::int64_t pressFrame = 0;
    bool pressed = false, held = false, released = false;

    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // This replaces what KeyStrokes() showed, so its span must not be kept past the next Input
        // phase.
        keys.clear();
        keys.swap(queuedKeys);
        pressed = released = false;
        // Moves are used up until a press or release takes effect. Press and Release queued
        // together give a press now and the release in the next frame.
        while (!queuedActions.empty() && !pressed && !released) {
            const PointerAction next = queuedActions.front();
            queuedActions.pop_front();
            position = next.position;
            // A second press while held, or a release without a press, only moves the pointer.
            pressed = next.action == Action::Press && !held;
            released = next.action == Action::Release && held;
            held = (held || pressed) && !released;
            if (pressed) pressFrame = next.frame;
        }
    }
};

InputSystem& State() {
    return System::Get<InputSystem>();
}

}  // namespace

Vec2 Screen::Size() {
    return {kWidth, *screenHeight};
}

Rect Screen::FitTo(Vec2 windowPixels) {
    windowPixels = glm::max(windowPixels, Vec2{1});
    *screenHeight = Clamp(kWidth * windowPixels.y / windowPixels.x, kMinHeight, kMaxHeight);
    // A 540 by 800 window asks for a height of 1600, which is raised to 1920. The scale is then
    // 800 / 1920, and the 450 by 800 picture gets 45 pixels on either side.
    const float scale = std::min(windowPixels.x / kWidth, windowPixels.y / *screenHeight);
    const Vec2 size = glm::round(Size() * scale);
    const Vec2 corner = glm::floor((windowPixels - size) * 0.5f);
    return {corner, corner + size};
}

bool Input::PointerPressed() {
    return State().pressed;
}
bool Input::PointerHeld() {
    return State().held;
}
bool Input::PointerReleased() {
    return State().released;
}
Vec2 Input::PointerPosition() {
    return State().position;
}
std::int64_t Input::PressFrame() {
    return State().pressFrame;
}
std::span<const KeyStroke> Input::KeyStrokes() {
    return State().keys;
}

void Input::QueuePress(Vec2 position) {
    State().queuedActions.push_back({InputSystem::Action::Press, position});
}
void Input::QueueMove(Vec2 position) {
    State().queuedActions.push_back({InputSystem::Action::Move, position});
}
void Input::QueueRelease(Vec2 position) {
    State().queuedActions.push_back({InputSystem::Action::Release, position});
}
void Input::QueueKey(KeyStroke stroke) {
    State().queuedKeys.push_back(std::move(stroke));
}

}  // namespace sudsway::platform
