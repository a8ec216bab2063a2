/*
 * Checks how configuration documents merge into the values already held, how stored text is read
 * as a type, and how event parameters are limited.
 */
#include "sdk/remote_config.h"

#include <gtest/gtest.h>

#include "sdk/params.h"
#include "support/test_app.h"

namespace sudsway::sdk {
namespace {

TEST(RemoteConfigTest, ADocumentAddsToWhatIsHeldUpToItsFirstFlaw) {
    test::TestApp run;
    RemoteConfig& config = RemoteConfig::GetInstance();
    ASSERT_TRUE(config.Init(R"({"tag": "A", "data": {"keys": ["kept", "gone", "twice", "twice"],
                                                     "values": ["1", "2", "3", "4"]}})"));
    // The second document has four keys but three values. The null removes "gone", the next two
    // pairs are stored, and "third" has no partner, so Init returns false while the new tag and
    // the earlier pairs remain.
    EXPECT_FALSE(config.Init(R"({"tag": "B", "data": {"keys": ["gone", "first", "second", "third"],
                                                      "values": [null, "5", "6"]}})"));

    EXPECT_EQ(config.GetTag(), "B");
    EXPECT_EQ(config.Get("kept"), "1");
    EXPECT_EQ(config.Get("gone", "none"), "none");
    EXPECT_EQ(config.Get("twice"), "4");
    EXPECT_EQ(config.Get("second"), "6");
    EXPECT_FALSE(config.Has("third"));

    // Text that cannot be parsed at all changes nothing, not even the tag.
    EXPECT_FALSE(config.Init("{garbage"));
    EXPECT_EQ(config.GetTag(), "B");
    EXPECT_EQ(config.Get("kept"), "1");
}

TEST(RemoteConfigTest, ATypedReadFallsBackOnTheDefaultForATextThatIsNotItsType) {
    test::TestApp run;
    RemoteConfig& config = RemoteConfig::GetInstance();
    for (const auto& [key, value] :
         {std::pair{"half", "7.5"}, {"yes", " TRUE "}, {"one", "1"}, {"big", "3000000000"}}) {
        config.Set(key, value);
    }

    // "7.5" is not cut down to 7: it is no integer, so the default wins.
    EXPECT_EQ(config.GetInt("half", 5), 5);
    EXPECT_EQ(config.GetFloat("half"), 7.5f);
    EXPECT_EQ(config.GetDouble("half"), 7.5);
    EXPECT_TRUE(config.GetBool("yes"));
    // "1" is not a boolean here, which shows in the default coming back both ways.
    EXPECT_TRUE(config.GetBool("one", true));
    EXPECT_FALSE(config.GetBool("one", false));
    // 3000000000 exceeds the 32-bit maximum of 2147483647 but fits a long.
    EXPECT_EQ(config.GetInt("big", -1), -1);
    EXPECT_EQ(config.GetLong("big"), 3'000'000'000);
    EXPECT_EQ(config.GetInt("missing", 9), 9);
}

TEST(ParamsTest, EachTypeHoldsEightKeysAndANewValueReplacesTheOld) {
    test::TestApp run;
    Params params;
    // The ninth key is refused and logged once. Replacing key0 still works when the list is full,
    // and text and doubles have lists of their own.
    for (int i = 0; i < 9; ++i) params.Set("key" + std::to_string(i), i);
    params.Set("key0", 10).Set("text", "a").Set("number", 0.5);

    ASSERT_EQ(params.intVals.size(), Params::MaxParameterCount);
    EXPECT_EQ(params.intVals.front(), std::pair(std::string("key0"), 10));
    EXPECT_EQ(params.intVals.back().first, "key7");
    EXPECT_EQ(params.stringVals.size(), 1u);
    EXPECT_EQ(params.doubleVals.size(), 1u);
    EXPECT_EQ(run.log.Count("You cannot set more than 8 int values for event parameters."), 1);
}

}  // namespace
}  // namespace sudsway::sdk
