/*
 * Draws a ring of eight bubbles and turns it without end, for as long as a dialog is loading.
 */
#include "content/screens/dialogs/spinner.h"

#include "platform/tween/node_tweens.h"

namespace sudsway::content {
namespace {

constexpr float kSecondsPerTurn = 1.1f;

// The bubbles shrink and fade counter-clockwise from the top, so they trail like a tail behind the
// clockwise turn.
Sprite Ring() {
    return Sprite::Svg(R"(<svg width="128" height="128" viewBox="0 0 128 128"><g fill="#fff">
        <circle cx="64" cy="18" r="15"/><circle cx="31.5" cy="31.5" r="13" opacity="0.85"/>
        <circle cx="18" cy="64" r="11.5" opacity="0.7"/><circle cx="31.5" cy="96.5" r="10" opacity="0.58"/>
        <circle cx="64" cy="110" r="8.5" opacity="0.46"/><circle cx="96.5" cy="96.5" r="7" opacity="0.34"/>
        <circle cx="110" cy="64" r="6" opacity="0.24"/><circle cx="96.5" cy="31.5" r="5" opacity="0.14"/></g></svg>)");
}

}  // namespace

Image& AddSpinner(Node& parent, const Placement& placement, Color tint) {
    Image& ring = AddImage(parent, "Spinner", Ring(), placement, tint);
    // A full turn ends at the angle where it began, so without Beyond360 there would be nothing to
    // turn. Linear easing hides the seam between loops.
    TweenLocalRotate(ring.node(), {0, 0, -360}, kSecondsPerTurn, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .SetUnscaled();
    return ring;
}

}  // namespace sudsway::content
