/*
 * Keeps each division's pictures in one map for the run, filled once from a list and then looked
 * up by type.
 */
#pragma once

#include <map>

#include "events/leaderboard/division_type.h"
#include "platform/scene/per_run.h"
#include "platform/ui/sprite.h"

namespace sudsway::events {

struct DivisionVisualData {
    DivisionType type = DivisionType::Bronze;
    /// The emblem.
    Sprite sprite;
    Sprite tabBackgroundSprite, itemBackgroundSprite, rewardChestSprite;
};

using DivisionVisualDatas = std::vector<DivisionVisualData>;

class DivisionVisualDataManager {
public:
    /// Only the first call of a run counts.
    static void Initialize(const DivisionVisualDatas& visuals) {
        if (Count() > 0) return;
        // If a type is listed twice, the later entry wins.
        for (const DivisionVisualData& visual : visuals) (*visuals_)[visual.type] = visual;
    }

    // Throws for a type that was not in the list, so Initialize has to come before any lookup.
    static const DivisionVisualData& GetData(DivisionType type) { return visuals_->at(type); }
    static int Count() { return static_cast<int>(visuals_->size()); }

private:
    static inline PerRun<std::map<DivisionType, DivisionVisualData>> visuals_;
};

}  // namespace sudsway::events
