/*
 * Hands out the running core and throws when there is none, so callers need no null check of their
 * own.
 */
#include "social/transport/sdk_core.h"

#include "sdk/vellum_core.h"
#include "social/exceptions.h"

namespace sudsway::social {

sdk::VellumCore& RequireCore() {
    if (!sdk::VellumCore::Instance) throw VellumSocialException("The Vellum SDK is not running.");
    return *sdk::VellumCore::Instance;
}

void StartOnCore(Sequence routine) {
    RequireCore().StartSequence(std::move(routine));
}

}  // namespace sudsway::social
