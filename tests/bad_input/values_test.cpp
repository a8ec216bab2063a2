// Every remote value and every saved value, in turn empty, zero, -1, huge, not a number and garbage: the game boots and
// a level can be finished.
//
// In CI each key meets one of the six values, several keys to a start. SUDSWAY_CASES=all gives every key every value,
// one to a start; SUDSWAY_CASES=N a seeded sample of N of those.

#include <cmath>
#include <limits>
#include <regex>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "bad_input/mutator.h"
#include "core/save/player_data.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/json.h"
#include "playtest/script.h"
#include "support/test_app.h"

namespace sudsway::test {
namespace {

enum class Bad { Empty, Zero, MinusOne, Huge, NotANumber, Garbage };
constexpr std::array kBadValues = {Bad::Empty, Bad::Zero, Bad::MinusOne, Bad::Huge, Bad::NotANumber, Bad::Garbage};
constexpr std::string_view kGarbage = "\x01{]\xff\"garbage";

enum class Kind { Int, Float, Text };

struct Key {
    std::string name;
    bool remote;
    /// What the game saves under it.
    Kind kind = Kind::Int;
};

struct Case {
    Key key;
    Bad value;

    std::string Name() const {
        constexpr std::array kNames = {"empty", "0", "-1", "huge", "NaN", "garbage"};
        return fmt::format("{} {} = {}", key.remote ? "remote" : "pref", key.name, kNames[static_cast<int>(value)]);
    }
};

std::string RemoteText(Bad value) {
    switch (value) {
        case Bad::Empty: return "";
        case Bad::Zero: return "0";
        case Bad::MinusOne: return "-1";
        case Bad::Huge: return std::to_string(std::numeric_limits<int>::max());
        case Bad::NotANumber: return "NaN";
        case Bad::Garbage: break;
    }
    return std::string(kGarbage);
}

/// A saved value in the key's own type where it has one, else of the wrong type.
void SetPref(const Key& key, Bad value) {
    if (value == Bad::Empty || value == Bad::Garbage) return PrefsStore::SetString(key.name, RemoteText(value));
    if (value == Bad::NotANumber) return PrefsStore::SetFloat(key.name, std::numeric_limits<float>::quiet_NaN());
    const int number = value == Bad::Zero ? 0 : value == Bad::MinusOne ? -1 : std::numeric_limits<int>::max();
    switch (key.kind) {
        case Kind::Int: return PrefsStore::SetInt(key.name, number);
        case Kind::Float:
            return PrefsStore::SetFloat(key.name, value == Bad::Huge ? std::numeric_limits<float>::max() : number);
        case Kind::Text: return PrefsStore::SetString(key.name, RemoteText(value));
    }
}

/// Each first group of `pattern` in the game's sources.
std::set<std::string> FindInSources(const std::regex& pattern, std::string_view onlyIn = {}) {
    std::set<std::string> found;
    const std::filesystem::path sources = AssetPath("").parent_path().parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = ReadFile(entry.path()).value_or("");
        if (!onlyIn.empty() && text.find(onlyIn) == std::string::npos) continue;
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
            found.insert((*match)[1]);
    }
    return found;
}

/// The keys that the game reads from its remote configuration: its tables of remote values, its direct reads, the
/// values that the publisher serves and the remote names in the data files.
std::set<std::string> RemoteKeys() {
    std::set<std::string> keys =
        FindInSources(std::regex(R"re(Remote(?:Bool|Int|Float|Text|Order)\s+\w+\s*\{\s*(?:\.key\s*=\s*)?"(\w+)")re"));
    keys.merge(FindInSources(std::regex(R"re(\.Get(?:Int|Bool|Float|Long|Double)?\(\s*"(\w+)")re"), "RemoteConfig"));
    const Json served = ParseJson(ReadFile(AssetPath("publisher/remote_config.json")).value()).value();
    for (const auto& item : served.items()) keys.insert(item.key());
    const std::regex remoteName(R"re("\w*RemoteName\w*"\s*:\s*"(\w+)")re");
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("data"))) {
        const std::string text = ReadFile(entry.path()).value_or("");
        for (std::sregex_iterator match(text.begin(), text.end(), remoteName), end; match != end; ++match)
            keys.insert((*match)[1]);
    }
    return keys;
}

