/*
 * Reads and writes JSON through records that list their members once, in Fields; the same list
 * serves both directions and sets the order on the wire. Team gathers the cases that differ:
 * enums, optionals, nested records, raw text and free-form values. The later tests mostly feed in
 * text that must be refused.
 */
#include "platform/text/json.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/text/json_record.h"

namespace sudsway::platform {
namespace {

enum class Role { Member = 1, Leader = 3 };

/// Travels as text, through overloads of its own.
enum class Mode { Add, Set };

void WriteJson(Json& json, Mode mode) {
    json = mode == Mode::Add ? "add" : "set";
}

// Text other than "add" reads as Set.
void ReadJson(const Json& json, Mode& mode) {
    mode = json == "add" ? Mode::Add : Mode::Set;
}

struct Member {
    std::int64_t id = 0;
    Role role = Role::Member;

    void Fields(FieldVisitor& v) {
        v("id", id);
        v("role", role);
    }
};

struct Team {
    std::string name = "none";
    int size = 5;
    float share = 0;
    bool open = false;
    std::optional<std::string> motto;
    std::optional<int> rank;
    std::vector<Member> members;
    std::map<std::string, std::vector<Mode>> modes;
    RawJson payload;
    Json extra;

    void Fields(FieldVisitor& v) {
        v("name", name);
        v("size", size);
        v("share", share);
        v("open", open);
        v("motto", motto);
        // An empty rank is left out of the text, where an empty motto is written as null.
        v.OmitNull("rank", rank);
        v("members", members);
        v("modes", modes);
        v("payload", payload);
        v("extra", extra);
    }
};

TEST(JsonRecord, RoundTripsInWireOrder) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so ids must stay integers
    // throughout. The payload lists "z" before "a" to show that its order survives.
    const std::string text = R"({"name":"Süds","size":-3,"share":123456.7,"open":true,"motto":null,"rank":2,)"
                             R"("members":[{"id":9007199254740993,"role":3}],"modes":{"a":["set","add"]},)"
                             R"("payload":{"z":1,"a":[]},"extra":[1]})";
    const std::optional<Team> team = FromJsonText<Team>(text);
    ASSERT_TRUE(team);
    EXPECT_EQ(team->members.at(0).role, Role::Leader);
    EXPECT_EQ(ToJsonText(*team), text);
    EXPECT_EQ(FromJson<Team>(ToJson(*team))->rank, 2);
}

TEST(JsonRecord, MissingAndNullMembersKeepTheirDefaults) {
    const std::optional<Team> team = FromJsonText<Team>(R"({"name":null,"members":null,"unknown":1})");
    ASSERT_TRUE(team);
    EXPECT_EQ(ToJsonText(*team), R"({"name":"none","size":5,"share":0.0,"open":false,"motto":null,)"
                                 R"("members":[],"modes":{},"payload":null,"extra":null})");
}

TEST(JsonRecord, AValueThatDoesNotFitFailsTheWholeText) {
    // 2147483648 and 9223372036854775808 are one past the largest int and 64-bit integer. A null
    // list is accepted in the test above, but a null element is not.
    for (const char* text :
         {"", "null", "[]", "{", R"({"size":"5"})", R"({"size":1.5})", R"({"size":2147483648})", R"({"size":1e30})",
          R"({"share":1e60})", R"({"open":1})", R"({"name":3})", R"({"members":{}})",
          R"({"members":[{"id":9223372036854775808}]})", R"({"members":[{"id":1},null]})", R"({"members":[7]})"}) {
        EXPECT_FALSE(FromJsonText<Team>(text)) << text;
    }
    std::string error;
    FromJsonText<Team>(R"({"members":[{"id":true}]})", &error);
    EXPECT_EQ(error, "members: id: expected a whole number, found boolean");
}

TEST(Json, BoundsNestingButNotBracketsInStrings) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)));
    EXPECT_FALSE(ParseJson(nested(100000)));
    // The escaped quote does not end the string, so the brackets after it are text and add no
    // depth.
    EXPECT_TRUE(ParseJson(R"("\")" + nested(100) + '"'));
}

TEST(Json, ReadsTheWholeTextAndRefusesANulAnywhere) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after each NUL; a plain literal would end there.
    for (const std::string& text : {"{}\0"s, "[1]\0garbage"s, "\0{}"s, "\"a\0b\""s, "{\"name\":\"x\"}\0{]"s}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, &error)) << text;
        EXPECT_FALSE(FromJsonText<Team>(text)) << text;
        EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    }
}

TEST(Json, DumpsFloatsShortlyAndSurvivesBadBytes) {
    // 1048576.125 also fits a float, whose shortest form would be 1048576.1, so a double must keep
    // its own digits. The stray byte becomes U+FFFD.
    EXPECT_EQ(DumpJson(Json{0.1f, 0.1 + 0.2, 1773144064.0, 1048576.125, "a\xFF"}),
              "[0.1,0.30000000000000004,1773144064.0,1048576.125,\"a\uFFFD\"]");
}

}  // namespace
}  // namespace sudsway::platform
