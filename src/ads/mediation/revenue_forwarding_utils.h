#pragma once

#include "platform/services/ad_mediation.h"

namespace sudsway::ads {

/// Reports ad revenue to the app-events SDK as purchases: first when a new player reaches a threshold, and from then
/// on in smaller amounts.
class RevenueForwardingUtils {
public:
    /// The first call's arguments stay for the run.
    static RevenueForwardingUtils& GetInstance(double threshold, int frequencyPercentage);

    RevenueForwardingUtils(double threshold, int frequencyPercentage);

    void UpdateRevenue(const AdInfo& ad);

private:
    void Forward();

    double frequency_;
    bool firstForwarding_;
    double threshold_;
    double lifeTimeRevenue_;
    double revenueToSend_;
};

}  // namespace sudsway::ads
