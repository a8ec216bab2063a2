/*
 * Builds the result screen as one canvas: a dark backdrop that starts inactive, two pages on it,
 * and a LevelCompletePanel on the canvas itself, outside the part that is switched off. The
 * builders store references to their nodes in the panel, which is how it gets the pages, buttons
 * and labels. The second page starts transparent and is added before the first, so the first lies
 * over it. Activating the first page runs Celebration.
 */
#include "content/screens/level_complete_screen.h"

#include "content/data/catalogues.h"
#include "content/models/mascot_model.h"
#include "content/screens/kit/kit.h"
#include "content/screens/multiplier_gauge.h"
#include "core/audio/audio_manager.h"
#include "core/save/player_data.h"
#include "meta/level_complete/hose_skin_bar.h"
#include "meta/level_complete/level_complete_panel.h"
#include "platform/effects/particle_system.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"

namespace sudsway::content {
namespace {

using meta::LevelCompletePanel;

constexpr float kEndingDim = 0.88f;
// It moves what hangs on the first page's middle node, so a title placed at 620 lands 500 above
// the screen's centre. The invisible Continue button hangs on the page itself and stays put.
constexpr float kFirstPageDrop = 120;

/// Opens the first page with a cheer, and shows what the level earned.
class Celebration final : public Component {
public:
    Ref<Node> trophy;
    Ref<Text> earnings;

private:
    // Runs when the page becomes active, so the cheer and the trophy's growth start over then. The
    // level's money must be final by that time, since the text is not refreshed later.
    void OnEnable() override {
        core::AudioManager::Play(&core::AudioManager::cheers);
        earnings->text = "+" + FormatFixed(*core::PlayerData::LevelEarnedMoney, 1);
        // The scale is set to zero before the tween takes its start from it. OutBack carries the
        // trophy a little past full size before it settles at 1.
        TweenScale(trophy->SetLocalScale(0), 1, 0.5f).SetEase(Ease::OutBack);
    }
};

void AddConfetti(Node& page) {
    // The texture is made once and shared by later calls. Opaque where u lies between 0.25 and
    // 0.75, it turns a square particle into a strip half as wide as it is high, and its white
    // takes on the particle's colour.
    static const TexturePtr kStrip =
        Texture::Generate(16, 16, [](Vec2 uv) { return kWhite.WithAlpha(std::abs(uv.x - 0.5f) < 0.25f ? 1 : 0); });
    auto& confetti = AddRect(page, "Confetti", Placement::At({0, 160}, {})).Add<ParticleSystem>();
    confetti.loop = false;
    confetti.rateOverTime = 0;
    confetti.bursts = {{0.1f, 60}, {0.5f, 40}};
    confetti.shape = {.kind = EmitterShape::Kind::Circle, .radius = 120};
    confetti.startLifetime = {2, 3};
    confetti.startSpeed = {500, 1700};
    confetti.startSize = {28, 46};
    confetti.startRotation = {0, 360};
    confetti.rotationSpeed = {-400, 400};
    confetti.gravityModifier = 60;
    confetti.drag = 2.2f;
    confetti.randomColors = {{0, theme::kBad}, {0.3f, theme::kMoney}, {0.6f, theme::kGood}, {1, theme::kWater}};
    // Full size until 80 percent of a piece's life, then down to nothing: one that lives 2.5
    // seconds shrinks during its last half second.
    confetti.sizeOverLifetime = {{0.8f, 1}, {1, 0}};
    confetti.material.texture = kStrip;
}

void AddFirstPage(Node& main, LevelCompletePanel& panel) {
    Node& page = AddRect(main, "FirstPage");
    panel.innerLayout1 = page.Add<CanvasGroup>();
    auto& celebration = page.Add<Celebration>();

    // Low enough that the title clears the tickets under the money, in the shortest window too.
    Node& middle = AddRect(page, "Middle", Placement::At({0, -kFirstPageDrop}, {}));
    AddRays(middle, Placement::At({0, 60}, {940, 940}));
    AddConfetti(middle);
    celebration.trophy = AddIcon(middle, "trophy", Placement::At({0, 60}, {460, 460})).node();
    panel.txtLevel = AddRibbon(AddRect(middle, "Title", Placement::At({0, 620}, {})), "", 720);
    AddLabel(middle, "Complete!", Placement::At({0, 460}, {900, 150}), theme::kHugeText);
    celebration.earnings = AddPill(middle, "Earnings", Placement::At({0, -300}, {420, 112}), "coin").label;
    celebration.earnings->color = theme::kMoney;

    // Over the money and the tickets as well, so that a press anywhere on the screen goes on.
    Image& everywhere = AddImage(page, "Continue", {}, Placement::Fill(), kClear);
    everywhere.node().Add<Canvas>(Canvas::Mode::Overlay, theme::kWalletOrder + 1);
    panel.btnTapToContinue = MakeButton(everywhere);
    panel.txtContinue = AddLabel(middle, "Tap to continue", Placement::At({0, -540}, {800, 100}), theme::kButtonText);
}

/// It ends at 0.4 of its size, so its letters are large.
meta::HoseSkinBar& AddHoseBar(Node& page) {
    Node& root = AddPanel(page, Placement::At({0, 60}, {900, 960})).node();
    root.name = "HoseBar";
    auto& bar = root.Add<meta::HoseSkinBar>();
    bar.hoses = &Hoses();
    AddPanelLabel(root, "Next hose", Placement::At({0, -120}, {760, 130}, anchor::kTop), 110);

    const Placement picture = Placement::At({0, 10}, {760, 540});
    AddWell(root, picture, theme::kWaterPale);
    // The silhouette and the filled picture share this placement, so the hose fills exactly over
    // its own dark shape.
    const Placement hose = Placement::At(picture.position, {520, 520});
    bar.imgProgressBackground = AddImage(root, "Silhouette", {}, hose, theme::kInk.WithAlpha(0.55f));
    bar.imgProgress = AddImage(root, "Hose", {}, hose);
    bar.imgProgress->fill = Image::Fill::BottomToTop;

    bar.txtProgress = AddPanelLabel(root, "", Placement::At({0, 130}, {600, 150}, anchor::kBottom), 140);
    bar.txtProgress->color = theme::kHeader;
    // A child of the page, not of the bar, so this target keeps its place and scale while the bar
    // shrinks and moves from a height of 60 to 570.
    bar.finalPosition = AddRect(page, "HoseBarRest", Placement::At({0, 570}, {}));
    return bar;
}

/// The mascot, with a word under it.
CanvasGroup& AddMascotHeader(Node& page, std::string words, Vec2 position) {
    Node& header = AddRect(page, "MascotHeader", Placement::At(position, {}));
    AddImage(header, "Mascot", MascotPicture(), Placement::At({0, 40}, {260, 260}));
    AddLabel(header, std::move(words), Placement::At({0, -120}, {300, 64}), 54);
    auto& group = header.Add<CanvasGroup>();
    group.alpha = 0;
    return group;
}

void AddBonusOffer(Node& page, LevelCompletePanel& panel) {
    Node& slider = AddRect(page, "MultiplierPanel");
    panel.AnimatedMultiplierPanel = slider.Require<RectTransform>();

    Node& sheet = AddPanel(slider, Placement::At({0, -150}, {980, 840})).node();
    AddRibbon(sheet, "Bonus Coins", 760);
    panel.animatedMultiplier = AddMultiplierGauge(sheet, {0, 90});

    const Vec2 claimSize{560, 170};
    Node& pulsing = AddRect(sheet, "ClaimSlot", Placement::At({0, 160}, claimSize, anchor::kBottom));
    const ButtonParts claim = AddVideoButton(pulsing, "Claim", Placement::At({}, claimSize), "Claim");
    claim.label.rect().Place(Placement::At({-20, 12}, {220, 100}));
    panel.btnClaim = claim.button;
    // The gauge must exist by now, since its builder leaves txtMulti unset and this label fills
    // it.
    panel.animatedMultiplier->txtMulti = AddLabel(claim.node(), "", Placement::At({170, 12}, {150, 100}), 70);
    panel.animatedMultiplier->txtMulti->alignment = anchor::kLeft;

    Image& decline = AddImage(slider, "Decline", {}, Placement::At({0, -670}, {480, 130}), kClear);
    panel.btnNoThanks = MakeButton(decline);
    AddLabel(decline.node(), "No thanks", Placement::Fill(), theme::kButtonText);
}

}  // namespace

void AddLevelCompleteScreen(Node& scene) {
    Node& canvas = AddScreen(scene, "LevelComplete", theme::kResultOrder);
    auto& panel = canvas.Add<LevelCompletePanel>();

    // Darker than a popup's dim: the ending's chests, numbers and record sign would otherwise show through the prize.
    Image& backdrop = AddImage(canvas, "Main", {}, Placement::Fill(), theme::kDim.WithAlpha(kEndingDim));
    backdrop.raycastTarget = true;
    // Switched off before the pages are added, so Celebration's references are in place before its
    // OnEnable reads them.
    Node& main = backdrop.node().SetActive(false);
    panel.layoutMain = main.Add<CanvasGroup>();

    Node& second = AddRect(main, "SecondPage");
    panel.innerLayout2 = second.Add<CanvasGroup>();
    panel.innerLayout2->alpha = 0;
    panel.hoseSkinBar = AddHoseBar(second);
    AddBonusOffer(second, panel);
    panel.nextContentUnlockCanvasGroup = AddMascotHeader(second, "Coming up!", {0, 710});
    // This one stands beside the resting bar: 900 wide at 0.4 of its size, the bar reaches 180 to
    // the left, and these words end at 200.
    panel.nextProgressiveCanvasGroup = AddMascotHeader(second, "Great job!", {-350, 570});

    AddFirstPage(main, panel);
}

}  // namespace sudsway::content
