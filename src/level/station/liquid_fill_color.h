#pragma once

#include "platform/scene/component.h"

namespace sudsway::core {
class LiquidColorDataListSO;
}

namespace sudsway::level {

/// Keeps the liquid on its node in the player's water colour.
class LiquidFillColor final : public Component {
public:
    const core::LiquidColorDataListSO* colorDataList = nullptr;

private:
    void Start() override;
    void Apply();
};

}  // namespace sudsway::level
