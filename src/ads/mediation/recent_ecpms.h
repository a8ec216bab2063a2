#pragma once

#include <vector>

#include "platform/services/ad_mediation.h"
#include "platform/text/json_record.h"

namespace sudsway::ads {

struct Ilrd;

/// Oldest first.
struct RecentEcpmSnapshot {
    std::vector<double> interstitialEcpms;
    std::vector<double> rewardedEcpms;

    void Fields(FieldVisitor& v) {
        v("interstitialEcpms", interstitialEcpms);
        v("rewardedEcpms", rewardedEcpms);
    }
};

/// The eCPMs of the full-screen ads last shown, kept across runs.
class RecentEcpms {
public:
    static constexpr int MaxRecentEcpmCount = 20;

    static bool IsValidEcpm(double ecpm);
    static int GetRecentEcpmWindowSize();

    /// Only the first call reads the file.
    void LoadPersistedRecentEcpms();
    void TrackShownEcpm(AdFormat format, double ecpm);
    void ApplyRecentEcpms(Ilrd& record) const;
    /// 0 when there are none.
    double GetRecentRewardedEcpmAverage() const;

private:
    RecentEcpmSnapshot shown_;
    bool recentEcpmsLoaded_ = false;
};

}  // namespace sudsway::ads
