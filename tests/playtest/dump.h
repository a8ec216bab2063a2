#pragma once

#include <string>

#include "platform/fwd.h"

namespace sudsway::playtest {

class Session;

/// One line of JSON: the state of the game, and what its frames cost since the previous dump.
std::string Dump(Session& session);

}  // namespace sudsway::playtest
