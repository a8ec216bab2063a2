#include "content/screens/dialogs/notification_banner.h"

#include "content/screens/kit/kit.h"
#include "platform/services/local/local_notifications.h"

namespace sudsway::content {
namespace {

const Vec2 kSize{1020, 180};
constexpr float kShownY = -110, kHiddenY = 110;
constexpr float kSlideSeconds = 0.3f;

void BuildBanner(Node& root, const Notification& notification) {
    Node& screen = AddScreen(root, "Notification", theme::kDeviceDialogOrder);
    Image& banner = AddTile(screen, "Banner", Placement::At({0, kHiddenY}, kSize, anchor::kTop), kWhite);
    AddIcon(banner.node(), "drop", Placement::At({86, 6}, {110, 110}, anchor::kLeft));
    Text& title = AddPanelLabel(banner.node(), notification.title, Placement::At({70, 46}, {820, 54}));
    Text& body = AddParagraph(banner.node(), notification.body, Placement::At({70, -22}, {820, 80}), theme::kSmallText);
    title.alignment = body.alignment = anchor::kLeft;
    title.color = theme::kHeader;

    TweenChain(root)
        .Append(TweenAnchoredY(banner.rect(), kShownY, kSlideSeconds))
        .AppendInterval(LocalNotifications::kBannerSeconds - 2 * kSlideSeconds)
        .Append(TweenAnchoredY(banner.rect(), kHiddenY, kSlideSeconds))
        .SetUnscaled()
        .OnComplete([&root] { root.Destroy(); });
}

}  // namespace

void ShowNotificationBanner(const Notification& notification) {
    Instantiate([&](Node& root) { BuildBanner(root, notification); }).KeepAcrossScenes();
}

}  // namespace sudsway::content
