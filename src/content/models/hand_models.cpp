#include "content/models/hand_models.h"

#include "platform/render/mesh_builder.h"

namespace sudsway::content {
namespace {

constexpr float kFingerRadius = 0.135f;

/// A rolled cuff and a sleeve, from the wrist back along `direction`.
void AddForearm(MeshBuilder& model, const HandLook& look, Vec3 wrist, Vec3 direction) {
    direction = Normalized(direction);
    const Vec3 along = ToEuler(LookRotation(direction) * Euler({90, 0, 0}));
    model.Cone(0.27f, 0.38f, 0.6f, {.at = wrist + direction * 0.2f, .euler = along, .color = look.glove})
        .Torus(0.37f, 0.12f, {.at = wrist + direction * 0.52f, .euler = along, .color = look.cuff})
        .Cone(0.35f, 0.62f, 8, {.at = wrist + direction * 4.5f, .euler = along, .color = look.sleeve})
        .Torus(0.37f, 0.05f, {.at = wrist + direction * 0.95f, .euler = along, .color = look.sleeve.Shaded(0.7f)});
}

void AddFinger(MeshBuilder& model, const std::vector<Vec3>& joints, float radius, Color color) {
    for (std::size_t i = 1; i < joints.size(); ++i) model.Capsule(joints[i - 1], joints[i], radius, {.color = color});
}

}  // namespace

MeshPtr MakeGripHand(const HandLook& look) {
    MeshBuilder model;
    model.RoundedBox({0.42f, 0.66f, 0.98f}, 0.2f, {.at = {0.42f, 0, -0.04f}, .euler = {0, -6, 12}, .color = look.glove},
                     3);

    const float reach = kGripRadius + kFingerRadius * 0.8f;
    for (int finger = 0; finger < 4; ++finger) {
        const float z = 0.36f - 0.25f * static_cast<float>(finger);
        std::vector<Vec3> joints;
        for (const float angle : {25.f, 75.f, 125.f, 165.f - 6 * static_cast<float>(finger)}) {
            const float out = joints.empty() ? reach + 0.08f : reach;
            joints.emplace_back(out * std::cos(Radians(angle)), out * std::sin(Radians(angle)), z);
        }
        AddFinger(model, joints, kFingerRadius, look.glove.Shaded(finger % 2 == 0 ? 0.08f : 0));
    }
    AddFinger(model, {{0.3f, -0.22f, -0.2f}, {-0.12f, -0.3f, 0.3f}, {-0.3f, -0.08f, 0.62f}}, 0.15f, look.glove);

    AddForearm(model, look, {0.52f, -0.03f, -0.5f}, {0.36f, -0.08f, -1});
    return model.Build();
}

OpenHand MakeOpenHand(const HandLook& look) {
    MeshBuilder palm;
    palm.RoundedBox({0.92f, 0.38f, 0.84f}, 0.18f, {.color = look.glove}, 3);
    AddFinger(palm, {{0.3f, -0.03f, -0.15f}, {0.6f, -0.05f, 0.1f}, {0.72f, -0.08f, 0.38f}}, 0.15f, look.glove);
    for (const float x : {-0.2f, 0.f, 0.2f}) {
        palm.Capsule({x * 0.8f, 0.18f, -0.15f}, {x, 0.18f, 0.17f}, 0.028f, {.color = look.glove.Shaded(-0.22f)}, 5);
    }
    AddForearm(palm, look, {-0.03f, 0, -0.4f}, {-0.3f, -0.08f, -1});

    MeshBuilder fingers;
    const float lengths[] = {0.44f, 0.58f, 0.64f, 0.57f};
    for (int finger = 0; finger < 4; ++finger) {
        const float x = -0.33f + 0.22f * static_cast<float>(finger), length = lengths[finger];
        AddFinger(fingers, {{x, 0, 0}, {x * 1.2f, 0.03f, length * 0.55f}, {x * 1.32f, -0.09f, length}},
                  kFingerRadius * 0.92f, look.glove);
    }
    return {palm.Build(), fingers.Build(), {0, 0.02f, 0.34f}};
}

}  // namespace sudsway::content
