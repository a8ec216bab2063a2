/*
 * Assembles hands from capsules, boxes and cones, and keeps each finished mesh for later calls. A
 * request looks up its skin, part and sleeve in a static map; on a miss, MakePart picks a builder,
 * which shapes the glove and adds fingers and forearm to one MeshBuilder. Seen and shadow meshes
 * take the same path with a different Detail, so a change of pose reaches both. The maps have no
 * lock, so calls have to come from one thread at a time.
 */
#include "content/models/hand_models.h"

#include <map>

#include "content/models/hand_trims.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/portrait.h"

namespace sudsway::content {
namespace {

constexpr float kFingerRadius = 0.135f;
constexpr float kClawLength = 0.26f;

/// How finely a hand is made. Its shadow is small and soft, and is cast by a plainer version without trims.
struct Detail {
    int roundSides = 8;
    int cornerSteps = 3;
    bool trims = true;
};
constexpr Detail kSeenDetail;
constexpr Detail kShadowDetail{.roundSides = 6, .cornerSteps = 1, .trims = false};

void AddForearm(MeshBuilder& model, const HandLook& look, Sleeve sleeve, Vec3 wrist, Vec3 direction,
                const Detail& detail) {
    const float length = sleeve == Sleeve::Long ? 3.4f : sleeve == Sleeve::Short ? 1.2f : 0;
    const MeshPtr forearm = detail.trims ? MakeForearm(look, length) : MakePlainForearm(length);
    // The forearm is modelled running back along -z, so its z has to look away from the elbow that
    // direction points to.
    model.Add(*forearm, {.at = wrist, .euler = ToEuler(LookRotation(-Normalized(direction)))});
}

// joints runs from root to tip and needs at least two points, since the last two give the
// direction of the tip.
void AddFinger(MeshBuilder& model, const HandLook& look, const std::vector<Vec3>& joints, float radius,
               const Detail& detail) {
    const Vec3 tip = joints.back(), direction = Normalized(tip - joints[joints.size() - 2]);
    const int sides = detail.roundSides;
    for (std::size_t i = 1; i < joints.size(); ++i) {
        model.Capsule(joints[i - 1], joints[i], radius, {.color = look.glove}, sides);
        // The root is buried in the hand and gets no ball.
        if (look.jointed && i > 1) model.Sphere(radius * 1.1f, {.at = joints[i - 1], .color = look.tipColor}, sides);
    }
    if (look.tip == HandLook::Tip::Capped) model.Sphere(radius * 1.08f, {.at = tip, .color = look.tipColor}, sides);
    if (look.tip == HandLook::Tip::Claw) {
        const Vec3 along = ToEuler(LookRotation(direction) * Euler({90, 0, 0}));
        // Cones are centred on their middle, so half the length is added. For a radius of 0.135
        // the base sits 0.095 past the tip joint, inside the rounded end, and the point at about
        // 0.355.
        const Vec3 at = tip + direction * (radius * 0.7f + kClawLength / 2);
        model.Cone(radius * 0.7f, 0.01f, kClawLength, {.at = at, .euler = along, .color = look.tipColor}, 6);
    }
}

MeshPtr MakeFist(const HandLook& look, Sleeve sleeve, const Detail& detail) {
    MeshBuilder model;
    model.RoundedBox({0.42f, 0.66f, 0.98f}, 0.2f, {.at = {0.42f, 0, -0.04f}, .euler = {0, -6, 12}, .color = look.glove},
                     detail.cornerSteps);
    if (detail.trims)
        model.Add(*MakeEmblem(look), {.at = {0.51f, 0.27f, -0.06f}, .euler = {0, -6, -35}, .scale = {0.7f, 1, 1}});

    // Less than a full finger radius beyond the grip, so the fingers sink 0.027 into what they
    // hold and no gap shows.
    const float reach = kGripRadius + kFingerRadius * 0.8f;
    for (int finger = 0; finger < 4; ++finger) {
        // Steps of 0.25 are smaller than a finger's width of 0.27, so neighbours touch.
        const float z = 0.36f - 0.25f * static_cast<float>(finger);
        std::vector<Vec3> joints;
        for (const float angle : {25.f, 75.f, 125.f, 165.f - 6 * static_cast<float>(finger)}) {
            const float out = joints.empty() ? reach + 0.08f : reach;
            joints.emplace_back(out * std::cos(Radians(angle)), out * std::sin(Radians(angle)), z);
        }
        AddFinger(model, look, joints, kFingerRadius, detail);
    }
    AddFinger(model, look, {{0.3f, -0.22f, -0.2f}, {-0.12f, -0.3f, 0.3f}, {-0.3f, -0.08f, 0.62f}}, 0.15f, detail);
    AddForearm(model, look, sleeve, {0.52f, -0.03f, -0.5f}, {0.36f, -0.08f, -1}, detail);
    return model.Build();
}

MeshPtr MakePalm(const HandLook& look, Sleeve sleeve, const Detail& detail) {
    MeshBuilder model;
    model.RoundedBox({0.92f, 0.38f, 0.84f}, 0.18f, {.color = look.glove}, detail.cornerSteps);
    AddFinger(model, look, {{0.3f, -0.03f, -0.15f}, {0.6f, -0.05f, 0.1f}, {0.72f, -0.08f, 0.38f}}, 0.15f, detail);
    if (detail.trims) model.Add(*MakeEmblem(look), {.at = {0, 0.18f, 0}});
    AddForearm(model, look, sleeve, {-0.03f, 0, -0.4f}, {-0.3f, -0.08f, -1}, detail);
    return model.Build();
}

MeshPtr MakeFingers(const HandLook& look, const Detail& detail) {
    MeshBuilder model;
    const float lengths[] = {0.44f, 0.58f, 0.64f, 0.57f};
    for (int finger = 0; finger < 4; ++finger) {
        const float x = -0.33f + 0.22f * static_cast<float>(finger), length = lengths[finger];
        // Factors above 1 fan the fingers out: the roots are 0.22 apart and overlap, the tips
        // about 0.29 apart with gaps between.
        AddFinger(model, look, {{x, 0, 0}, {x * 1.2f, 0.03f, length * 0.55f}, {x * 1.32f, -0.09f, length}},
                  kFingerRadius * 0.92f, detail);
    }
    return model.Build();
}

MeshPtr MakePart(const HandLook& look, HandPart part, Sleeve sleeve, const Detail& detail) {
    switch (part) {
        case HandPart::Fist: return MakeFist(look, sleeve, detail);
        case HandPart::Palm: return MakePalm(look, sleeve, detail);
        // Fingers have no forearm, so the sleeve makes no difference to them.
        default: return MakeFingers(look, detail);
    }
}

}  // namespace

const MeshPtr& HandMesh(int skin, HandPart part, Sleeve sleeve) {
    static std::map<std::tuple<int, HandPart, Sleeve>, MeshPtr> meshes;
    // A new key starts as null, which marks a mesh still to be built. References into a std::map
    // survive later insertions, so earlier results stay valid.
    MeshPtr& mesh = meshes[{skin, part, sleeve}];
    if (!mesh) mesh = MakePart(HandLookOf(skin), part, sleeve, kSeenDetail);
    return mesh;
}

const MeshPtr& HandShadowMesh(int skin, HandPart part, Sleeve sleeve) {
    static std::map<std::tuple<int, HandPart, Sleeve>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{skin, part, sleeve}];
    if (!mesh) mesh = MakePart(HandLookOf(skin), part, sleeve, kShadowDetail);
    return mesh;
}

Sprite HandPicture(int skin) {
    static std::map<int, TexturePtr> pictures;
    TexturePtr& picture = pictures[skin];
    if (!picture) {
        const Material material{.gloss = HandLookOf(skin).gloss};
        const Portrait::Part palm{HandMesh(skin, HandPart::Palm, Sleeve::Short), material};
        // Read from right to left: the fingers turn about their own origin first and then move to
        // the knuckles. The other order would swing them round the palm's centre.
        const Portrait::Part fingers{HandMesh(skin, HandPart::Fingers, Sleeve::Long), material,
                                     glm::translate(Mat4{1}, kKnuckles) * glm::mat4_cast(Euler({-24, 0, 0}))};
        picture =
            Portrait{.parts = {palm, fingers}, .viewDirection = {0, -1, 0.3f}, .width = 384, .height = 576}.ToTexture();
    }
    return Sprite::FromTexture(picture);
}

}  // namespace sudsway::content
