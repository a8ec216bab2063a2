#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/services/haptics.h"

namespace sudsway::platform {

/// Plays a list of small responses together, so that a rule need not know how its moment feels.
class FeedbackPlayer final : public Component {
public:
    /// Is given the player's node and the place of the moment. Reach other parts through that node: what a callback
    /// captures is not redirected when the node is cloned.
    using Callback = std::function<void(Node& node, Vec3 position)>;

    struct Feedback {
        std::string label;
        std::variant<HapticPreset, Callback> effect;
        bool active = true;
    };

    std::vector<Feedback> feedbacks;

    FeedbackPlayer& Add(std::string label, HapticPreset preset);
    FeedbackPlayer& Add(std::string label, Callback callback);
    /// Switches every entry with this label, if there is one.
    void SetFeedbackActive(std::string_view label, bool active);

    /// Plays the active entries in order, at the node's position.
    void PlayFeedbacks();
    void PlayFeedbacks(Vec3 position);
};

}  // namespace sudsway::platform
