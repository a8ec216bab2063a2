#pragma once

#include "platform/scene/sequence.h"

namespace sudsway::sdk {
class VellumCore;
}

namespace sudsway::social {

/// The SDK's core, on which the whole client stands. Throws VellumSocialException when there is none.
sdk::VellumCore& RequireCore();

/// Runs a routine for as long as the core lives.
void StartOnCore(Sequence routine);

}  // namespace sudsway::social
