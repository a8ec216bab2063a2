#pragma once

#include <gtest/gtest.h>

#include "core/save/player_data.h"
#include "platform/ui/rect_transform.h"
#include "playtest/finger.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace sudsway::meta {

/// A window of the shortest picture, and one of a tall phone's.
inline constexpr std::pair<int, int> kWindows[] = {{540, 960}, {1080, 2340}};

/// What a node on a canvas over the screen covers of it, with its branches.
inline Rect Footprint(const Node& node) {
    Rect area = node.Require<RectTransform>().worldRect();
    for (const Node* child : node.children()) {
        if (!child->activeInHierarchy() || !child->Get<RectTransform>()) continue;
        const Rect inner = Footprint(*child);
        area = {glm::min(area.min, inner.min), glm::max(area.max, inner.max)};
    }
    return area;
}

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
