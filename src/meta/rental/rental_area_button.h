#pragma once

#include "core/save/saved_value.h"
#include "platform/scene/component.h"

namespace sudsway::meta {

/// The menu's way into the rental yard. It is locked until the player has a car.
class RentalAreaButton final : public Component {
public:
    static constexpr core::SavedBool IsRentalButtonTutorialCompleted{"IsRentalButtonTutorialCompleted"};

    /// Below this node, which keeps its place in the menu while the tutorial lifts it.
    Ref<Button> btn;
    Ref<Text> txtBtn;
    Ref<Image> icon;
    Ref<Node> lockArea, notificationIcon;

    /// Whether the player has a car.
    static bool RentalButtonActive();
    static bool WillShowTutorial() { return !IsRentalButtonTutorialCompleted() && RentalButtonActive(); }

private:
    void Awake() override;
    void Start() override;
    void CallForAttention();
    Sequence PointOut();
    void OpenYard();
};

}  // namespace sudsway::meta
