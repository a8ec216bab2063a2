#pragma once

#include "core/save/saved_value.h"
#include "platform/scene/component.h"
#include "runner/abilities/ability_data.h"

namespace sudsway::runner {

/// Offers a second washer for the dirt area ahead: free the first few times, and then for a video.
class DoublePressureOfferBar final : public Component {
public:
    static constexpr core::SavedInt FreeUsedAmount{.key = "DoublePressureFreeUsedAmount", .least = 0};

    Ref<CanvasGroup> layout;
    Ref<Button> btnUse, btnFreeUse;
    Ref<Image> timerProgressBar;
    Ref<AbilityData> abilityData;
    float showDuration = 10;

    static bool FreeAvailable();

    void Use();
    void UseFree();
    void Hide();

private:
    void Awake() override { Hide(); }
    void Start() override;

    void Show();
    void OnVideoEnded(bool watched);
};

}  // namespace sudsway::runner
