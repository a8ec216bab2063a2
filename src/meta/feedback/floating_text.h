#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace sudsway::meta {

/// A few words that rise and fade, and then wait in the pool.
class FloatingText final : public Component {
public:
    Ref<Text> txtText;
    Ref<CanvasGroup> cg;

    void SetText(std::string text);
    void Show(float duration);
};

/// The pool of floating texts. Without one in the scene, or until `canGenerate` is set, nothing is shown.
class FloatingTextGenerator final : public Component {
public:
    static inline StaticRef<FloatingTextGenerator> instance;
    static inline PerRun<bool> canGenerate;

    /// Texts made in advance. The pool grows when all are in flight.
    int PoolCount = 0;
    TemplateOf<FloatingText> floatingText;
    Ref<Node> canvas;

    /// `pos` is a screen point for Space::World, and counts from the middle of the screen for Space::Self.
    /// Null when nothing is shown.
    static FloatingText* GenerateAt(std::string text, Vec3 pos, Space space, float duration);
    /// Over a point of the 3D world.
    static FloatingText* GenerateAtWorldPosition(std::string text, Vec3 pos, float duration);
    static FloatingText* Generate(std::string text);

private:
    void Awake() override;

    FloatingText& AddToPool();
    FloatingText& Take();

    std::vector<Ref<FloatingText>> pool_;
};

/// Money gained, as it rises from where it was earned: "+12.5".
std::string MoneyGainText(float amount);

}  // namespace sudsway::meta
