/*
 * Pins down what the player's save looks like in the prefs and how it is read back. Some tests
 * write through PrefsCodec or PlayerData and compare the raw PrefsStore entry, since saves already
 * on devices must stay readable. Others plant raw, damaged or older entries and expect a usable
 * value, with a log line where something was wrong. Balances, skins and the timed removal of ads
 * are checked through the same prefs.
 */
#include <gmock/gmock.h>

#include "core/save/player_data.h"
#include "core/save/prefs_codec.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/date_time.h"
#include "support/test_app.h"

namespace sudsway::core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

class SaveTest : public testing::Test {
protected:
    test::TestApp test;
};

TEST_F(SaveTest, EncodingsAreThoseOnPlayersDevices) {
    // The low half has its top bit set and is stored as a negative int. Reading must join it
    // without sign extension, or the high half would be lost.
    PrefsCodec::SetLong("long", 0x1'8000'0000);
    EXPECT_EQ(PrefsStore::GetInt("long_lowBits"), std::numeric_limits<int>::min());
    EXPECT_EQ(PrefsStore::GetInt("long_highBits"), 1);
    EXPECT_EQ(PrefsCodec::GetLong("long"), 0x1'8000'0000);
    EXPECT_EQ(PrefsCodec::GetLong("absent", -5), -5);

    PrefsCodec::SetIntArray("ints", std::vector{1, 256});
    EXPECT_EQ(PrefsStore::GetString("ints"), "AQEAAAAAAQAA");
    EXPECT_THAT(PrefsCodec::GetIntArray("ints"), ElementsAre(1, 256));

    // The strings are joined after the first bar with nothing between them, so a bar inside a
    // string, as in "é|", does no harm and an empty string still counts as an entry.
    const std::pair<Strings, std::string> cases[] = {
        {{"ab", "c"}, "AwIB|abc"},
        {{}, "Aw==|"},
        {{"é|", "", "😀"}, "AwIAAg==|é|😀"},
    };
    for (const auto& [strings, stored] : cases) {
        EXPECT_TRUE(PrefsCodec::SetStringArray("strings", strings));
        EXPECT_EQ(PrefsStore::GetString("strings"), stored);
        EXPECT_EQ(PrefsCodec::GetStringArray("strings"), strings);
    }
    // A string of 256 bytes is refused, and the refusal leaves the three strings stored before
    // untouched.
    EXPECT_FALSE(PrefsCodec::SetStringArray("strings", Strings{std::string(256, 'x')}));
    EXPECT_EQ(PrefsCodec::GetStringArray("strings").size(), 3);

    PlayerData::SetProfileData({"Ann", 1, 2, 3});
    EXPECT_EQ(PrefsStore::GetString("PlayerProfile"),
              R"({"profileName":"Ann","profilePictureId":1,"profileBorderId":2,"profileBackgroundId":3})");
}

TEST_F(SaveTest, CorruptValuesAreLoggedAndReadAsAbsent) {
    for (const char* stored : {"AwIB|ab", "AQIB|abc", "|", "!!!!|", "AQE=", "AwEAAAA=", ""}) {
        PrefsStore::SetString("array", stored);
        // Both readers get the same damaged entry and each has to log one line, hence the two.
        const std::size_t lines = test.log.lines().size();
        EXPECT_THAT(PrefsCodec::GetStringArray("array"), IsEmpty()) << stored;
        EXPECT_THAT(PrefsCodec::GetIntArray("array"), IsEmpty()) << stored;
        EXPECT_EQ(test.log.lines().size(), lines + 2) << stored;
    }

    int updates = 0;
    PlayerData::OnProfileUpdated.Subscribe(&test.app, [&] { ++updates; });
    PrefsStore::SetString("PlayerProfile", "{\"profileName\":");
    EXPECT_THAT(PlayerData::ProfileData().profileName, testing::MatchesRegex("Player 1[0-9]{3}"));
    // The first read replaces the broken profile and raises the event. The second finds the
    // replacement, so the count stays at one.
    PlayerData::ProfileData();
    EXPECT_EQ(updates, 1);

    PlayerData::CurrentLevel.Set(-4);
    EXPECT_EQ(PlayerData::LevelNumber(), 1);
    // NaN would spoil every later sum; the balance falls back to the 20 a new player starts with.
    PrefsStore::SetFloat("Money", std::nanf(""));
    EXPECT_EQ(PlayerData::Money().Value(), 20);
}

