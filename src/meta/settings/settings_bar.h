#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace sudsway::meta {

/// The switches for sound, music and vibration and the privacy button, which unfold from the settings button.
class SettingsBar final : public Component {
public:
    struct Switch {
        Ref<Button> button;
        Ref<Image> image;
        Sprite on, off;

        void Show(bool isOn) const;
    };

    Switch sound, music, vibration;
    Ref<Button> btnPrivacy;
    bool isOpen = false;

    void ToggleOpen();
    void CloseToggleByLevelStart();
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();

private:
    void Start() override;
};

/// Takes the settings button away when the level starts.
class SettingsButtonController final : public Component {
public:
    /// Optional.
    Ref<SettingsBar> settingsBar;

    void CloseSettingsButton();

private:
    void Awake() override;
};

}  // namespace sudsway::meta
