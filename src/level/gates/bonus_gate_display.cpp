/*
 * Draws the gate from its record, its bonus and the dirt that is left, without changing the
 * amount. ShowLabels has to come before ShowStartingColors, which may write question marks over
 * the real texts. While dirt remains, AdjustVisual moves only the slider and the cover; once it is
 * gone, LightUp or LightDown colours the panel and also the frame if that was kept grey. An amount
 * of 0 counts as positive throughout.
 */
#include "level/gates/bonus_gate.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/text/numbers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

constexpr Color kHiddenColor{0.5f, 0.5f, 0.5f, 1}, kPositiveColor{0, 1, 0, 1}, kNegativeColor{1, 0, 0, 1};
constexpr float kTintSeconds = 0.3f;
constexpr float kBounceSeconds = 0.3f, kBounceSize = 0.01f;
constexpr float kNumberPopSeconds = 0.14f, kNumberPopShare = 0.16f;

constexpr float kPanelMeshWidth = 10;
constexpr float kMultiplierFontSize = 10;
constexpr float kLoneTitleHeight = 1.3f;

const char* CoverName(GateStyle style) {
    switch (style) {
        case GateStyle::dirty: return "Dirty";
        case GateStyle::burning: return "Burning";
        case GateStyle::foam: return "Soapy";
        case GateStyle::frozen: return "Frozen";
        // At full dirt this gate's tank stands empty, and water fills it.
        case GateStyle::filled: return "Empty";
        case GateStyle::rope: return "Wrapped";
        case GateStyle::chain: return "Chained";
    }
    return "";
}

void SetScaleX(Node& node, float x) {
    node.SetLocalScale({x, node.localScale().y, node.localScale().z});
}

/// `width` is in the units of the text's parent.
void SetBoxWidth(Text& text, float width) {
    // The box is scaled along with its text, so the scale is divided out: a width of 5 at a text
    // scale of 0.1 needs a box 50 wide.
    text.rect().SetSizeDelta({width / text.node().localScale().x, text.rect().sizeDelta().y});
}

}  // namespace

void BonusGate::ApplyWidth() {
    const float width = data_->GateWidth;
    leftStick->SetLocalX(-width / 2);
    rightStick->SetLocalX(width / 2);
    SetScaleX(*crossbar, width);
    SetScaleX(backgroundMesh->node(), width / kPanelMeshWidth);
    collider_->SetSize({width, collider_->size().y, collider_->size().z});
    SetBoxWidth(*txtTitle, width);
    SetBoxWidth(*txtAmount, width / 2);
    if (isMultiplier()) txtAmount->fontSize = kMultiplierFontSize;
}

void BonusGate::ShowLabels() {
    txtGateStyle->text = CoverName(data_->GateStyle);
    const bool isMoney = bonus().type == BonusType::money;
    imgMoney->SetActive(isMoney);
    txtTitle->node().SetActive(!isMoney);
    ShowAmount();
    txtAmount->node().SetActive(bonus().displayAmount);
    if (!bonus().displayAmount) txtTitle->node().SetLocalY(kLoneTitleHeight);
}

void BonusGate::ShowAmount() {
    txtTitle->text = bonus().Title();
    txtAmount->text = isMultiplier() ? "x" + FormatFixed(bonus().amount, 2) : FormatSignedWhole(bonus().amount);
}

// Counts a multiplier in hundredths, so 1.25 gives 125. Grow compares this before and after a hit
// to see whether the text would change.
int BonusGate::ShownAmount() const {
    return RoundToInt(GetBonus().amount * (isMultiplier() ? 100.f : 1.f));
}

void BonusGate::ShowStartingColors() {
    // A coloured frame would give away the sign of a hidden amount, so a cover that hides either
    // text starts with a grey one.
    if (cover_ && (cover_->HidesBonusName || cover_->HidesBonusValue)) {
        SetHidden(cover_->HidesBonusValue, cover_->HidesBonusName);
    } else if (bonus().amount >= 0) {
        SetPositive();
    } else {
        SetNegative();
    }
    backgroundMesh->node().SetActive(!cover_ || cover_->ShowBackground);
}

void BonusGate::SetHidden(bool hideNumber, bool hideBonusType) {
    TintFrame(kHiddenColor);
    if (hideNumber) txtAmount->text = "???";
    if (hideBonusType) txtTitle->text = "???????";
    // Reveal brings back only the title. This flag makes Grow write the amount on its next hit,
    // even if the number has not stepped.
    wasDataHidden_ = hideNumber || hideBonusType;
}

void BonusGate::SetPositive() {
    Reveal(kPositiveColor);
}

void BonusGate::SetNegative() {
    Reveal(kNegativeColor);
}

void BonusGate::Reveal(Color frameColor) {
    TintFrame(frameColor);
    txtTitle->text = bonus().Title();
    // After this only foam still counts as having a grey frame, so LightUp and LightDown leave
    // other frames alone. That is why Grow calls SetPositive or SetNegative itself when the sign
    // turns.
    data_->HideBonus = false;
}

void BonusGate::TintFrame(Color color) {
    for (const Ref<MeshRenderer>& mesh : gateMeshes) TweenColor(*mesh, color, kTintSeconds);
}

void BonusGate::LightUp() {
    if (hasGreyFrame()) SetPositive();
    Light(backgroundCleanColorPositive);
}

void BonusGate::LightDown() {
    if (hasGreyFrame()) SetNegative();
    Light(backgroundCleanColorNegative);
}

void BonusGate::Light(Color panelColor) {
    TweenColor(*backgroundMesh, panelColor, kTintSeconds);
    txtAmount->color = kWhite;
}

void BonusGate::AdjustVisual() {
    // The slider shows what has been cleaned: with a quarter of the dirt left it stands at 0.75.
    cleanSlider->SetValue(1 - dirt_.share());
    cleanSlider->node().SetActive(!IsClean());
    if (cover_) cover_->Clear(dirt_.share());
    if (!IsClean()) return;
    if (cover_) cover_->Hide();
    if (bonus().amount >= 0) {
        LightUp();
    } else {
        LightDown();
    }
}

void BonusGate::Bounce() {
    // A punch that was cut short would leave the gate a little larger each time.
    bounce_.Complete();
    bounce_ = TweenPunchScale(node(), Vec3{kBounceSize}, kBounceSeconds, 1).SetEase(Ease::OutBack);

    Node& number = txtAmount->node();
    // The size of the pop is a share of the number's current scale, so a pop still running is left
    // to finish instead of being measured halfway.
    if (!IsTweening(number)) TweenPunchScale(number, number.localScale() * kNumberPopShare, kNumberPopSeconds, 1);
}

}  // namespace sudsway::level
