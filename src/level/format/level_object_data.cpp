/*
 * Carries the values that level objects share between the record, its scene node and the
 * behaviours on that node. Apply copies a read record onto the placed one, moves the node and
 * hands the sub-records to the behaviours; Start hands them over again and passes the activation
 * event on. Save goes the other way and takes nothing but the placement.
 */
#include "level/format/level_object_data.h"

#include "core/flow/level_manager.h"
#include "level/behaviours/activated_object_with_distance.h"
#include "level/behaviours/hideable_object.h"
#include "level/behaviours/level_object_tutorial.h"
#include "level/behaviours/moving_object.h"
#include "level/behaviours/replace_level_object.h"
#include "level/format/record_visitor.h"

namespace sudsway::level {

void LevelObjectData::Fields(RecordVisitor& v) {
    v("objectId", objectId);
    v("Position", Position);
    v("Rotation", Rotation);
    v("Scale", Scale);
    v("LevelObjectTutorialVisible", LevelObjectTutorialVisible);
    v("LevelObjectTutorialText", LevelObjectTutorialText);
    v("movementData", movementData);
    v("activatedObjectData", activatedObjectData);
    v("hideableObjectData", hideableObjectData);
    v("replaceLevelObjectData", replaceLevelObjectData);
}

void LevelObjectData::Awake() {
    // Until this is set, SetTutorialVisible does nothing.
    levelObjectTutorial_ = node().GetInChildren<LevelObjectTutorial>();
}

void LevelObjectData::Start() {
    // Reaches the behaviours of an object whose record was filled without Apply.
    HandOverSubRecords();
    if (auto* activation = node().Get<ActivatedObjectWithDistance>()) {
        activation->OnObjectActivated.Subscribe(this, [this] { OnObjectActivated.Raise(); });
    }
    // Once the levels have looped, the tutorial stays hidden whatever the record says.
    SetTutorialVisible(LevelObjectTutorialVisible && !core::LevelManager::LevelsLooped());
}

void LevelObjectData::Apply(const LevelObjectData& data) {
    LevelObjectTutorialVisible = data.LevelObjectTutorialVisible;
    LevelObjectTutorialText = data.LevelObjectTutorialText;
    Place(data.Position, data.Rotation, data.Scale);

    // A sub-record that the template has no behaviour for is left behind.
    if (node().Get<MovingObject>()) movementData = data.movementData;
    if (node().Get<ActivatedObjectWithDistance>()) activatedObjectData = data.activatedObjectData;
    if (node().Get<HideableObject>()) hideableObjectData = data.hideableObjectData;
    if (node().Get<ReplaceLevelObject>()) replaceLevelObjectData = data.replaceLevelObjectData;
    // Has to follow the copies above, or the behaviours would keep the previous sub-records.
    HandOverSubRecords();
}

void LevelObjectData::HandOverSubRecords() {
    if (auto* moving = node().Get<MovingObject>()) moving->movementData = movementData;
    if (auto* activation = node().Get<ActivatedObjectWithDistance>())
        activation->activatedObjectData = activatedObjectData;
    if (auto* hiding = node().Get<HideableObject>()) hiding->hideableObjectData = hideableObjectData;
    if (auto* dodging = node().Get<ReplaceLevelObject>()) dodging->replaceLevelObjectData = replaceLevelObjectData;
}

void LevelObjectData::Place(Vec3 position, Vec3 rotation, Vec3 scale) {
    Position = position;
    Rotation = rotation;
    Scale = scale;
    node().SetPosition(position).SetEuler(rotation).SetLocalScale(scale);
}

// A quaternion and its negative are the same turn, hence the absolute value. A Rotation of 370
// about y matches a node turned by 10, so 370 stays; a node one degree off gives about 0.99996,
// below the limit, and its own angles are taken.
void LevelObjectData::Save() {
    Position = node().position();
    // Angles that still describe the turn stay as the author wrote them.
    if (std::abs(glm::dot(Euler(Rotation), node().rotation())) < 1 - 1e-6f) Rotation = node().euler();
    Scale = node().localScale();
}

void LevelObjectData::PromoteTutorial(bool show, const std::string& text) {
    // A record without its own tutorial leaves the object's common one untouched.
    if (!show) return;
    LevelObjectTutorialVisible = true;
    LevelObjectTutorialText = text;
}

void LevelObjectData::SetTutorialVisible(bool isVisible) {
    if (!levelObjectTutorial_) return;
    if (isVisible) {
        levelObjectTutorial_->Show(LevelObjectTutorialText);
    } else {
        levelObjectTutorial_->Hide();
    }
}

}  // namespace sudsway::level
