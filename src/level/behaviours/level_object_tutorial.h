#pragma once

#include <string>

#include "platform/scene/node.h"

namespace sudsway::level {

/// The hint above an object that the player meets for the first time.
class LevelObjectTutorial final : public Component {
public:
    Ref<Text> txtTutorial;
    /// What is shown and hidden: the text's node, or one above it.
    Ref<Node> view;
    /// In the world.
    float viewScale = 1;

    void Show(std::string text);
    void Hide() { view->SetActive(false); }

private:
    void Update() override;
};

}  // namespace sudsway::level
