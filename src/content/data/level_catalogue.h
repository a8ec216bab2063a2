#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

/// Adds the LevelManager with the campaign's files, looks and dirts, and the builder with every template.
void BuildLevelManager(Node& node);

}  // namespace sudsway::content
