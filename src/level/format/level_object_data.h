#pragma once

#include <memory>
#include <string>

#include "level/format/sub_records.h"
#include "platform/scene/node.h"

namespace sudsway::level {

class LevelObjectTutorial;

/// The record of one object of a level. Read from a file it stands alone and only carries values; Apply copies them
/// onto the record that is a component of the placed object, and from then on that one counts.
class LevelObjectData : public Component {
public:
    static constexpr const char* kTag = "LevelObjectData";

    /// Which template to place.
    int objectId = 0;
    /// In the world.
    Vec3 Position{0}, Rotation{0};
    Vec3 Scale{0};
    bool LevelObjectTutorialVisible = false;
    std::string LevelObjectTutorialText;

    // Each may be null. They are shared with the behaviours that act on them.
    std::shared_ptr<MovementData> movementData;
    std::shared_ptr<ActivatedObjectData> activatedObjectData;
    std::shared_ptr<HideableObjectData> hideableObjectData;
    std::shared_ptr<ReplaceLevelObjectData> replaceLevelObjectData;

    /// The object pops up because the player is near.
    Event<> OnObjectActivated;

    /// The name of its class in a level text.
    virtual std::string_view tag() const { return kTag; }
    virtual void Fields(RecordVisitor& v);

    /// Whether the export writes it.
    virtual bool CanSerializeToJSON() const { return true; }
    /// `data` is of this record's class.
    virtual void Apply(const LevelObjectData& data);
    /// Takes the object's placement into the record, ahead of an export.
    virtual void Save();

    /// Does nothing for an object without a tutorial view.
    void SetTutorialVisible(bool isVisible);

protected:
    void Place(Vec3 position, Vec3 rotation, Vec3 scale);
    /// Makes a record's own tutorial the object's.
    void PromoteTutorial(bool show, const std::string& text);

private:
    void Awake() override;
    void Start() override;
    void HandOverSubRecords();

    Ref<LevelObjectTutorial> levelObjectTutorial_;
};

/// A record class whose own fields, and whose tag, are those of `Values`.
template <typename Values>
class RecordOf : public LevelObjectData, public Values {
public:
    using Values::kTag;

    std::string_view tag() const override { return kTag; }

    void Fields(RecordVisitor& v) override {
        LevelObjectData::Fields(v);
        Values::Fields(v);
    }

    void Apply(const LevelObjectData& data) override {
        static_cast<Values&>(*this) = dynamic_cast<const Values&>(data);
        LevelObjectData::Apply(data);
    }
};

}  // namespace sudsway::level
