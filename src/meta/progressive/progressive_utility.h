#pragma once

#include "core/remote_value.h"

namespace sudsway::meta {

/// The publisher's switch for the game's other look, in which a mascot runs along with floating gloves.
class ProgressiveUtility {
public:
    static constexpr core::RemoteBool IsActive{"progressive_active", false};
};

}  // namespace sudsway::meta
