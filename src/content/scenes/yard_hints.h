#pragma once

#include "platform/scene/node.h"

namespace sudsway::meta {
class RentalAreaManager;
}

namespace sudsway::content {

/// Keeps the yard's hints in the world, over the card of the car that each of them speaks of, so that they scroll
/// with the row and never meet the yard's own buttons.
class YardHints final : public Component {
public:
    Ref<meta::RentalAreaManager> yard;
    Ref<Node> rentHint, collectHint, cleanHint;

private:
    void LateUpdate() override;
};

}  // namespace sudsway::content
