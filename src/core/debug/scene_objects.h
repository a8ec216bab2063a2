/*
 * Bundles the references through which DebugActions reaches the canvas groups and upgrade tracks;
 * plain data, with no behaviour of its own.
 */
#pragma once

#include "meta/upgrades/upgrade_tracks.h"
#include "platform/ui/canvas.h"

namespace sudsway::core {

/// What the debug panel hides and steps.
struct SceneObjects {
    Ref<CanvasGroup> allUI, buttons, hud, bannerBar;

    Ref<meta::PowerUpgrade> powerUpgrade;
    // Range is stepped through SizeUpgrade, and speed through RateUpgrade.
    Ref<meta::SizeUpgrade> rangeUpgrade;
    Ref<meta::RateUpgrade> speedUpgrade;
    Ref<meta::IncomeUpgrade> incomeUpgrade;
    Ref<meta::PressureWasherUpgrade> pressureUpgrade;
    Ref<meta::HoseUpgrade> hoseUpgrade;
    Ref<meta::HandSkinUpgrade> handSkinUpgrade;
    Ref<meta::LiquidColorUpgrade> liquidUpgrade;
};

}  // namespace sudsway::core
