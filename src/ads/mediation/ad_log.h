/*
 * Formats the ads layer's messages and writes them to the publisher's log under a fixed tag. Each
 * constant below is called like a function, and LogStep gives ad events and errors a common
 * wording.
 */
#pragma once

#include <fmt/format.h>

#include "platform/services/ad_mediation.h"
#include "sdk/vellum_log.h"

namespace sudsway::ads {

/// One of the ads layer's tags in the publisher's log.
struct AdLog {
    std::string_view tag;

    // The format is checked when the call runs, not when it is compiled, so callers may choose it
    // at run time, as AdContext::Bid does. One that asks for more arguments than it gets throws.
    template <typename... Args>
    void operator()(std::string_view format, const Args&... args) const {
        sdk::VellumLog::Log(tag, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <typename... Args>
    void Error(std::string_view format, const Args&... args) const {
        sdk::VellumLog::LogError(tag, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

inline constexpr AdLog kEventLog{"TBADS-EVENTS"};
inline constexpr AdLog kMediationLog{"MEDIATION"};
inline constexpr AdLog kPostBidLog{"POSTBID"};
inline constexpr AdLog kBidFloorLog{"Bidfloor test: "};
inline constexpr AdLog kReplacementLog{"RW-REPLACEMENT"};

inline void LogStep(std::string_view step, const AdInfo& ad) {
    kEventLog("{}: {} from {}, revenue {}", step, ad.adUnitId, ad.networkName, ad.revenue);
}

inline void LogStep(std::string_view step, const AdError& error) {
    kEventLog("{}: {}, {}", step, NameOf(error.code), error.message);
}

}  // namespace sudsway::ads
