#pragma once

#include <string_view>

namespace sudsway::events {

/// What players know the battle pass as.
inline constexpr std::string_view kBattlePassName = "Veduzod'e Dudi";

}  // namespace sudsway::events
