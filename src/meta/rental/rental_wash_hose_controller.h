#pragma once

#include "platform/scene/component.h"

namespace sudsway::meta {

/// Steers a hose that no character carries, sideways and up and down. The higher it is, the more it points down.
class RentalWashHoseController final : public Component {
public:
    float speed = 0;
    float XLimitMin = 0, XLimitMax = 0;

private:
    void Update() override;
};

}  // namespace sudsway::meta
