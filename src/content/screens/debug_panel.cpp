/*
 * Builds a panel of keys that call DebugActions, and gives those actions the canvases and upgrade
 * tracks they work on. With the remote switch off, only an empty canvas and the actions component
 * are made. Otherwise the scene's canvases are moved under groups, and then the window and the
 * round button that toggles it are added. The grouping takes only canvases that are already in the
 * scene and looks for the banner among them, so the panel has to be added after the other screens.
 */
#include "content/screens/debug_panel.h"

#include "content/data/catalogues.h"
#include "content/screens/kit/kit.h"
#include "core/debug/debug_actions.h"
#include "core/remote_variables.h"
#include "meta/hud/banner_area.h"
#include "platform/services/local/recording_ad_mediation.h"

namespace sudsway::content {
namespace {

using core::DebugActions;
using Action = void (DebugActions::*)();

// Eight rows of 130 take 1040 of the height; the rest is for the ribbon, the margin and the gaps.
const Vec2 kPanelSize{1000, 1340};
/// The ribbon hangs over the panel's top edge; the rows start below it.
constexpr float kRibbonRoom = 110, kRibbonClearance = 90;
const Vec2 kRowSize{920, 130};
// A title, two keys, a field and a Set key add up to 840, which leaves 80 of the row's 920 for the
// four gaps.
const Vec2 kKeySize{150, 130}, kTitleSize{170, 70}, kFieldSize{220, 110};
constexpr float kKeyText = 42;
// Nine digits always fit a 32-bit int, as 999,999,999 is below 2,147,483,647; ten might not.
constexpr int kLongestNumber = 9;

struct Key {
    std::string label;
    Action action;
    Color color = theme::kHeader;
};

/// A titled row that steps something down and up.
struct Stepper {
    std::string title;
    Action previous, next;
    /// Optional: the number shown, and what applies a typed one.
    int DebugActions::*number = nullptr;
    // Used only along with `number`, since AddStepper returns early without one. The washer's row
    // has a number but no Set key.
    Action set = nullptr;
};

/// Gathers the game's canvases under groups that can be faded together.
void GroupCanvases(Node& scene, core::SceneObjects& objects) {
    // A copy, because SetParent takes nodes out of the very list that the loop would be walking.
    // It is made before the groups are added, so they are not in it.
    const std::vector<Node*> nodes(scene.children().begin(), scene.children().end());
    Node& all = scene.AddChild("AllUI");
    objects.allUI = all.Add<CanvasGroup>();
    objects.buttons = all.AddChild("ButtonUI").Add<CanvasGroup>();
    objects.hud = all.AddChild("HudUI").Add<CanvasGroup>();

    for (Node* node : nodes) {
        const auto* canvas = node->Get<Canvas>();
        // The debug panel's own canvas has kDebugOrder and is left out, so fading the groups
        // cannot take away the keys that bring them back.
        if (!canvas || canvas->isInWorld() || canvas->sortingOrder >= theme::kDebugOrder) continue;
        // A canvas of any order not named below goes straight under `all`, and so belongs to
        // neither smaller group.
        Node* group = &all;
        if (canvas->sortingOrder == theme::kMenuOrder) group = &objects.buttons->node();
        if (canvas->sortingOrder == theme::kHudOrder || canvas->sortingOrder == theme::kWalletOrder)
            group = &objects.hud->node();
        node->SetParent(group, Keep::LocalPose);
    }
    // This has to follow the loop, which brings the banner under `all`. The result is used
    // unchecked, so the scene must hold a BannerArea.
    objects.bannerBar = all.GetInChildren<meta::BannerArea>()->node().Add<CanvasGroup>();
}

// The names differ between the two sides: `size` is the range here, and `rate` the speed.
void ListTracks(core::SceneObjects& objects) {
    meta::UpgradeTracks& tracks = Upgrades();
    objects.powerUpgrade = tracks.power;
    objects.rangeUpgrade = tracks.size;
    objects.speedUpgrade = tracks.rate;
    objects.incomeUpgrade = tracks.income;
    objects.pressureUpgrade = tracks.pressureWasher;
    objects.hoseUpgrade = tracks.hose;
    objects.handSkinUpgrade = tracks.handSkin;
    objects.liquidUpgrade = tracks.liquidColor;
}

void AddKey(Node& row, DebugActions& actions, std::string name, Vec2 size, const Key& key) {
    const ButtonParts parts =
        AddButton(row, std::move(name), Placement::At({}, size), {.label = key.label, .color = key.color});
    // Single signs such as "<" keep the button's own text size. The length is in bytes, so one
    // sign outside ASCII would count as a longer label.
    if (key.label.size() > 1) parts.label.fontSize = kKeyText;
    parts.button.OnClick.Subscribe(&actions, key.action);
}

void AddKeys(Node& rows, DebugActions& actions, const std::vector<Key>& keys) {
    Node& row = AddRow(rows, Placement::At({}, kRowSize));
    // Makes the keys and the gaps between them fill the row exactly. Were the gap 20, four keys
    // would get 940 / 4 - 20 = 215 each, and three about 293.
    const float width = (kRowSize.x + theme::kGap) / static_cast<float>(keys.size()) - theme::kGap;
    for (const Key& key : keys) AddKey(row, actions, key.label, {width, kRowSize.y}, key);
}

void AddStepper(Node& rows, DebugActions& actions, const Stepper& stepper) {
    Node& row = AddRow(rows, Placement::At({}, kRowSize));
    // Rows differ in length, so they start from the left to keep their keys in line with one
    // another.
    row.Require<LayoutGroup>().alignment = anchor::kLeft;
    AddPanelLabel(row, stepper.title, Placement::At({}, kTitleSize)).alignment = anchor::kLeft;
    AddKey(row, actions, "Previous " + stepper.title, kKeySize, {"<", stepper.previous});
    AddKey(row, actions, "Next " + stepper.title, kKeySize, {">", stepper.next});
    if (!stepper.number) return;

    InputField& field = AddInputField(row, stepper.title + " Number", Placement::At({}, kFieldSize), "");
    field.characterLimit = kLongestNumber;
    auto& binding = field.node().Add<core::DebugNumberField>();
    binding.actions = actions;
    binding.number = stepper.number;
    binding.field = field;
    if (stepper.set) AddKey(row, actions, "Set " + stepper.title, kKeySize, {"Set", stepper.set, theme::kGood});
}

/// Like any popup: a panel under a ribbon title, on a dimmed world that takes the presses meant for what lies under it.
Node& AddWindow(Node& canvas, DebugActions& actions) {
    using A = DebugActions;
    Image& window = AddImage(canvas, "Window", {}, Placement::Fill(), theme::kDim);
    window.raycastTarget = true;
    Node& panel = AddPanel(window.node(), Placement::At({}, kPanelSize)).node();
    AddRibbon(panel, "Debug", kPanelSize.x - 2 * kRibbonClearance, theme::kBad);
    // Stretched over the panel, less the ribbon's room and the margins. Were the margin 40, the
    // column would be 150 shorter than the panel with its middle 35 lower, so it would start 110
    // below the top and end 40 above the bottom.
    const Placement underRibbon{{0, (theme::kMargin - kRibbonRoom) / 2},
                                {-2 * theme::kMargin, -kRibbonRoom - theme::kMargin},
                                anchor::kBottomLeft,
                                anchor::kTopRight};
    Node& rows = AddColumn(panel, underRibbon);
    AddStepper(rows, actions, {"Level", &A::PreviousLevel, &A::NextLevel, &A::CurrentLevel, &A::GoToLevel});
    AddStepper(rows, actions, {"Hose", &A::PreviousHose, &A::NextHose, &A::CurrentHose, &A::SetHose});
    AddStepper(rows, actions, {"Hand", &A::PreviousHandSkin, &A::NextHandSkin, &A::CurrentHandSkin, &A::SetHandSkin});
    AddStepper(rows, actions,
               {"Washer", &A::DecreasePressureLevel, &A::IncreasePressureLevel, &A::CurrentPressureLevel});
    AddStepper(rows, actions, {"Liquid", &A::PreviousLiquid, &A::NextLiquid});
    AddKeys(rows, actions,
            {{"+Power", &A::UpgradePower, theme::kGood},
             {"+Range", &A::UpgradeRange, theme::kGood},
             {"+Speed", &A::UpgradeSpeed, theme::kGood},
             {"+Income", &A::UpgradeIncome, theme::kGood}});
    AddKeys(rows, actions,
            {{"All UI", &A::ToggleAllUI, theme::kRare},
             {"Buttons", &A::ToggleButtonUI, theme::kRare},
             {"HUD", &A::ToggleHUD, theme::kRare},
             {"Banner", &A::ToggleBanner, theme::kRare}});
    AddKeys(rows, actions,
            {{"+Money", &A::AddMoney, theme::kGood},
             {"Restart", &A::RestartLevel},
             {"Erase save", &A::ResetGame, theme::kBad}});
    return window.node();
}

}  // namespace

void AddDebugPanel(Node& scene) {
    Node& canvas = AddScreen(scene, "DebugPanel", theme::kDebugOrder);
    auto& actions = canvas.Add<DebugActions>();
    // Players never see it, so their scenes load without its looks.
    if (!core::RemoteVariables::sr_debugger_active()) return;

    actions.hoseCount = Hoses().Count();
    ListTracks(actions.sceneObjects);
    GroupCanvases(scene, actions.sceneObjects);

    Node& window = AddWindow(canvas, actions).SetActive(false);
    // A wrench at the right end of the banner bar, where it covers no title, wallet or close button of any screen.
    const Vec2 bannerEnd{-theme::kMargin - theme::kRoundButtonSize.x / 2, RecordingAdMediation::kBannerHeight / 2};
    // Added after the window, so it lies over the window's dimmed cover and can still be pressed.
    // It has to be, as the window has no close button of its own.
    const ButtonParts opener =
        AddRoundButton(canvas, "Debug", Placement::At(bannerEnd, theme::kRoundButtonSize, anchor::kBottomRight),
                       {.icon = "wrench", .color = theme::kBad});
    opener.button.OnClick.Subscribe(&window, [&window] { window.SetActive(!window.activeSelf()); });
}

}  // namespace sudsway::content
