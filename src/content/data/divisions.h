#pragma once

#include "events/leaderboard/division_visuals.h"
#include "events/leaderboard/leaderboard_data.h"

namespace sudsway::content {

/// The leaderboard of the app run.
events::LeaderBoardData& Leaderboard();
events::DivisionVisualDatas DivisionVisuals();

}  // namespace sudsway::content
