/*
 * Lays out a row of upgrade gates and keeps their bars in step with the progress held in each
 * gate's GateData. GateList spreads the shuffled gates over the platform and initialises each one,
 * which builds its frame and bars and loads the bought level. After that a payment through
 * Progress changes the data and raises a static event, on which the enabled gates redraw their
 * bars and write their in-level upgrade.
 */
#include "level/upgrade_gates/gate.h"

#include "core/extensions.h"
#include "core/save/player_data.h"
#include "meta/upgrades/upgrade_tracks.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/feedback_player.h"
#include "platform/ui/text.h"

namespace sudsway::level {

using core::GateType;
using core::PlayerData;

void GateLevelBar::SetLevel(int level) {
    txt->text = std::to_string(level);
}

void GateTitleBar::SetTitle(std::string title) {
    txtTitle->text = std::move(title);
}

void Gate::Initialize(core::GateData& gateData) {
    gateData_ = &gateData;
    const float width = gateData.levelBarSize.x;
    const float height = gateData.levelBarSize.y * static_cast<float>(gateData.DisplayedBars());

    // Half a pillar is taken off each side to keep the frame within the width: a width of 3 and a
    // pillar of 0.2 give 1.4 either way.
    const float pillarX = (width - rightPillar->localScale().x) / 2;
    for (const auto& [pillar, x] : {std::pair{leftPillar.get(), -pillarX}, {rightPillar.get(), pillarX}}) {
        pillar->SetLocalScale({pillar->localScale().x, height / 2, pillar->localScale().z})
            .SetLocalX(x)
            .SetLocalY(height / 2);
    }
    collider->SetSize({width, height, 1});
    collider->SetCenter(kUp * (height / 2));
    titleBar->node().SetLocalPosition(kUp * height);
    titleBar->SetTitle(gateData.title);
    titleBar->SetSize(width, titleBar->backgroundBar->localScale().y);
    for (const Ref<MeshRenderer>& renderer : coloredRenderers) renderer->material.color = gateData.gateColor;

    // The bars must exist before StartFromBoughtLevel, because its refresh divides by their count.
    MakeBars();
    StartFromBoughtLevel();
    OnProgressUpdated.SubscribeWhileEnabled(this, &Gate::RefreshGateProgress);
    meta::PowerUpgrade::OnUpgraded.SubscribeWhileEnabled(this, &Gate::StartFromBoughtLevel);
    meta::SizeUpgrade::OnUpgraded.SubscribeWhileEnabled(this, &Gate::StartFromBoughtLevel);
}

void Gate::MakeBars() {
    const Vec2 size = gateData_->levelBarSize;
    for (int i = 0; i < gateData_->DisplayedBars(); ++i) {
        GateLevelBar& bar = *levels_.emplace_back(barTemplate.Instantiate(levelsParent.get()));
        bar.node().SetLocalPosition(kUp * size.y * (static_cast<float>(i) + 0.5f));
        bar.SetSize(size.x, size.y);
        bar.backgroundFill->GetInChildren<MeshRenderer>()->material.color = gateData_->gateColor;
    }
}

void Gate::StartFromBoughtLevel() {
    const core::SavedInt& bought = gateData_->type == GateType::POWER  ? PlayerData::PowerUpgradeLevel
                                   : gateData_->type == GateType::SIZE ? PlayerData::WidthUpgradeLevel
                                                                       : PlayerData::IncomeUpgradeLevel;
    gateData_->SetProgressFromLevel(bought());
    RefreshGateProgress();
}

void Gate::Progress() {
    gateData_->AddProgress();
    SetInGameLevel();
    feedbacks->PlayFeedbacks();
    // This gate's own bars are redrawn through the event as well, not by a direct call.
    OnProgressUpdated.Raise();
}

void Gate::RefreshGateProgress() {
    const int filled = gateData_->FilledCount();
    // The bars show one page of levels. With 5 bars and 7 levels filled, the page starts at 7 - 2
    // = 5: two bars are full, the third shows the partial progress, the last two are empty, and
    // the labels run from 6 to 10.
    int level = filled - filled % static_cast<int>(levels_.size());
    for (const Ref<GateLevelBar>& bar : levels_) {
        bar->SetProgress(level < filled ? 1 : level == filled ? gateData_->FinalGateProgress() : 0);
        bar->SetLevel(++level);
    }
    SetInGameLevel();
}

void Gate::SetInGameLevel() const {
    // Levels count from 1, so a gate without a full bar still gives level 1.
    const int level = gateData_->FilledCount() + 1;
    switch (gateData_->type) {
        case GateType::POWER: *PlayerData::PowerInGameLevel = level; break;
        case GateType::SIZE: *PlayerData::WidthInGameLevel = level; break;
        case GateType::INCOME: *PlayerData::IncomeInGameLevel = level; break;
    }
}

void GateList::Awake() {
    core::Extensions::Shuffle(gates);
    const float width = platformWidth / static_cast<float>(gates.size());
    // The first gate's centre: 3 gates on a width of 6 are 2 wide and stand at -2, 0 and 2.
    float x = (width - platformWidth) / 2;
    for (core::GateData* data : gates) {
        Gate& gate = gateTemplate.Instantiate(&node());
        gate.node().SetLocalX(x);
        // Initialize reads the bar width from the data, so it is stored first.
        data->levelBarSize.x = width;
        gate.Initialize(*data);
        x += width;
    }
}

}  // namespace sudsway::level
