/*
 * Plays the game from its first boot and from a late save to check how event windows are
 * introduced. After each pause the tests ask which windows are open, require exactly one, note its
 * name and close it, until a pause ends with none open. The notes then show the order in which the
 * windows came up.
 */
#include <gmock/gmock.h>

#include "events/battle_pass/progress_popup.h"
#include "events/daily_login/daily_login_reward_manager.h"
#include "events/leaderboard/leaderboard_in_game.h"
#include "events/wheel/wheel_entrances.h"
#include "meta/game_fixture.h"

namespace sudsway::events {
namespace {

class Introductions : public meta::GameTest {
protected:
    /// Without the tutorials, which belong over their popups.
    static std::vector<std::string> OpenWindows() {
        std::vector<std::string> names;
        if (DailyLoginRewardManager::Instance->mainPanel->activeSelf()) names.emplace_back("calendar");
        if (Scene::Find<WonderWheelStartPanel>()) names.emplace_back("wheel");
        if (Scene::Find<ProgressPopup>()->isOpen()) names.emplace_back("pass");
        if (Scene::Find<AchievementLeaderboardPopup>()->isOpen()) names.emplace_back("league");
        // Any other open popup counts as an offer; the two event popups are left out here because
        // they were already named above.
        for (const Ref<core::Popup>& popup : Scene::FindAll<core::Popup>()) {
            const bool isEvent = popup->node().Get<ProgressPopup>() || popup->node().Get<AchievementLeaderboardPopup>();
            if (popup->isOpen() && !isEvent) names.emplace_back("offer");
        }
        return names;
    }

    void CloseWindow() {
        // The tutorial lies over its popup, so it has to go before the window's own button is
        // tapped.
        if (playtest::ShowsText("How It Works")) Run("wait 3\ntap Got it!\nwait 3");
        Run(Offers("Claim") ? "tap Claim" : "tap Close");
    }
};

TEST_F(Introductions, TheLocalPublisherBringsInOneEventAtATimeAndNoWindowCoversAnother) {
    std::map<std::string, int> firstLevels;
    Run("boot");
    for (int level = 1; level <= 12; ++level) {
        for (Run("wait 4"); !OpenWindows().empty(); Run("wait 4")) {
            ASSERT_THAT(OpenWindows(), testing::SizeIs(1)) << "level " << level;
            // try_emplace keeps the first level stored for a name, so a window that returns later
            // does not move its introduction.
            firstLevels.try_emplace(OpenWindows().front(), level);
            CloseWindow();
        }
        Run("play 1 good");
    }

    // at() throws for a window that never came up, which also fails the test.
    EXPECT_LT(firstLevels.at("calendar"), firstLevels.at("wheel"));
    EXPECT_LT(firstLevels.at("wheel"), firstLevels.at("pass"));
    EXPECT_LT(firstLevels.at("pass"), firstLevels.at("league"));
}

TEST_F(Introductions, AWheelFirstMetLateWaitsForTheLevelsOwnPopups) {
    Run("pref int CurrentLevel 10\nboot");
    std::vector<std::string> seen;
    for (Run("wait 4"); !OpenWindows().empty(); Run("wait 4")) {
        ASSERT_THAT(OpenWindows(), testing::SizeIs(1)) << "after " << testing::PrintToString(seen);
        seen.push_back(OpenWindows().front());
        CloseWindow();
    }
    ASSERT_THAT(seen, testing::Contains("offer"));
    EXPECT_EQ(seen.back(), "wheel");
}

}  // namespace
}  // namespace sudsway::events
