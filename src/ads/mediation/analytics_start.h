#pragma once

namespace sudsway::ads {

/// Starts the analytics SDK and then tells it, and the crash reporter, who the player is and what they agreed to.
void StartAnalyticsSdk();

struct MediationVersionReporter {
    /// Names the versions of the ad networks' adapters in crash reports.
    static void ReportVersionsToCrashReporter();
};

}  // namespace sudsway::ads