/// The keys that the game saves: those its tables name, and those a level of play leaves behind, with their types.
std::map<std::string, Kind> PrefKeys() {
    std::map<std::string, Kind> keys;
    for (const std::string& key :
         FindInSources(std::regex(R"re(Saved(?:Int|Bool)\s+\w+\s*\{\s*(?:\.key\s*=\s*)?"(\w+)")re")))
        keys[key] = Kind::Int;
    for (const std::string& key : FindInSources(std::regex(R"re(SavedString\s+\w+\s*\{\s*(?:\.key\s*=\s*)?"(\w+)")re")))
        keys[key] = Kind::Text;
    playtest::Session session;
    playtest::RunScript(session, "boot\nplay 1 good");
    for (const auto& [key, value] : PrefsStore::All())
        keys[key] = std::array{Kind::Int, Kind::Float, Kind::Text}[value.index()];
    return keys;
}

const std::vector<Key>& AllKeys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> all;
        for (const std::string& name : RemoteKeys()) all.push_back({name, true});
        for (const auto& [name, kind] : PrefKeys()) all.push_back({name, false, kind});
        return all;
    }();
    return keys;
}

/// One start of the game with these values in place, played through one level.
void PlayWith(const std::vector<Case>& cases, bool good) {
    std::vector<std::string> names;
    names.reserve(cases.size());
    for (const Case& each : cases) names.push_back(each.Name());
    SCOPED_TRACE(fmt::format("{}", fmt::join(names, ", ")));
    playtest::Session session;
    session.app();
    for (const Case& each : cases) {
        if (each.key.remote)
            session.publisher().Set(each.key.name, RemoteText(each.value));
        else
            SetPref(each.key, each.value);
    }
    EXPECT_NO_THROW(playtest::RunScript(session, good ? "boot\nplay 1 good" : "boot\nplay 1 idle"));
}

constexpr int kShards = 8;
constexpr std::size_t kKeysPerStartInCi = 8;

class BadValues : public testing::TestWithParam<int> {};

TEST_P(BadValues, LeaveAGameThatBootsAndFinishesALevel) {
    const RunLength run = RunLength::FromEnvironment(-1);
    const std::vector<Key>& keys = AllKeys();
    ASSERT_GT(keys.size(), 200u);
    Random random(run.seed);

    std::vector<std::vector<Case>> starts;
    if (run.cases < 0) {
        // Each key one value, the values turning round, a few keys to a start.
        const int offset = random.Range(0, static_cast<int>(kBadValues.size()));
        for (std::size_t index = 0; index < keys.size(); ++index) {
            if (index % kKeysPerStartInCi == 0) starts.emplace_back();
            starts.back().push_back({keys[index], kBadValues[(index + offset) % kBadValues.size()]});
        }
    } else {
        for (const Key& key : keys)
            for (const Bad value : kBadValues) starts.push_back({{key, value}});
        for (std::size_t i = starts.size(); i > 1; --i)
            std::swap(starts[i - 1], starts[random.Range(0, static_cast<int>(i))]);
        if (run.cases > 0 && static_cast<std::size_t>(run.cases) < starts.size()) starts.resize(run.cases);
    }
    for (std::size_t index = GetParam(); index < starts.size(); index += kShards) {
        PlayWith(starts[index], index % 2 == 1);
    }
}

/// Values that once left the game stuck: a runway whose lines never came, a splash that never went.
TEST(BadValuesFound, LeaveAGameThatBootsAndFinishesALevel) {
    for (const char* distance : {"2147483647", "100"}) {
        playtest::Session session;
        session.publisher().Set("ending_distance_between_lines", distance);
        EXPECT_NO_THROW(playtest::RunScript(session, "boot\nplay 1 good")) << distance;
    }
    playtest::Session session;
    session.publisher().Set("vellum_minimum_time_to_load_gamescene", "1e30");
    EXPECT_NO_THROW(playtest::RunScript(session, "boot\nplay 1 idle"));
}

/// The bucket's offer counts on from the saved level, which once overflowed.
TEST(BadValuesFound, AHugeBucketLevelStillGetsItsOffer) {
    playtest::Session session;
    session.publisher().Set("upgrade_capacity_max_count", "2147483647");
    EXPECT_NO_THROW(playtest::RunScript(
        session, "pref int CurrentLevel 12\npref int BucketUpgradeLevel 2147483647\nboot\nplay 1 idle"));
}

