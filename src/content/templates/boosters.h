#pragma once

#include "platform/fwd.h"

namespace sudsway::content {

/// Every booster of the character, with the extra hands. `aim` is where their streams find targets, and `emptyHand`
/// the model that the second hose replaces.
void AddBoosters(Node& character, Node& aim, Node& emptyHand);

}  // namespace sudsway::content
