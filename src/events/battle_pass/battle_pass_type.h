/*
 * Tells three kinds of pass apart and turns a kind into text, with "Free" for any value it does
 * not list.
 */
#pragma once

#include <string_view>

#include "platform/fwd.h"

namespace sudsway::events {

enum class BattlePassType { Free, Paid, Subscription };

constexpr std::string_view NameOf(BattlePassType type) {
    switch (type) {
        case BattlePassType::Paid: return "Paid";
        case BattlePassType::Subscription: return "Subscription";
        default: return "Free";
    }
}

}  // namespace sudsway::events
