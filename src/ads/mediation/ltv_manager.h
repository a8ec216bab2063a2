#pragma once

namespace sudsway::ads {

/// What this player has earned the game so far, in US dollars, kept on the device.
class LtvManager {
public:
    static LtvManager& GetInstance();

    LtvManager();

    /// From ads.
    float LifeTimeRevenue() const { return lifeTimeRevenue_; }
    int ConversionValue() const;
    float IapLifetimeRevenue() const;
    bool IsBuyer() const { return isBuyer_; }

    /// Adds one impression.
    void UpdateRevenue(float revenue);

private:
    float lifeTimeRevenue_;
    bool isBuyer_;
};

}  // namespace sudsway::ads
