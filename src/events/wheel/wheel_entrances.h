#pragma once

#include "events/wheel/wheel_host.h"
#include "events/wheel/wheel_widgets.h"
#include "platform/ui/button.h"

namespace sudsway::events {

// The two ways to the wheel's panel.

class WonderWheelManager;

/// The wheel's button in the menu, on the node of its Button.
class WonderWheelMainButton final : public Component {
public:
    /// A "+" that flies into the button, where it goes, and what shows when it lands.
    Ref<RectTransform> mainButtonPlus, mainButtonPlusTarget;
    Ref<Node> mainButtonPlusParticle;
    /// With the clips "animation" and "Idle".
    Ref<ClipPlayer> icon;

    void Initialize(Ref<IWonderWheelAPI> wonderWheelAPI, std::function<void()> onButtonClicked);
    void OnButtonClicked();
    Sequence PlusTicketAnim();
    void StartIconAnimation();

private:
    Sequence AnimateIcon();

    Ref<IWonderWheelAPI> wonderWheelAPI_;
    std::function<void()> onClicked_;
    Vec2 buttonPlusInitPos_{0};
};

/// Introduces the wheel, once.
class WonderWheelStartPanel final : public Component {
public:
    Ref<Node> window;
    Ref<Button> closeButton, letsGoButton;

    void Initialize(WonderWheelManager& manager, Ref<IWonderWheelAPI> wonderWheelAPI);
    void ShowPanel();
    void HidePanel() { node().SetActive(false); }
    void OnLetsGoButtonClicked();
    void OnCloseButtonClicked();

private:
    Ref<WonderWheelManager> manager_;
    Ref<IWonderWheelAPI> wonderWheelAPI_;
};

}  // namespace sudsway::events
