#pragma once

#include <string_view>

#include "playtest/session.h"

namespace sudsway::playtest {

/// Runs a script, one step a line; blank lines and those that open with "#" are passed over.
/// Throws Failure, naming the line, when a step fails. docs/playtest.md lists the steps.
void RunScript(Session& session, std::string_view script);

}  // namespace sudsway::playtest
