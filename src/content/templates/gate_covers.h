#pragma once

#include "level/gates/gate_styles.h"

namespace sudsway::content {

/// Every cover of a bonus gate. Each fits itself to the gate that it is built on.
std::vector<level::CoverChoice<level::GateStyle, level::GateStyleObject>> GateCovers();

}  // namespace sudsway::content
