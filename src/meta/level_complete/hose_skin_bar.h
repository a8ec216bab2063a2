#pragma once

#include <functional>

#include "core/catalogues/hose_data.h"
#include "platform/scene/component.h"

namespace sudsway::meta {

/// A picture of the next hose, which fills a little with every completed level.
class HoseSkinBar final : public Component {
public:
    core::HoseDataListSO* hoses = nullptr;
    Ref<Text> txtProgress;
    Ref<Image> imgProgress, imgProgressBackground;
    /// A sibling, where the bar goes to make room for the multiplier.
    Ref<Node> finalPosition;

    bool HasNextHose() const;
    /// Saves this level's step at once, counts up to it, and then calls Complete.
    void Progress(std::function<void()> onComplete);
    void Complete();
    /// In percent.
    void DisplayProgress(int progress);

private:
    void Start() override;

    std::function<void()> onComplete_;
};

}  // namespace sudsway::meta
