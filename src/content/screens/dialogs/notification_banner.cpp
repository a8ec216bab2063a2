#include "content/screens/dialogs/notification_banner.h"

#include "content/screens/kit/kit.h"
#include "platform/services/local/local_notifications.h"
#include "platform/services/local/recording_ad_mediation.h"

namespace sudsway::content {
namespace {

/// Over the strip along the bottom edge that the ad banner has, where no screen puts a button, a title or a window of
/// its own: there the banner covers nothing of the game's. It stands clear of the strip's right end, which may hold the
/// testers' button.
const Vec2 kSize{820, 150};
constexpr float kShownY = RecordingAdMediation::kBannerHeight / 2, kRiseFrom = kShownY - 40;
constexpr float kSlideSeconds = 0.25f;

void BuildBanner(Node& root, const Notification& notification) {
    Node& screen = AddScreen(root, "Notification", theme::kDeviceDialogOrder);
    const float x = theme::kMargin + kSize.x / 2;
    Image& banner = AddTile(screen, "Banner", Placement::At({x, kRiseFrom}, kSize, anchor::kBottomLeft), kWhite);
    auto& fade = banner.node().Add<CanvasGroup>();
    fade.alpha = 0;
    fade.SetInteractive(false);
    AddIcon(banner.node(), "drop", Placement::At({76, 0}, {90, 90}, anchor::kLeft));
    Text& title = AddPanelLabel(banner.node(), notification.title, Placement::At({60, 38}, {640, 46}), 38);
    Text& body =
        AddParagraph(banner.node(), notification.body, Placement::At({60, -24}, {640, 72}), theme::kSmallestText);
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
