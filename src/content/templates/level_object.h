#pragma once

#include "platform/scene/node.h"

namespace sudsway::content {

// What many level objects carry beside their own behaviour.

/// Lets a level text make the object sway, pop up, hide and dodge, and makes it one thing near the camera.
void AddSharedBehaviours(Node& object);
/// Near the camera, the object fades out as one, with its parts, effects and labels, before it reaches the hands.
void FadeAsOne(Node& object);
/// A speech bubble whose point is `height` above the object, for its record's tutorial text.
void AddTutorialBubble(Node& object, float height);
/// Makes the object something that the stream lands on, and that the character passes through.
Collider& AddWaterTargetBox(Node& object, Vec3 size);
/// A line across the runway that the character cannot miss, not even in the air.
Collider& AddRunwayTrigger(Node& object);

}  // namespace sudsway::content
