#pragma once

#include <vector>

#include "platform/render/environment.h"

namespace sudsway::meta {

/// Gives the sky another colour every few levels, and while it rains. The horizon and the fog pale from it.
class CameraColorSelector final : public Component {
public:
    /// At least one.
    std::vector<Color> colors;
    Color rainColor;
    /// Levels for each colour.
    int colorChangeFrequency = 1;
    Ref<Environment> environment;

    static Color HorizonOf(Color sky);

    void ShowLevelColor();
    void ShowRainColor() { FadeTo(rainColor); }

private:
    /// Ahead of the buttons that bring back the rain of a timed unlock.
    int executionOrder() const override { return -1; }
    void Start() override;
    void FadeTo(Color sky);
};

}  // namespace sudsway::meta
