#pragma once

#include "events/daily_login/daily_login_reward_manager.h"

namespace sudsway::content {

/// The calendar of seven days, closed.
events::DailyLoginRewardManager& AddDailyLogin(Node& scene);

}  // namespace sudsway::content
