#pragma once

#include "level/bottles/bottle_styles.h"

namespace sudsway::content {

/// Every cover of a bottle.
std::vector<level::CoverChoice<level::BottleDirtStyle, level::BottleStyleObject>> BottleCovers();

}  // namespace sudsway::content
