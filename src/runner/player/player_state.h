#pragma once

#include <string_view>

#include "platform/fwd.h"

namespace sudsway::runner {

enum class PlayerState {
    running,
    washing,        ///< In a dirt area, with the pressure washer.
    ending,         ///< Stopped by a pile.
    finishRunning,  ///< On the ending runway.
    carWashing,
};

constexpr std::string_view NameOf(PlayerState state) {
    switch (state) {
        case PlayerState::washing: return "washing";
        case PlayerState::ending: return "ending";
        case PlayerState::finishRunning: return "finishRunning";
        case PlayerState::carWashing: return "carWashing";
        default: return "running";
    }
}

}  // namespace sudsway::runner
