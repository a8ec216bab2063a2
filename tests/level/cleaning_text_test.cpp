/*
 * Checks the texts that appear after a dirt area or a dirt gate: praise picked by the cleaned
 * share, or a hint once enough of them were left dirty. The fixture boots a level and swaps in its
 * own short texts, so the results do not hang on the shipped wording. The poor areas are counted
 * in PlayerData from one call to the next, so the order of the areas within a test decides when a
 * hint is due.
 */
#include <gmock/gmock.h>

#include "core/save/player_data.h"
#include "level/dirt/cleaning_text_generator.h"
#include "platform/effects/paint.h"
#include "platform/ui/text.h"
#include "playtest/test_level.h"

namespace sudsway::level {
namespace {

using core::PlayerData;

class CleaningTextTest : public testing::Test {
protected:
    CleaningTextTest() {
        playtest::TestLevel().Boot(session);
        generator = CleaningTextGenerator::instance.get();
        // Shares between 0.9 and 0.95 match no group and the last group has no texts, which gives
        // two separate ways to show nothing.
        generator->textGroups = {{0, 0.5f, {"low"}}, {0.5f, 0.9f, {"high"}}, {0.95f, 1, {}}};
        generator->lowDirtFloorCleanTexts.Texts = {"floor hint"};
        generator->lowDirtGateCleanTexts.Texts = {"gate hint"};
    }

    /// What an area that is cleaned to `share` shows.
    std::string TextFor(float share) {
        // An earlier text is inactive after 2.45 s, as the gate test shows, so the lookup below
        // cannot return it in place of the new one.
        session.Wait(2.5);
        generator->dirtyAreaClearCounter->currentPercentage = share;
        CleaningTextGenerator::GenerateDirtAreaText();
        const Text* text = generator->node().GetInChildren<Text>();
        return text ? text->text : "nothing";
    }

    playtest::Session session;
    Ref<CleaningTextGenerator> generator;
};

TEST_F(CleaningTextTest, PraisesByShareAndHintsAtEveryThirdPoorArea) {
    // Shares 0.25, 0.1 and 0.2 count as poor but 0.3 does not; the third poor one brings the hint
    // and sets the count back to 0. At 0.5, where two groups meet, the lower group wins.
    const struct {
        float share;
        const char* text;
        int poorAreas;
    } areas[] = {{0.25f, "low", 1},     {0.9f, "high", 1}, {0.3f, "low", 1}, {0.5f, "low", 1},
                 {0.92f, "nothing", 1}, {1, "nothing", 1}, {0.1f, "low", 2}, {0.2f, "floor hint", 0}};
    for (const auto& area : areas) {
        EXPECT_EQ(TextFor(area.share), area.text) << area.share;
        EXPECT_EQ(PlayerData::DirtFloorNotCleanedCount(), area.poorAreas) << area.share;
    }
}

TEST_F(CleaningTextTest, TheGateHintStartsItsCountAgainAndFadesAway) {
    PlayerData::DirtGateNotCleanedCount.Set(3);
    CleaningTextGenerator::GenerateGateText();
    EXPECT_EQ(PlayerData::DirtGateNotCleanedCount(), 0);

    const Text& text = *generator->node().GetInChildren<Text>();
    EXPECT_EQ(text.text, "gate hint");
    session.Wait(1.45);
    EXPECT_EQ(text.color.a, 0);
    session.Wait(1);
    EXPECT_FALSE(text.node().activeSelf());
}

}  // namespace
}  // namespace sudsway::level
