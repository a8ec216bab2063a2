/*
 * Shows a short floating text that rates how well the player cleaned a dirty area, or a fixed kind
 * of text for a gate. Poorly cleaned areas are counted in the player's data, and when the count
 * reaches a remote limit the area gets a special text and the count starts again. Otherwise the
 * text comes from the group whose range holds the cleaned share. Each text is a new label that
 * pops up, rises and fades.
 */
#include "level/dirt/cleaning_text_generator.h"

#include "core/remote_variables.h"
#include "core/save/player_data.h"
#include "platform/effects/paint.h"
#include "platform/scene/random.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

using core::PlayerData;
using core::RemoteVariables;

constexpr float kPopSeconds = 0.4f, kFadeSeconds = 1, kRiseSeconds = 2;
constexpr float kRise = 200;

Sequence Float(Ref<Text> label) {
    TweenScale(label->node(), 1, kPopSeconds).SetEase(Ease::OutBack);
    co_await Seconds(kPopSeconds);
    TweenFade(*label, 0, kFadeSeconds).SetEase(Ease::InOutSine);
    TweenLocalMoveY(label->node(), kRise, kRiseSeconds).SetEase(Ease::InOutSine);
    // The fade takes half as long as the rise, so the label is already invisible at a height of
    // 100 and is switched off at 200.
    co_await Seconds(kRiseSeconds);
    label->node().SetActive(false);
}

}  // namespace

std::string TextGroupPerPercentageRange::GetRandomText() const {
    return Texts.empty() ? "" : Texts[Random::Cosmetic().Range(0, static_cast<int>(Texts.size()))];
}

void CleaningTextGenerator::GenerateDirtAreaText() {
    if (!instance || !instance->dirtyAreaClearCounter) return;
    const float share = instance->dirtyAreaClearCounter->currentPercentage;
    // A well cleaned area leaves the count as it is, so the poor ones need not follow one another.
    // With a limit of 3, the third poor area brings the special text and the first two still get a
    // text by range.
    if (share < RemoteVariables::pressure_area_low_clear_percent_for_text())
        PlayerData::DirtFloorNotCleanedCount.Add(1);

    if (PlayerData::DirtFloorNotCleanedCount() >= RemoteVariables::pressure_area_low_clear_text_frequency()) {
        PlayerData::DirtFloorNotCleanedCount.Set(0);
        return instance->Show(instance->lowDirtFloorCleanTexts);
    }
    for (const TextGroupPerPercentageRange& group : instance->textGroups) {
        // The first matching group wins where ranges overlap, and a share outside them all shows
        // nothing.
        if (group.IsInRange(share)) return instance->Show(group);
    }
}

void CleaningTextGenerator::GenerateGateText() {
    // Restarts the count of poorly cleaned gates even when no generator exists to show the text.
    PlayerData::DirtGateNotCleanedCount.Set(0);
    if (instance) instance->Show(instance->lowDirtGateCleanTexts);
}

void CleaningTextGenerator::Show(const TextGroupPerPercentageRange& group) {
    if (!group.Texts.empty()) GenerateText(group.GetRandomText(), group.color);
}

void CleaningTextGenerator::GenerateText(std::string text, Color color) {
    Text& label = textTemplate.Instantiate(&node());
    label.text = std::move(text);
    label.color = color;
    // Starts at zero scale because Float grows the label to full size.
    label.node().SetLocalPosition(Vec3{0}).SetLocalScale(0);
    label.StartSequence(Float(label));
}

}  // namespace sudsway::level
