#pragma once

#include <vector>

#include "core/catalogues/gate_data.h"
#include "platform/scene/node.h"

namespace sudsway::platform {
class BoxCollider;
class FeedbackPlayer;
}  // namespace sudsway::platform

namespace sudsway::level {

/// One level of an upgrade gate.
class GateLevelBar final : public Component {
public:
    Ref<Text> txt;
    /// A unit square, and within it the fill, which grows from the bottom.
    Ref<Node> backgroundBar, backgroundFill;
    float marginSize = 0;

    void SetSize(float x, float y) { backgroundBar->SetLocalScale({x, y - marginSize, 1}); }
    void SetLevel(int level);
    void SetProgress(float progress) { backgroundFill->SetLocalScale({1, progress, 1}); }
    void AddProgress(float progress) { SetProgress(backgroundFill->localScale().y + progress); }
};

class GateTitleBar final : public Component {
public:
    Ref<Text> txtTitle;
    Ref<Node> backgroundBar;

    void SetSize(float x, float y) { backgroundBar->SetLocalScale({x, y, 1}); }
    void SetTitle(std::string title);
};

/// A frame of level bars that the bills of the money stack fill. Each full bar raises an in-level upgrade.
class Gate final : public Component {
public:
    /// Some gate took a payment.
    static inline StaticEvent<> OnProgressUpdated;

    /// Each is two units high at a y scale of 1.
    Ref<Node> leftPillar, rightPillar;
    Ref<BoxCollider> collider;
    TemplateOf<GateLevelBar> barTemplate;
    Ref<Node> levelsParent;
    Ref<GateTitleBar> titleBar;
    Ref<FeedbackPlayer> feedbacks;
    std::vector<Ref<MeshRenderer>> coloredRenderers;

    /// `gateData` outlives the scene.
    void Initialize(core::GateData& gateData);
    /// One bill is paid in.
    void Progress();
    void RefreshGateProgress();

private:
    void StartFromBoughtLevel();
    void SetInGameLevel() const;
    void MakeBars();

    core::GateData* gateData_ = nullptr;
    /// The bars on show. When all are full they stand for the next levels.
    std::vector<Ref<GateLevelBar>> levels_;
};

/// A row of upgrade gates across the runway, in random order.
class GateList final : public Component {
public:
    float platformWidth = 0;
    TemplateOf<Gate> gateTemplate;
    std::vector<core::GateData*> gates;

private:
    void Awake() override;
};

}  // namespace sudsway::level
