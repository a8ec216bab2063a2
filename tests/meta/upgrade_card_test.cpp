/*
 * Raises an upgrade by some route other than its own card, then checks that the card has caught up
 * and sells the level after that. Each row of the table boots a new game, runs its script and buys
 * once through the card.
 */
#include "meta/game_fixture.h"
#include "meta/upgrades/upgrade_button.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

using core::PlayerData;
using UpgradeCardTest = GameTest;

// The reference stays good only while the scene keeps the card, so look it up again after each
// boot.
const UpgradeButton& Card(std::string_view title) {
    for (const Ref<UpgradeButton>& card : Scene::FindAll<UpgradeButton>()) {
        if (card->data->Title == title) return *card;
    }
    throw std::runtime_error(fmt::format("no {} card", title));
}

TEST_F(UpgradeCardTest, ACardRaisedFromElsewhereShowsAndSellsTheNextLevel) {
    struct Raise {
        std::string how;
        std::string script;
        const char* card;
        core::SavedInt saved;
        /// Of the level after the raise.
        int price;
    };
    // The word a row appends completes the option's name, as in UpgradePower.
    const std::string console = "remote sr_debugger_active true\npref int CurrentLevel 0\nboot\noption Upgrade";
    const Raise raises[] = {
        {"the new hands' income",
         "pref int CurrentLevel 6\nads fill\nboot\nuntil New Hands\ntap Unlock\nwait 5\ntap Close", "Income",
         PlayerData::IncomeUpgradeLevel, 80},
        {"the console's power", console + "Power", "Power", PlayerData::PowerUpgradeLevel, 19},
        {"the console's speed", console + "Speed", "Speed", PlayerData::RateUpgradeLevel, 19},
        {"the console's range", console + "Range", "Range", PlayerData::WidthUpgradeLevel, 19},
        {"the console's income", console + "Income", "Income", PlayerData::IncomeUpgradeLevel, 80},
    };
    for (const Raise& raise : raises) {
        // The prefs have to be in place before the boot, so the game of the previous row must end
        // first.
        if (session.hasBooted()) session.Quit();
        // Starting each saved level at 1 makes the raise end at 2, even for income, which an
        // earlier row leaves at 3.
        Run(fmt::format("pref float Money 1000\npref int {} 1\n{}\nwait 0.5", raise.saved.key, raise.script));
        ASSERT_EQ(raise.saved(), 2) << raise.how;
        const UpgradeButton& card = Card(raise.card);
        EXPECT_EQ(card.txtLevel->text, "Level 2") << raise.how;
        EXPECT_EQ(card.txtPrice->text, std::to_string(raise.price)) << raise.how;

        Run(fmt::format("tap Buy {}\nwait 0.1", raise.card));
        // An income row ends with 1000 - 80 = 920, the others with 981.
        EXPECT_EQ(Money(), 1000.f - static_cast<float>(raise.price)) << raise.how;
        EXPECT_EQ(raise.saved(), 3) << raise.how;
        EXPECT_EQ(card.txtLevel->text, "Level 3") << raise.how;
    }
}

}  // namespace
}  // namespace sudsway::meta
