#pragma once

#include "meta/profile/profile_icons.h"

namespace sudsway::content {

/// The avatars, borders or backgrounds that a profile picture is made of.
meta::ProfileIconDatas ProfileIcons(meta::ProfileIconType type);

}  // namespace sudsway::content
