/*
 * Checks two pieces that other social code builds on: reading a refusal's body into a code and a
 * message, and copying player data between models. Both are plain calls on values, with no client
 * or server behind them.
 */
#include <gmock/gmock.h>

#include "social/player/player.h"
#include "social/transport/social_utils.h"

namespace sudsway::social {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(ErrorBodyTest, ARefusalGivesItsCodeAndMessageOrSaysWhyItCannot) {
    struct Case {
        const char* body;
        std::int64_t code;
        const char* message;
    };
    // A missing code gives 0 and keeps the message. An empty or null body gives 0 with a fixed
    // text, and a body of the wrong shape gives -1.
    const Case cases[] = {
        {R"({"error_code":4003,"msg":"not found"})", 4003, "not found"},
        {R"({"msg":"no code"})", 0, "no code"},
        {"", 0, "Error code is null"},
        {"null", 0, "Error code is null"},
        {"<private words>", -1, "Error parsing response, error: "},
        {"[4003]", -1, "Error parsing response, error: "},
        {R"({"error_code":"private words"})", -1, "Error parsing response, error: "},
    };
    for (const Case& c : cases) {
        const TournamentErrorResponse error = SocialUtils::GetTournamentErrorResponse(HttpResponse::Reply(404, c.body));
        EXPECT_EQ(error.ErrorCode, c.code) << c.body;
        // Only the start is compared, because details of the parse error may follow it.
        EXPECT_THAT(error.Message, StartsWith(c.message)) << c.body;
        // The message goes into logs.
        EXPECT_THAT(error.Message, Not(HasSubstr("private"))) << c.body;
    }
}

TEST(SharedModelsTest, StatsAreFoundByExactIdAndCopiesKeepWhatIsTheirOwn) {
    Player player;
    player.socialId = "s1";
    player.playerName = "Ann";
    // Two rows share the id "a" and the first one counts, so the value is 3 and not 5. The row
    // with the empty id is there to show that a look-up of "" still gives 0.
    player.stats = {{.StatMetaId = "a", .Value = 3}, {.StatMetaId = "a", .Value = 5}, {.StatMetaId = "", .Value = 7}};
    EXPECT_EQ(player.GetStatValue("a"), 3);
    EXPECT_EQ(player.GetStatValue("A"), 0);
    EXPECT_EQ(player.GetStatValue(""), 0);

    const Player copy = player.Clone();
    EXPECT_EQ(copy.profilePicture, "") << "a missing picture is copied as an empty one";
    EXPECT_EQ(std::tie(copy.socialId, copy.playerName), std::tie(player.socialId, player.playerName));
    EXPECT_EQ(copy.GetStatValue("a"), 3);

    BoardPlayer row{.score = 40, .teamInfo = TeamInfo{"t", "Suds"}};
    // Takes over id and name but leaves the score and the team alone.
    row.FillBaseData(player);
    EXPECT_EQ(std::tie(row.socialId, row.playerName, row.score), std::tuple("s1", "Ann", 40));
    EXPECT_EQ(row.GetTeamInfo().teamName, "Suds");

    BoardPlayer other{.socialId = "s2", .score = 9};
    // Filled from another board row, it also receives the team, while its own score of 9 stays.
    other.FillBaseData(row);
    EXPECT_EQ(std::tie(other.socialId, other.score, other.teamInfo->teamId), std::tuple("s1", 9, "t"));
}

}  // namespace

}  // namespace sudsway::social
