#pragma once

#include "sdk/publisher_settings.h"

namespace sudsway::social {

/// Which back end the client talks to.
struct SocialConfig {
    sdk::VellumEnvironment vellumEnvironment;

    explicit SocialConfig(sdk::VellumEnvironment environment) : vellumEnvironment(environment) {}
};

}  // namespace sudsway::social
