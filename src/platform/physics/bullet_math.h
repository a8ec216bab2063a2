#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/geometry.h"

// Between our vectors and Bullet's. Private to this folder.

namespace sudsway::platform {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

}  // namespace sudsway::platform
