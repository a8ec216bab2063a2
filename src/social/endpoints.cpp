/*
 * Builds both URL tables together from the current settings when either is first asked for, and
 * hands out references to them.
 */
#include "social/endpoints.h"

#include "platform/scene/per_run.h"

namespace sudsway::social {
namespace {

struct Tables {
    Endpoints production{SocialSettings::Current().production};
    Endpoints development{SocialSettings::Current().development};
};

const PerRun<Tables> tables;

}  // namespace

const Endpoints& SocialConst() {
    return tables->production;
}

const Endpoints& SocialConstDev() {
    return tables->development;
}

}  // namespace sudsway::social
