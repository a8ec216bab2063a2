#include <gmock/gmock.h>

#include "platform/text/json.h"
#include "social/fixtures/social_client.h"

namespace sudsway::example {

/// From examples/social.cpp.
void StartSocial();

namespace {

TEST(ExampleTest, TwoPlayersEndUpInOneTeamAndBothScore) {
    test::StandInBackEnd backEnd;
    backEnd.On("/tournament/all", R"({"tournaments":[{"id":7,"schedule_id":3,"state":1}]})");
    backEnd.On("/tournament/join", "{}");
    backEnd.On("/tournament/score", R"({"added_score":120})");

    for (const std::string user : {"ann", "bob"}) {
        test::SocialClient client(backEnd, user);
        StartSocial();
        // Waits for both effects, as the score and the team membership arrive through separate
        // requests.
        client.Await([&] { return client.log.Contains("/tournament/score") && backEnd.TeamOf("s-" + user) == "t1"; });
    }
    EXPECT_EQ(backEnd.BodiesOf("/tournament/score").size(), 2u);
}

}  // namespace
}  // namespace sudsway::example
