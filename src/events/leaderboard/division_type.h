#pragma once

#include <string_view>

#include "platform/fwd.h"

namespace sudsway::events {

/// The leaderboard's divisions, from the lowest. The numbers are saved.
enum class DivisionType { Bronze, Silver, Gold, Master, Champion };

constexpr std::string_view NameOf(DivisionType type) {
    switch (type) {
        case DivisionType::Silver: return "Silver";
        case DivisionType::Gold: return "Gold";
        case DivisionType::Master: return "Master";
        case DivisionType::Champion: return "Champion";
        default: return "Bronze";
    }
}

}  // namespace sudsway::events
