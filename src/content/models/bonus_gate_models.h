#pragma once

#include "platform/render/mesh.h"

namespace sudsway::content {

inline constexpr float kGateHeight = 3.3f;
/// The middle of the bar that carries the title.
inline constexpr float kGateBarHeight = 2.8f;
/// The top of the opening under that bar.
inline constexpr float kGateOpening = 2.45f;
/// The covers are modelled for a gate of this width, and stretched to fit.
inline constexpr float kGateModelWidth = 3;

const MeshPtr& GatePost();
/// One unit long.
const MeshPtr& GateBar();
/// Ten units wide, and fading towards the ground.
const MeshPtr& GatePanel();

/// A sheet of mud over a muddy bank, for MudTexture.
const MeshPtr& GateMud();
const MeshPtr& GateCoals();
const MeshPtr& GateSuds();
const MeshPtr& GateIce();
/// Snow and icicles for that block.
const MeshPtr& GateSnow();
/// The inside of a tank, which is also its glass.
const MeshPtr& GateTank();
/// Its rims, and the marks up its side.
const MeshPtr& GateTankTrim();

}  // namespace sudsway::content
