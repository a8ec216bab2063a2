#include "content/screens/ad_screens.h"

#include "content/screens/kit/kit.h"
#include "platform/services/local/recording_ad_mediation.h"

namespace sudsway::content {
namespace {

/// Over the game's screens, but under the loading screen and the debug panel, whose button sits at its right end.
constexpr int kBannerOrder = theme::kDebugOrder - 1;
constexpr Color kBannerInk = Color::Hex(0x5F7396);

// What differs between the two cards. The order of the fields matters, because the builders below
// fill them by position; the last is the name of an icon.
struct CardWording {
    std::string whilePlaying;
    std::string afterwards;
    std::string finishedIcon;
};

Sprite Backdrop() {
    // One pixel wide, as the colour changes only with height: from ink at uv.y 0 to halfway
    // between ink and the header's colour at 1. It is generated once and shared by the cards.
    static const TexturePtr night = Texture::Generate(
        1, 64, [](Vec2 uv) { return Lerp(theme::kInk, Lerp(theme::kInk, theme::kHeader, 0.5f), uv.y); });
    return Sprite::FromTexture(night);
}

AdCard& BuildCard(Node& root, const CardWording& wording) {
    root.name = "AdCard";
    auto& card = root.Add<AdCard>();
    Node& screen = AddScreen(root, "Screen", theme::kAdOrder);
    Image& backdrop = AddImage(screen, "Backdrop", Backdrop(), Placement::Fill());
    // The texture is 1 by 64, so it has to be stretched out of shape to fill the screen.
    backdrop.preserveAspect = false;
    // Catches presses beside the panel, which would otherwise reach the game's screens beneath.
    backdrop.raycastTarget = true;

    Node& panel = AddPanel(screen, Placement::At({0, 0}, {900, 1180})).node();
    AddRibbon(panel, "Advertisement", 760);
    const Placement picture = Placement::At({0, 200}, {760, 500});
    AddWell(panel, picture, theme::kWaterPale);
    AddPanelLabel(panel, "An ad would play here", Placement::At({0, 10}, {700, 60}), theme::kSmallText);
    // The bar belongs to the panel and not to one half, so it stays in place when the halves are
    // exchanged.
    card.progress = AddBar(panel, Placement::At({0, -130}, {760, 60}), theme::kReward).fill;

    // Caption and button have the same place in both halves, so that nothing jumps when the ad
    // ends.
    const Placement caption = Placement::At({0, -245}, {780, 70});
    const Placement button = Placement::At({0, -420}, theme::kButtonSize);
    Node& playing = AddRect(panel, "Playing");
    AddIcon(playing, "video", Placement::At({-120, 245}, Vec2{300}));
    // Left empty here, for the card to fill through its reference.
    card.countdown = AddLabel(playing, "", Placement::At({170, 245}, Vec2{260}), 2 * theme::kHugeText);
    AddPanelLabel(playing, wording.whilePlaying, caption);
    card.skipButton = AddButton(playing, "SkipAd", button, {.label = "Skip", .color = theme::kHeader}).button;
    card.playing = playing;

    Node& finished = AddRect(panel, "Finished");
    AddIcon(finished, wording.finishedIcon, Placement::At({0, 245}, Vec2{320}));
    AddPanelLabel(finished, wording.afterwards, caption);
    card.closeButton = AddButton(finished, "CloseAd", button, {.label = "Close"}).button;
    card.finished = finished;
    return card;
}

}  // namespace

AdCard& BuildRewardedCard(Node& root) {
    return BuildCard(root, {"Watch to the end for your reward", "Your reward is ready!", "gift"});
}

AdCard& BuildInterstitialCard(Node& root) {
    return BuildCard(root, {"Back to the game in a moment", "Thanks for waiting!", "check"});
}

void BuildBannerStrip(Node& root) {
    root.name = "Banner";
    // Anchored to both lower corners, so a width of 0 means as wide as the screen. The height
    // comes from the mediation, so that picture and reserved room agree.
    const Placement bottom{.size = {0, RecordingAdMediation::kBannerHeight},
                           .anchorMin = anchor::kBottomLeft,
                           .anchorMax = anchor::kBottomRight,
                           .pivot = anchor::kBottom};
    // Only a picture of where the banner goes: a press on it is one on the screen beneath, which keeps room for it.
    Image& strip = AddImage(AddScreen(root, "Screen", kBannerOrder), "Strip", {}, bottom, kBannerColor);
    AddImage(strip.node(), "Edge", {}, {{}, {0, 6}, anchor::kTopLeft, anchor::kTopRight, anchor::kTop},
             theme::kDisabled);

    // Tag and text are placed as a pair: the tag covers x -275 to -185 and the text -165 to 285,
    // which leaves 20 between them. Both sit 3 lower than the middle, half the height of the edge
    // line, to be centred in what is left below it.
    Image& tag = AddImage(strip.node(), "Tag", skin::Rounded(16), Placement::At({-230, -3}, {90, 60}), kBannerInk);
    AddPanelLabel(tag.node(), "AD", Placement::Fill(), theme::kSmallText).color = kWhite;
    AddPanelLabel(strip.node(), "A banner would show here", Placement::At({60, -3}, {450, 60}), theme::kSmallText)
        .color = kBannerInk;
}

}  // namespace sudsway::content
