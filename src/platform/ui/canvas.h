#pragma once

#include "platform/render/overlay_content.h"
#include "platform/ui/rect_transform.h"

namespace sudsway::platform {

/// The root of some UI, which it draws in tree order. Below another canvas it takes that one's mode and space, and
/// only sorts by itself.
class Canvas final : public Drawable, public IOverlayRoot {
public:
    enum class Mode {
        /// Covers the screen. World positions below it are screen positions in canvas units.
        Overlay,
        /// Lies in the world, in its node's x and y, readable from -z. Scale the node to choose its size.
        World,
    };

    Mode mode = Mode::Overlay;
    /// Higher canvases draw later and get the pointer first, also when nested in another.
    int sortingOrder = 0;
    /// Whether the pointer can reach anything on it.
    bool receivesInput = true;
    /// For Mode::World: always turns to the camera.
    bool facesCamera = false;
    /// For a nested canvas: the masks above it do not clip it.
    bool ignoresMasks = false;

    explicit Canvas(Mode canvasMode = Mode::Overlay, int order = 0);

    int overlayOrder() const override { return sortingOrder; }
    void Submit(DrawList& list) override;

    /// The topmost canvas on or above this one.
    const Canvas& rootCanvas() const;
    bool isInWorld() const override { return rootCanvas().mode == Mode::World; }

private:
    friend class CanvasSystem;

    int executionOrder() const override { return kUiExecutionOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitToScreen(); }

    void FitToScreen();
};

/// Fades and locks everything on and below its node.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Takes the pointer and lets its buttons work, or lets the pointer pass through to what lies beneath.
    void SetInteractive(bool interactive) { interactable = blocksRaycasts = interactive; }
};

/// Clips everything below its node to the node's rectangle, for the eye and for the pointer.
class RectMask final : public Component {};

Tween TweenFade(CanvasGroup& group, float alpha, float duration);

}  // namespace sudsway::platform
