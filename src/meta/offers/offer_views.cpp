/*
 * Writes an offer's old and new figures into its text and image views. The BonusStatUI setters
 * turn numbers into text and pass them to ShowNew, which colours an improvement green, and to
 * ShowOld, which hides itself when empty. ShowBonuses applies this line by line to a list of
 * bonuses.
 */
#include "meta/offers/offer_views.h"

#include <fmt/core.h>

#include "platform/text/numbers.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::meta {
namespace {

constexpr Color kBetter{0, 1, 0, 1};

std::string_view NameOf(runner::Stats stat) {
    switch (stat) {
        case runner::Stats::Speed: return "Speed";
        case runner::Stats::Range: return "Range";
        // Any stat other than speed and range is labelled as power.
        default: return "Power";
    }
}

std::string WithoutSign(int value) {
    // Widened first, because the lowest int has no positive counterpart in 32 bits.
    return std::to_string(std::abs(std::int64_t{value}));
}

// Null when there is no bonus at all or its list is too short, which callers take as nothing to
// show.
const runner::BonusStat* LineOf(const runner::HoseBonus* bonus, std::size_t index) {
    return bonus && index < bonus->bonuses.size() ? &bonus->bonuses[index] : nullptr;
}

}  // namespace

void BonusStatUI::SetAsValue(int oldStat, int newStat, std::string_view statName) {
    // The signed values are compared, though the text drops the sign: going from -5 to 3 is green
    // and reads 3 beside 5.
    ShowNew(statName, WithoutSign(newStat), oldStat < newStat);
    ShowOld(" " + WithoutSign(oldStat));
}

void BonusStatUI::SetAsValue(float oldStat, float newStat, std::string_view statName) {
    // Compared before rounding, so 1.01 to 1.04 turns green although both read 1.0.
    ShowNew(statName, FormatFixed(newStat, 1), oldStat < newStat);
    ShowOld(" " + FormatFixed(oldStat, 1));
}

void BonusStatUI::SetBonusStat(const runner::BonusStat& stat, const runner::BonusStat* oldBonusStat) {
    const bool compares = oldBonusStat && ShowOldValue;
    // Without an old value to show, the new one is measured against 0: 5 is green and -2 is white.
    // Old and new lines are paired by position and their stats are not compared, so both lists
    // need the same order.
    ShowNew(NameOf(stat.stat), FormatSignedWhole(stat.Amount), stat.Amount > (compares ? oldBonusStat->Amount : 0));
    ShowOld(compares ? FormatSignedWhole(oldBonusStat->Amount) : "");
}

void BonusStatUI::ShowNew(std::string_view statName, std::string value, bool isBetter) {
    txtName->text = fmt::format("{}:", statName);
    txtValue->text = std::move(value);
    txtValue->color = isBetter ? kBetter : kWhite;
}

void BonusStatUI::ShowOld(std::string value) {
    // Emptiness is tested before the text is moved out below.
    seperator->SetActive(!value.empty());
    txtOldValue->node().SetActive(!value.empty());
    txtOldValue->text = std::move(value);
    txtOldValue->color = kWhite;
}

void ShowBonuses(const std::vector<Ref<BonusStatUI>>& views, const runner::HoseBonus& bonus,
                 const runner::HoseBonus* oldBonus) {
    // Runs over the views, not the bonuses: with three views, two bonuses hide the third view, and
    // a fourth bonus is not shown.
    for (std::size_t i = 0; i < views.size(); ++i) {
        const runner::BonusStat* line = LineOf(&bonus, i);
        views[i]->node().SetActive(line != nullptr);
        if (line) views[i]->SetBonusStat(*line, LineOf(oldBonus, i));
    }
}

std::string LevelCaption(std::int64_t level) {
    return fmt::format("Level {}", level);
}

void HoseUI::Init(const core::HoseData& hoseData, const core::HoseData* oldData) {
    imgHose->sprite = hoseData.sprite;
    txtLevel->text = LevelCaption(hoseData.Level + 1);
    ShowBonuses(bonusStats, hoseData.bonusData, oldData ? &oldData->bonusData : nullptr);
}

void BucketUI::Init(int level, int capacity, bool capacityIncreased) {
    // Takes the level as the player reads it and adds nothing, unlike the washer's Init, which
    // counts from 0.
    txtLevel->text = LevelCaption(level);
    txtCapacity->text = fmt::format("Capacity: {}{}", capacityIncreased ? "<color=green>" : "", capacity);
}

void PressureWasherUI::Init(int level, Sprite sprite) {
    imgWasher->sprite = std::move(sprite);
    txtLevel->text = LevelCaption(std::int64_t{level} + 1);
}

}  // namespace sudsway::meta
