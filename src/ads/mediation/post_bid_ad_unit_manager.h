#pragma once

#include <functional>

#include "ads/mediation/post_bid_config.h"

namespace sudsway::ads {

struct Ilrd;

/// A waterfall of units, each of which is asked to beat the price that the one before it reached. The pointers that it
/// returns are null when there is no such unit.
class PostBidAdUnitManager {
public:
    using Unit = PostBidAdUnitState;
    using IsReady = std::function<bool(const std::string& adUnitId)>;

    std::function<void(const std::string& adUnitId, std::string_view key, const std::string& floor)> OnApplyFloorPrice;

    explicit PostBidAdUnitManager(PostBidConfig config) : config_(std::move(config)) {}

    const PostBidConfig& Config() const { return config_; }

    Unit* GetUnit(std::string_view adUnitId);
    Unit* GetNextUnit(const Unit& unit) { return At(unit.Index + 1); }
    Unit* GetPreviousUnit(const Unit& unit) { return At(unit.Index - 1); }
    /// Where the cycle starts.
    Unit& GetFirstUnit() { return config_.Units[cycleStart_]; }
    Unit& GetChainFirstUnit() { return config_.Units.front(); }
    bool IsFirstUnit(std::string_view adUnitId) const { return adUnitId == config_.Units.front().Id; }
    Unit* GetHighestPriorityReadyUnit(const IsReady& isReady) { return LastReadyFrom(cycleStart_, isReady); }
    Unit* GetAnyReadyUnit(const IsReady& isReady) { return LastReadyFrom(0, isReady); }

    std::optional<std::string> TryGetFloorPrice(const Unit& unit);
    void LoadWithEcpmFloor(const std::string& adUnitId, const std::function<void(const std::string&)>& load);

    /// Whether it beats the previous unit's.
    bool IsEcpmValid(const Unit& unit, double ecpm);
    void UpdateLastEcpm(Unit& unit, double ecpm);

    /// Spends an attempt, or lowers a dynamic floor.
    bool HasRetryAttemptsLeft(Unit& unit) const;
    static void ResetEcpm(Unit& unit) { unit.RetryAttempts = 0; }
    void AddConsecutiveFailCycle(Unit& unit) const;
    bool IsUnitDisabledDueToConsecutiveFails(const Unit& unit) const;

    void ResetCycle();
    void SetCycleStartUnit(std::string_view adUnitId);

    // Each adds to a record what is known of its unit.
    void AddUnitFields(Ilrd& record);
    void AddFloorFields(Ilrd& record);
    void AddLoadFailureFields(Ilrd& record);
    void AddShownFields(Ilrd& record);

private:
    Unit* At(int index);
    Unit* LastReadyFrom(int firstIndex, const IsReady& isReady);
    bool CountsFailCycles(const Unit& unit) const;

    PostBidConfig config_;
    int cycleStart_ = 0;
};

}  // namespace sudsway::ads
