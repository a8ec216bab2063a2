/*
 * Builds the washing part of the HUD in code: it creates nodes, adds components and wires their
 * fields to each other. One screen carries the washer bar, the cleaned share and the praise texts,
 * and the praise texts are given the same counter that drives the share's bar. While the game
 * runs, the counter pushes its text and share into that bar through two events, and level events
 * show or hide the washer bar. Feedback for washing lives on a node of its own beside the screen.
 */
#include "content/screens/washing_hud.h"

#include "content/data/catalogues.h"
#include "content/screens/kit/kit.h"
#include "core/flow/game_manager.h"
#include "level/dirt/cleaning_text_generator.h"
#include "level/dirt/dirty_area_clear_counter.h"
#include "level/dirt/feedback_listener.h"
#include "level/station/pressure_washing_station.h"
#include "meta/hud/pressure_level_bar.h"
#include "platform/effects/paint.h"
#include "platform/scene/scene.h"
#include "platform/services/feedback_player.h"
#include "runner/player/player_controller.h"

namespace sudsway::content {
namespace {

/// The two bars take turns here, under the stream's stats.
const Vec2 kBarPlace{0, -340};
// At 100 the sparkle is taller than the 84 high bar it decorates, so it overhangs the bar's edges.
constexpr float kSparkleSide = 100, kSparkleInset = 40;

const Vec2 kWasherTileSize{130, 130};
/// The picture keeps inside the tile's frame, and the caption hangs clear under it.
constexpr float kWasherPictureSide = 108;
const Vec2 kWasherCaptionSize{200, 44};

// The end passed in is an anchor on the bar, so one function serves both tiles. Picture and
// caption start empty, and the returned component holds them for whoever fills them.
meta::PressureLevelIcon& AddWasherIcon(Node& bar, Vec2 end, Color color) {
    Node& tile = AddTile(bar, "Washer", Placement::At({}, kWasherTileSize, end), color).node();
    auto& icon = tile.Add<meta::PressureLevelIcon>();
    icon.washerImage = AddImage(tile, "Picture", {}, Placement::At({0, 4}, Vec2{kWasherPictureSide}));
    // The offset is to the caption's centre: -44 / 2 - 2 = -24 from the tile's bottom edge, which
    // leaves a gap of 2.
    const Vec2 below{0, -kWasherCaptionSize.y / 2 - 2};
    icon.washerLevel = AddLabel(tile, "", Placement::At(below, kWasherCaptionSize, anchor::kBottom), theme::kSmallText);
    return icon;
}

void AddPressureLevelBar(Node& screen) {
    Node& node = AddRect(screen, "PressureLevelBar", Placement::At(kBarPlace, {440, 130}, anchor::kTop));
    auto& bar = node.Add<meta::PressureLevelBar>();
    bar.layout = node.Add<CanvasGroup>();
    bar.pressureWashers = &Washers();
    // The fill's 340 leaves 50 free at each end of the 440 node, while half a tile is 65, so the
    // tiles overlap the bar's ends and no gap shows.
    bar.fillBar = AddBar(node, Placement::At({}, {340, 50}), theme::kWater).fill;
    bar.currentLevelIcon = AddWasherIcon(node, anchor::kLeft, theme::kWaterPale);
    bar.nextLevelIcon = AddWasherIcon(node, anchor::kRight, theme::kPanel);

    // Whether a level has a station is looked up at each level start, so the bar stays hidden in
    // levels without one.
    core::GameManager::OnLevelStarted.Subscribe(
        &node, [&node] { node.SetActive(Scene::Find<level::PressureWashingStation>() != nullptr); });
    // The next level start can bring the bar back, as its handler sets the state both ways.
    runner::PlayerController::OnEndingStarted.Subscribe(&node, [&node] { node.SetActive(false); });
}

// Passed to the generator as a function, which lets the generator supply the node. Wrapping breaks
// long hints at the width of 980.
Text& BuildCleaningText(Node& node) {
    node.Add<RectTransform>(Placement::At({}, {980, 300}));
    auto& text = node.Add<Text>("", theme::kHugeText);
    text.outlineColor = theme::kInk;
    text.wrap = true;
    return text;
}

void AddCleaningTexts(Node& screen, ChannelCounterText& counter) {
    auto& texts = AddRect(screen, "CleaningTexts", Placement::At({0, 120}, {})).Add<level::CleaningTextGenerator>();
    texts.textTemplate = BuildCleaningText;
    texts.dirtyAreaClearCounter = counter;
    // The first two numbers bound a share, and the spans meet at 0.3, 0.6 and 0.9, so 0.75 falls
    // in the second group. Move both neighbours' numbers together, or a gap opens.
    texts.textGroups = {
        {0.9f, 1, {"Spotless!", "Perfect!", "Squeaky clean!"}, theme::kMoney},
        {0.6f, 0.9f, {"Sparkling!", "Amazing!", "What a shine!"}, theme::kGood.Shaded(0.25f)},
        {0.3f, 0.6f, {"Great!", "Nice wash!", "Looking good!"}, theme::kWaterPale},
        {0, 0.3f, {"Good start!", "Keep scrubbing!"}, kWhite},
    };
    texts.lowDirtFloorCleanTexts = {.Texts = {"Fill more bottles for a wider washer!", "More water, bigger washer!"},
                                    .color = theme::kReward};
    texts.lowDirtGateCleanTexts = {.Texts = {"Wash a gate clean to get its bonus!", "Keep your aim on one gate!"},
                                   .color = theme::kReward};
}

}  // namespace

ChannelCounterText& AddClearCounter(Node& screen) {
    Node& node = AddRect(screen, "ClearCounter", Placement::At(kBarPlace, {560, 84}, anchor::kTop));
    const BarParts bar = AddBar(node, Placement::Fill(), theme::kGood);
    bar.label.fontSize = theme::kButtonText;
    // The sparkle sits inside the bar's left end, clear of the profile's caption at the top left.
    AddIcon(node, "sparkle", Placement::At({kSparkleInset, 0}, Vec2{kSparkleSide}, anchor::kLeft));

    auto& counter = node.AddChild("Counter").SetActive(false).Add<ChannelCounterText>();
    counter.inverse = true;
    counter.format = "{PERCENT}% clean";
    // The lambda binds to the label itself, since the local bar struct is gone once this function
    // returns.
    counter.OnText.Subscribe(&bar.label, [&label = bar.label](const std::string& text) { label.text = text; });
    counter.OnShare.Subscribe(&bar.fill, [&fill = bar.fill](float share) { fill.fillAmount = share; });

    auto& display = node.Add<level::DirtyAreaClearCounter>();
    display.cg = node.Add<CanvasGroup>();
    // The whole bar starts transparent, apart from the counter's node being inactive.
    display.cg->alpha = 0;
    display.channelCounter = counter;
    return counter;
}

void AddWashingHud(Node& scene) {
    Node& screen = AddScreen(scene, "WashingHud", theme::kHudOrder);
    AddPressureLevelBar(screen);
    AddCleaningTexts(screen, AddClearCounter(screen));

    Node& feel = scene.AddChild("WashingFeedback");
    feel.Add<FeedbackPlayer>().Add("haptic", HapticPreset::SoftImpact);
    feel.Add<level::FeedbackListener>();
}

}  // namespace sudsway::content
