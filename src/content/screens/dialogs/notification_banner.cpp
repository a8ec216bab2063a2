#include "content/screens/dialogs/notification_banner.h"

#include "content/screens/kit/kit.h"
#include "platform/services/local/local_notifications.h"

namespace sudsway::content {
namespace {

/// Under the row of buttons at the top and above the buttons down the sides, and to the right of the profile: the
/// banner covers nothing that can be pressed.
const Vec2 kSize{820, 170};
constexpr float kTop = 190;
constexpr float kShownY = -kTop - 85, kDropFrom = kShownY + 40;
constexpr float kSlideSeconds = 0.25f;

void BuildBanner(Node& root, const Notification& notification) {
    Node& screen = AddScreen(root, "Notification", theme::kDeviceDialogOrder);
    const float x = -theme::kMargin - kSize.x / 2;
    Image& banner = AddTile(screen, "Banner", Placement::At({x, kDropFrom}, kSize, anchor::kTopRight), kWhite);
    auto& fade = banner.node().Add<CanvasGroup>();
    fade.alpha = 0;
    fade.SetInteractive(false);
    AddIcon(banner.node(), "drop", Placement::At({80, 0}, {100, 100}, anchor::kLeft));
    Text& title = AddPanelLabel(banner.node(), notification.title, Placement::At({60, 46}, {640, 50}), 38);
    Text& body =
        AddParagraph(banner.node(), notification.body, Placement::At({60, -26}, {640, 82}), theme::kSmallestText);
    title.alignment = body.alignment = anchor::kLeft;
    title.color = theme::kHeader;

    // Long enough to read two lines, and gone before the next may come.
    TweenChain(root)
        .Append(TweenAnchoredY(banner.rect(), kShownY, kSlideSeconds))
        .Join(TweenFade(fade, 1, kSlideSeconds))
        .AppendInterval(LocalNotifications::kBannerSeconds - 2 * kSlideSeconds)
        .Append(TweenFade(fade, 0, kSlideSeconds))
        .SetUnscaled()
        .OnComplete([&root] { root.Destroy(); });
}

}  // namespace

void ShowNotificationBanner(const Notification& notification) {
    Instantiate([&](Node& root) { BuildBanner(root, notification); }).KeepAcrossScenes();
}

}  // namespace sudsway::content
