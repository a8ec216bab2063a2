#pragma once

#include <vector>

#include "level/format/level_text.h"
#include "level/level_controller.h"

namespace sudsway::level {

/// Something that a level text can place.
struct LevelTemplate {
    int objectId = 0;
    std::string_view recordTag;
    TemplateOf<LevelObjectData> object;

    /// `build` makes the object around its `Record`, which is on the node already.
    template <typename Record>
    static LevelTemplate Of(int objectId, std::function<void(Node&)> build) {
        const auto withRecord = [objectId, build = std::move(build)](Node& node) -> LevelObjectData& {
            Record& record = node.Add<Record>();
            record.objectId = objectId;
            build(node);
            return record;
        };
        return {objectId, Record::kTag, withRecord};
    }
};

/// Builds levels from their texts.
class LevelEditor final : public Component {
public:
    /// The first with a record's objectId is used.
    std::vector<LevelTemplate> templates;
    // For GenerateSelected
    LevelFile levelJson;
    std::string SavePath = kDefaultSavePath;

    /// Builds a level under a new root. Null, with a log line and nothing built, when the text is no level.
    LevelController* Generate(const LevelFile& levelJSON) const;
    /// Places every record. One without a template of its class is skipped with a log line.
    void Generate(const LevelJSONData& jsonData, Node& parentObj) const;
    /// For authoring: builds `levelJson`, to be exported under a name of the author's.
    LevelController* GenerateSelected() const;
};

}  // namespace sudsway::level
