#pragma once

#include "platform/scene/component.h"

namespace sudsway::meta {

/// The strip that the banner lies on. Its node has an Image, which is disabled at first.
class BannerArea final : public Component {
public:
    static float CalculateBannerHeightAndroid();
    static int CalculateBannerHeightIos();

private:
    void Start() override;
    Sequence Appear();
};

}  // namespace sudsway::meta
