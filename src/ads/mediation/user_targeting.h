#pragma once

#include "platform/scene/sequence.h"
#include "platform/services/ad_mediation.h"

// What the mediation SDK is told of the player.

namespace sudsway::ads {

/// Hands over the publisher's segments that this player falls into.
void SetSegmentTargeting(IAdMediation& mediation);

/// Waits for the attribution id, however long it takes, and then names the user.
Sequence SetUserIdWhenAttributed(IAdMediation& mediation);

/// Passes the player's privacy answers on for as long as `owner` lives.
void ForwardConsent(Object& owner, IAdMediation& mediation);

}  // namespace sudsway::ads
