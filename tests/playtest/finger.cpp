/*
 * Looks at the UI through UiQuery and acts on it through queued pointer input. Queued input is
 * followed by Session::Step, so every press, move and release gets a frame of its own. Tap joins
 * both halves: it finds a button by name, takes its centre, and taps there.
 */
#include "playtest/finger.h"

#include "platform/input/input.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/session.h"

namespace sudsway::playtest {
namespace {

// The match is exact and on a whole text, while ShowsText is content with a part of one.
bool IsCalled(const Button& button, std::string_view labelOrName) {
    return button.node().name == labelOrName ||
           std::ranges::any_of(button.node().GetAllInChildren<Text>(),
                               [&](const auto& label) { return label->plainText() == labelOrName; });
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : UiQuery::VisibleTexts()) texts.push_back(text->plainText());
    return texts;
}

bool ShowsText(std::string_view part) {
    return std::ranges::any_of(VisibleTexts(), [part](const std::string& text) { return Contains(text, part); });
}

std::vector<Ref<Button>> VisibleButtons() {
    std::vector<Ref<Button>> buttons = Scene::FindAll<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) { return !UiQuery::IsVisible(button->node()); });
    return buttons;
}

bool IsReachable(const Node& node) {
    const Vec2 middle = UiQuery::ScreenCenter(node);
    // What is still sliding in lies beyond the finger, and beyond any backdrop.
    if (middle != glm::clamp(middle, Vec2{0}, Screen::Size())) return false;
    const Graphic* hit = UiQuery::HitTest(middle);
    if (!hit) return false;
    // The graphic that is hit may be a label inside the button, so the search climbs to the
    // nearest pointer handler. That must be the node itself: a handler nested within it would take
    // the press instead.
    const auto* handler = dynamic_cast<const Component*>(hit->node().GetInParent<IPointerHandler>());
    return handler && &handler->node() == &node;
}

Button* FindButton(std::string_view labelOrName) {
    // Several buttons may share a label; a covered one is passed over, and the first that can be
    // reached wins.
    for (const Ref<Button>& button : VisibleButtons()) {
        if (IsCalled(*button, labelOrName) && IsReachable(button->node())) return button.get();
    }
    return nullptr;
}

void TapAt(Session& session, Vec2 point) {
    Input::QueuePress(point);
    session.Step();
    Input::QueueRelease(point);
    session.Step();
}

void TapOnceSettled(Session& session, Vec2 point) {
    while (UiQuery::IsJustVacated(point)) session.Step();
    TapAt(session, point);
}

void Tap(Session& session, std::string_view labelOrName) {
    if (const Button* button = FindButton(labelOrName)) {
        return TapOnceSettled(session, UiQuery::ScreenCenter(button->node()));
    }
    // This second look only picks the message, telling a covered button from a missing one.
    const bool exists =
        std::ranges::any_of(VisibleButtons(), [&](const auto& button) { return IsCalled(*button, labelOrName); });
    throw Failure(exists ? "the button is covered" : "no such button is visible");
}

void Drag(Session& session, Vec2 offset, double seconds) {
    // Centres the path: on a 540x960 screen an offset of (100, 0) runs from (220, 480) to (320,
    // 480).
    const Vec2 from = (Screen::Size() - offset) * 0.5f;
    const int frames = std::max(RoundToInt(seconds / Session::kFrame), 1);
    Input::QueuePress(from);
    session.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Each place is computed from the start, so rounding does not add up, and the last
        // fraction is exactly 1, where the finger is then released.
        Input::QueueMove(from + offset * (static_cast<float>(frame) / static_cast<float>(frames)));
        session.Step();
    }
    Input::QueueRelease(from + offset);
    session.Step();
}

}  // namespace sudsway::playtest
