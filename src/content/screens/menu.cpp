/*
 * Builds what lies on screen before a level, on two canvases: a clear one that holds the
 * GameStartButton, and the menu with its swipe hint, upgrade cards, side columns and settings. The
 * columns are returned empty, for features to add buttons to. The gear and its tray hang on the
 * canvas rather than on BottomMenu, and a controller on the gear holds the tray's SettingsBar.
 */
#include "content/screens/menu.h"

#include "content/screens/kit/kit.h"
#include "content/screens/upgrade_cards.h"
#include "meta/hud/menu_parts.h"
#include "meta/settings/settings_bar.h"
#include "platform/tween/node_tweens.h"

namespace sudsway::content {
namespace {

constexpr float kSwipeReach = 190;
constexpr float kSwipeSeconds = 0.9f;
const Vec2 kColumnSize{160, 900};
/// From the top edge.
constexpr float kColumnTop = 400;
const Vec2 kSettingsBarSize{170, 620};

/// It lies behind every other canvas, so that only a press that nothing else takes reaches it.
void AddStartArea(Node& scene) {
    Node& canvas = AddScreen(scene, "StartArea", theme::kStartAreaOrder);
    Image& area = AddImage(canvas, "Start", {}, Placement::Fill(), kClear);
    // Clear as it is, the image must take raycasts, or no press would reach the start button.
    area.raycastTarget = true;
    area.node().Add<meta::GameStartButton>();
}

Sprite SwipeTrack() {
    return Sprite::Svg(R"(<svg width="560" height="96" viewBox="0 0 560 96">
        <path d="M10 48L58 10V32H502V10L550 48L502 86V64H58V86Z" fill="#fff" stroke="#14305C" stroke-width="7"
              stroke-linejoin="round"/></svg>)");
}

void AddSwipeHint(Node& menu) {
    Node& hint = AddRect(menu, "SwipeHint", Placement::At({0, -80}, {}));
    AddLabel(hint, "Drag to start", Placement::At({0, 76}, {640, 90}), 70);
    AddImage(hint, "Track", SwipeTrack(), Placement::At({}, {560, 96}));
    // The hand starts at -176 and travels 380 to 204, so its swing is centred 14 to the right of
    // the track's middle.
    Node& hand = AddIcon(hint, "hand", Placement::At({14 - kSwipeReach, -60}, {150, 150})).node();
    // Relative, so the distance counts from where the hand was placed. Yoyo brings it back along
    // the same path instead of jumping to the start.
    TweenLocalMoveX(hand, 2 * kSwipeReach, kSwipeSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

/// `side` is a top corner.
Node& AddSideColumn(Node& menu, std::string name, Vec2 side) {
    const float inset = theme::kMargin + theme::kRoundButtonSize.x / 2;
    // Measured from the corner to the column's centre: a top edge at 400 and half of the height of
    // 900 give -850.
    const Vec2 position{side == anchor::kTopLeft ? inset : -inset, -kColumnTop - kColumnSize.y / 2};
    Node& column = AddColumn(menu, Placement::At(position, kColumnSize, side), theme::kMargin);
    column.name = std::move(name);
    column.Require<LayoutGroup>().alignment = anchor::kTop;
    return column;
}

ButtonParts AddSetting(Node& list, std::string name, std::string icon) {
    return AddRoundButton(list, std::move(name), Placement::At({}, theme::kRoundButtonSize),
                          {.icon = std::move(icon), .color = theme::kWater});
}

meta::SettingsBar::Switch AddSwitch(Node& list, std::string name, const std::string& icon) {
    const ButtonParts parts = AddSetting(list, std::move(name), icon);
    // The second sprite is for the off state, so a switch needs two icons, such as "sound" and
    // "sound_off".
    return {parts.button, parts.icon, Sprite::Icon(icon), Sprite::Icon(icon + "_off")};
}

void AddSettings(Node& canvas) {
    const Vec2 corner{theme::kMargin + theme::kRoundButtonSize.x / 2, -104};
    // The pivot is at the tray's top, 76 under the gear's centre, so a growing vertical scale
    // unfolds it downwards from there.
    const Placement below{corner - Vec2{0, 76}, kSettingsBarSize, anchor::kTopLeft, anchor::kTopLeft, anchor::kTop};
    Image& tray = AddTile(canvas, "SettingsBar", below);
    tray.raycastTarget = true;
    // Folded by a zero height rather than switched off, so the bar and its buttons stay active.
    tray.node().SetLocalScale({1, 0, 1});

    auto& bar = tray.node().Add<meta::SettingsBar>();
    Node& list = AddColumn(tray.node(), Placement::At({0, 4}, kSettingsBarSize), 14);
    bar.sound = AddSwitch(list, "Sound", "sound");
    bar.music = AddSwitch(list, "Music", "music");
    bar.vibration = AddSwitch(list, "Vibration", "vibration");
    bar.btnPrivacy = AddSetting(list, "Privacy", "privacy").button;

    const ButtonParts gear =
        AddRoundButton(canvas, "Settings", Placement::At(corner, theme::kRoundButtonSize, anchor::kTopLeft),
                       {.icon = "gear", .color = theme::kHeader});
    gear.button.OnClick.Subscribe(&bar, &meta::SettingsBar::ToggleOpen);
    gear.node().Add<meta::SettingsButtonController>().settingsBar = bar;
}

}  // namespace

MenuParts AddMenu(Node& scene) {
    AddStartArea(scene);
    Node& canvas = AddScreen(scene, "Menu", theme::kMenuOrder);
    Node& menu = AddRect(canvas, "BottomMenu");
    menu.Add<meta::BottomMenu>();
    AddSwipeHint(menu);
    AddUpgradeCards(menu);
    Node& left = AddSideColumn(menu, "LeftColumn", anchor::kTopLeft);
    Node& right = AddSideColumn(menu, "RightColumn", anchor::kTopRight);
    AddSettings(canvas);
    return {menu, left, right};
}

}  // namespace sudsway::content
