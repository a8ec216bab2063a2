/*
 * Checks how remote values are chosen: the level order by the version the player installed, and a
 * single number by its remote name with the asset's own value as the fallback.
 */
#include "core/remote_variables.h"

#include <gmock/gmock.h>

#include "core/save/player_data.h"
#include "sdk/remote_config.h"
#include "support/test_app.h"

namespace sudsway::core {
namespace {

using testing::ElementsAre;

class RemoteVariablesTest : public testing::Test {
protected:
    test::TestApp test;

    static void Remote(const char* key, const char* value) { sdk::RemoteConfig::GetInstance().Set(key, value); }
};

TEST_F(RemoteVariablesTest, TheLevelOrderFollowsTheVersionThePlayerInstalled) {
    Remote("level_index2", "2");
    Remote("level_index3", "3");
    // The newer order begins at 3.5.0. "3.5" has fewer parts and ranks below it, "3.10" ranks
    // above because 10 > 5, and a version that cannot be read counts as old.
    const std::pair<const char*, int> cases[] = {
        {"3.4.0", 2}, {"3.5", 2}, {"3.5.0", 3}, {"3.10", 3}, {"4", 3}, {"", 2}, {"new", 2},
    };
    for (const auto& [version, list] : cases) {
        PlayerData::InstallVersion.Set(version);
        EXPECT_THAT(RemoteVariables::level_no_list(), ElementsAre(list)) << version;
    }
    EXPECT_EQ(RemoteVariables::default_level_no_list().size(), 33);
}

TEST_F(RemoteVariablesTest, AnAssetWithoutARemoteNameKeepsItsOwnValue) {
    // Even a value stored under the empty name must not reach an asset that has no remote name.
    Remote("", "3");
    Remote("unlock_level", "9");
    EXPECT_EQ(RemoteVariables::GetIntValue("", 7), 7);
    EXPECT_EQ(RemoteVariables::GetIntValue("unlock_level", 7), 9);
    EXPECT_EQ(RemoteVariables::GetIntValue("absent", 7), 7);
}

}  // namespace
}  // namespace sudsway::core
