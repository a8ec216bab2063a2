#pragma once

#include <string>

#include "platform/scene/per_run.h"

namespace sudsway::sdk {

/// The player's answer to the device's question about tracking for advertising.
struct IdfaConsentResult {
    enum class Status { Waiting = 0, Resolved = 1 };

    Status status = Status::Waiting;
    /// Such as "authorized" or "denied".
    std::string resultValue;

    static IdfaConsentResult& GetInstance() {
        static const PerRun<IdfaConsentResult> instance;
        return *instance;
    }
};

}  // namespace sudsway::sdk