/// Every id is kept, and the name as the dialog would take it.
TEST(SavedProfile, ReadsWithANameThatTheDialogWouldTake) {
    std::string accented;
    for (int i = 0; i < 20; ++i) accented += "é";
    // Gives a piece of JSON with its trailing comma, since the border id follows it in the object.
    const auto named = [](std::string_view name) { return fmt::format(R"("profileName":"{}",)", name); };
    const struct {
        std::string name;
        std::string reads;
        int lines;
    } cases[] = {
        {named("Ann"), "Ann", 0},
        {named(std::string(1'000'000, 'a')), std::string(16, 'a'), 1},
        {named(accented), accented.substr(0, 32), 1},
        {named("  "), "Player 1443", 1},
        {"", "Player 1443", 1},
    };
    for (const auto& [name, reads, lines] : cases) {
        // Shortened because one case is a million characters long.
        SCOPED_TRACE(name.substr(0, 30));
        // A new app for each case gives both nameless profiles the same generated number and lets
        // the log count start at zero.
        test::TestApp run;
        PrefsStore::SetString("PlayerProfile", fmt::format(R"({{{}"profileBorderId":2}})", name));
        EXPECT_EQ(PlayerData::ProfileData().profileName, reads);
        EXPECT_EQ(PlayerData::ProfileData().profileBorderId, 2);
        EXPECT_EQ(run.log.Count("PlayerProfile"), lines);
    }
}

TEST_F(SaveTest, TimedNoAdsEndsAtItsExpiry) {
    PlayerData::NoAdsTemporaryExpiry.Set(std::to_string(DateTime::UtcNow().ToUnixSeconds() + 10));
    EXPECT_TRUE(PlayerData::IsAnyNoAdsActive());
    // Passes the expiry, after which the check also clears the stored time to "0".
    test.Run(11);
    EXPECT_FALSE(PlayerData::IsAnyNoAdsActive());
    EXPECT_EQ(PlayerData::NoAdsTemporaryExpiry(), "0");

    PlayerData::NoAdsTemporaryExpiry.Set("soon");
    EXPECT_FALSE(PlayerData::IsAnyNoAdsActive());
    EXPECT_EQ(test.log.Count("NoAdsTemporaryExpiry"), 1);
}

TEST_F(SaveTest, TheNextHandSkinIsTheFirstUnownedFromTheLastShown) {
    EXPECT_EQ(PlayerData::CurrentDisplayedHandSkin(), 1);
    // 14 is beyond the skins there are. The search still has to go round: 6, 7, 0 and 1 are owned,
    // so 2 is next.
    PlayerData::SetLastDisplayedHandSkin(14);
    PlayerData::SetOwnedHandSkins({0, 1, 6, 7});
    EXPECT_EQ(PlayerData::CurrentDisplayedHandSkin(), 2);
    PlayerData::SetOwnedHandSkins({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(PlayerData::HasAnyUnlockableSkin());
}

TEST_F(SaveTest, MoneyKeepsItsTotalAndTheLevelsEarnings) {
    std::vector<float> seen;
    PlayerData::Money().OnChanged.Subscribe(&test.app, [&] { seen.push_back(PlayerData::Money().Value()); });
    PlayerData::AddMoney(5, "test");
    EXPECT_EQ(PrefsStore::GetFloat("TotalMoney"), 25);
    // A negative amount is spent by its size: 25 becomes 15, not 35. Spending leaves the level's
    // earnings at 5.
    PlayerData::SpendMoney(-10, "test");
    EXPECT_EQ(PrefsStore::GetFloat("TotalMoney"), 15);
    EXPECT_EQ(*PlayerData::LevelEarnedMoney, 5);
    EXPECT_THAT(seen, ElementsAre(25, 15));
}

TEST_F(SaveTest, TicketsReadAnOldIntAndCanBeEndless) {
    ICurrency& tickets = PlayerData::SkipTickets();
    // Older saves hold this balance as an int under the same key. Add has to read the 3 from it
    // and write 4 as a float, without logging the type as an error.
    PrefsStore::SetInt("SkipTickets", 3);
    tickets.Add(1);
    EXPECT_EQ(PrefsStore::GetFloat("SkipTickets"), 4);

    EXPECT_FALSE(test.log.Contains("SkipTickets"));

    PlayerData::EndlessTicketsActive.Set(true);
    // Endless tickets show a fixed balance and spending leaves the stored 4 alone, so it is still
    // there once they end.
    tickets.Spend(1);
    EXPECT_EQ(tickets.Value(), 999999);
    EXPECT_EQ(PrefsStore::GetFloat("SkipTickets"), 4);
}

}  // namespace

}  // namespace sudsway::core