/// Saved levels at the largest int, where the game counts on from them: the offers due on every level, the
/// testers' panel and the shop's cards.
TEST(BadValuesFound, HugeSavedLevelsStillPlay) {
    struct Start {
        const char* what;
        const char* script;
    };
    const std::array starts = {
        Start{"water colour offer",
              "remote liquid_upgrade_first_level 1\nremote liquid_upgrade_frequency 1\n"
              "pref int LiquidColorUpgradeLevel 2147483647\nboot\nplay 1 idle"},
        Start{"washer offer",
              "remote popup_pressure_washer_upgrade_first_level 1\nremote popup_pressure_washer_upgrade_frequency 1\n"
              "remote popup_pressure_washer_upgrade_max_count 2147483647\n"
              "pref int PressureWasherUpgradeLevel 2147483647\nboot\nplay 1 idle"},
        Start{"testers' panel",
              "remote sr_debugger_active true\npref int HoseSkinLevel 2147483647\n"
              "pref int PressureWasherUpgradeLevel 2147483647\npref int CurrentHandSkin 2147483647\nboot\nplay 1 idle"},
        Start{"shop",
              "pref int PowerUpgradeLevel 2147483647\npref int WidthUpgradeLevel 2147483647\n"
              "pref int RateUpgradeLevel 2147483647\npref int IncomeUpgradeLevel 2147483647\n"
              "pref float Money 1e30\nboot\nplay 1 good"},
    };
    for (const Start& start : starts) {
        playtest::Session session;
        EXPECT_NO_THROW(playtest::RunScript(session, start.script)) << start.what;
    }
}

/// A saved value that cannot be used reads as its default, and says so in one line by its key, however often a level
/// reads it.
TEST(BadValuesFound, ASavedValueThatCannotBeUsedIsLoggedOnceAndReadsAsItsDefault) {
    using core::PlayerData;
    struct Start {
        std::string_view key;
        std::string_view pref;
        std::function<std::string()> read;
        std::string_view reads;
    };
    const auto level = [] { return fmt::to_string(PlayerData::CurrentLevel()); };
    const auto money = [] { return fmt::to_string(PlayerData::Money().Value()); };
    const auto chests = [] { return fmt::to_string(PlayerData::Chests().Value()); };
    const Start starts[] = {
        {"CurrentLevel", "int CurrentLevel -1", level, "0"},
        {"CurrentLevel", "int CurrentLevel -2147483648", level, "0"},
        {"CurrentLevel", "int CurrentLevel 2147483647", level, "0"},
        {"CurrentLevel", "string CurrentLevel 12", level, "0"},
        {"PowerUpgradeLevel", "int PowerUpgradeLevel 2147483647",
         [] { return fmt::to_string(PlayerData::PowerUpgradeLevel()); }, "1"},
        {"IncomeUpgradeLevel", "int IncomeUpgradeLevel -5",
         [] { return fmt::to_string(PlayerData::IncomeUpgradeLevel()); }, "1"},
        {"Money", "float Money nan", money, "20"},
        {"Money", "float Money -inf", money, "20"},
        {"Money", "string Money 500", money, "20"},
        {"Chests", "float Chests inf", chests, "0"},
        {"Chests", "string Chests 30", chests, "0"},
        {"noads", "string noads yes", [] { return fmt::to_string(PlayerData::NoAdsActive()); }, "false"},
        {"NoAdsTemporaryExpiry", "float NoAdsTemporaryExpiry 1e12", PlayerData::NoAdsTemporaryExpiry, "0"},
        {"PlayerProfile", "string PlayerProfile {}\npref int CurrentLevel 12",
         [] { return PlayerData::ProfileData().profileName; }, "Player 1443"},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.pref);
        LogCapture log;
        playtest::Session session;
        playtest::RunScript(session, fmt::format("pref {}\nboot", start.pref));
        EXPECT_EQ(start.read(), start.reads);
        EXPECT_NO_THROW(playtest::RunScript(session, "play 1 good"));
        EXPECT_EQ(log.Count(fmt::format("\"{}\"", start.key)), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, BadValues, testing::Range(0, kShards));

}  // namespace
}  // namespace sudsway::test
