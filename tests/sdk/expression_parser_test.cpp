/*
 * Evaluates conditions written as text against one fixed set of named values and sorts them into
 * those that hold and those that do not. Malformed text is not reported separately: it counts as
 * false.
 */
#include "sdk/expression_parser.h"

#include <gtest/gtest.h>

namespace sudsway::sdk {
namespace {

// The values cover the types a condition can meet, including one name without a value.
bool Holds(std::string_view condition) {
    const ExpressionContext context{{"level", 12},         {"minutes", std::int64_t{1500}},    {"ltv", 0.75f},
                                    {"newSession", false}, {"tag", std::string("big (fish)")}, {"nothing", {}}};
    return ExpressionParser::EvaluateExpression(context, condition);
}

// && binds tighter than ||, digits may be grouped with commas, and a missing closing bracket is
// tolerated. Against a quoted operand the comparison is textual: "12" sorts before "2".
TEST(ExpressionParserTest, TrueConditions) {
    for (const char* condition :
         {"level >= 10 && minutes > 3", "level==12.0", "!newSession", "ltv > 0.5", "minutes == 1,500", "level > -1",
          "level", R"-(tag == "big (fish)")-", R"(tag != "")", R"(level != "12")", R"(level < "2")", "nothing < -5",
          "true || false && false", "level > 5 == true", "!(level < 5)&&!newSession", "(level > 5", "false < true",
          "true || tag", R"("True" && level)"}) {
        EXPECT_TRUE(Holds(condition)) << condition;
    }
}

// A flaw spoils the whole condition, so "level => 5 || true" fails despite its true half.
TEST(ExpressionParserTest, FalseAndMalformedConditions) {
    for (const char* condition :
         {"level >= 10 && minutes > 1500", "(true || false) && false", "", "level > 5 ||", "level => 5", "level = 12",
          "level => 5 || true", "true || unknown", "Level > 5", "True", "true true", "level > 5)", "!", "!!true",
          "! ! true", "tag && true", "!tag", R"(tag == "big)"}) {
        EXPECT_FALSE(Holds(condition)) << condition;
    }
}

TEST(ExpressionParserTest, DeepNestingDoesNotExhaustTheStack) {
    // An even number of negations cancels out, leaving the plain result of level > 5.
    constexpr std::size_t kDepth = 100'000;
    std::string negations;
    for (std::size_t i = 0; i < kDepth; ++i) negations += "!(";
    EXPECT_TRUE(Holds(negations + "level > 5" + std::string(kDepth, ')')));
    EXPECT_FALSE(Holds(std::string(kDepth, '(')));
}

}  // namespace
}  // namespace sudsway::sdk
