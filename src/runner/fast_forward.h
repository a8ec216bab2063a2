#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::platform {
class FieldVisitor;
}

namespace sudsway::runner {

struct FastForwardOption {
    int SpeedMultiplier = 1;
    int UnlockLevel = 0;

    void Fields(FieldVisitor& v);
};

struct FastForwardData {
    /// In the order of the buttons.
    std::vector<FastForwardOption> fastForwardOptions;

    void Fields(FieldVisitor& v);
};

/// One speed for the ending runway. Tapping the chosen one again goes back to normal speed.
class FastForwardButton final : public Component {
public:
    /// With the chosen option, or null for none.
    static inline StaticEvent<const FastForwardOption*> OnFastForwardSettingChanged;

    Ref<Button> btn;
    Ref<Image> face;
    Ref<Text> txtSpeedAmount;
    Ref<Node> imgLock;

    void SetData(const FastForwardOption& option);
    bool IsLocked() const;
    void OnSelect();

private:
    void Awake() override;
    void Init();

    std::optional<FastForwardOption> data_;
    bool isChosen_ = false;
};

/// The row of speed buttons that shows while the character is on the ending runway. The choice is saved.
class EndingFastforwardController final : public Component {
public:
    static inline StaticEvent<> OnFastForwardSpeedChanged;

    Ref<CanvasGroup> layout;
    /// The remote list takes its place.
    FastForwardData fastForwardOptionsData;
    std::vector<Ref<FastForwardButton>> fastForwardOptionButtons;

    /// Puts the options on the clipboard, in the form of the remote value.
    void SerializeAndCopy() const;

private:
    void Awake() override;
    void Start() override;
    void Show(bool show);
};

}  // namespace sudsway::runner
