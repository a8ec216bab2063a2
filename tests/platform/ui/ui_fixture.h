/*
 * Gives the UI tests an app with a canvas and a finger that works through the input queue.
 * AddButton makes buttons that write their names into a shared string, and a gesture steps the
 * host for each pointer event, then returns that string and empties it.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_app.h"

namespace sudsway::test {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

/// An app with one overlay canvas, and a finger.
class UiFixture : public testing::Test {
protected:
    static inline const Vec2 kMiddle{540, 960};

    Node& AddCanvas(int order) {
        return host.Spawn([&](Node& node) { node.Add<Canvas>(Canvas::Mode::Overlay, order); });
    }

    /// A button that notes its name in `clicks`.
    Button& AddButton(Node& parent, const std::string& name, const Placement& placement) {
        Node& node = AddRect(parent, name, placement);
        node.Add<Image>().raycastTarget = true;
        auto& button = node.Add<Button>();
        // Takes the name by copy, as the handler outlives the call.
        button.OnClick.Subscribe(&button, [this, name] { clicks += name; });
        return button;
    }

    /// The names of the buttons that the gesture clicked.
    std::string Drag(Vec2 from, Vec2 to, int frames) {
        Input::QueuePress(from);
        host.Step();
        // Reaches the end point on the last move. A tap has 0 frames, so it skips the loop and its
        // division.
        for (int i = 1; i <= frames; ++i) {
            Input::QueueMove(Lerp(from, to, static_cast<float>(i) / frames));
            host.Step();
        }
        Input::QueueRelease(to);
        host.Step();
        return std::exchange(clicks, {});
    }
    std::string Tap(Vec2 point) { return Drag(point, point, 0); }

    // Declared before the canvas, whose initializer spawns into it.
    TestApp host;
    Node& canvas = AddCanvas(0);
    std::string clicks;
};

}  // namespace sudsway::test
