/*
 * Builds a level from its text: the text is read into records, each record finds a template by
 * objectId, and the new object takes over the record's values. The outcome is judged after
 * building, because skipped records can leave a level empty or without an ending, and a failed
 * root is destroyed again. The controller is added last, when the objects it gathers are already
 * below the root.
 */
#include "level/level_editor.h"

#include "level/ending/dirt_ending.h"
#include "level/ending/ending.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace sudsway::level {

LevelController* LevelEditor::Generate(const LevelFile& levelJSON) const {
    // Calling an unset read would throw, so it is tested first.
    const auto jsonData = ReadLevelText(levelJSON.name, levelJSON.read ? levelJSON.read() : "");
    if (!jsonData) return nullptr;

    Node& root = Scene::Current().root().AddChild("Level");
    Generate(*jsonData, root);
    // Records that no template places would leave open water without a finish, as a text with none would, and so
    // would a level without an ending: nothing would ever stop the character.
    const bool hasEnding = root.GetInChildren<DirtEnding>() || root.GetInChildren<Ending>();
    if (root.childCount() == 0 || !hasEnding) {
        Log::Error("The level {} cannot be read: {}", levelJSON.name,
                   root.childCount() == 0 ? "none of its objects can be placed" : "it has no ending");
        root.Destroy();
        return nullptr;
    }
    LevelController& controller = root.Add<LevelController>();
    controller.level_id = jsonData->level_id;
    controller.export_name = fmt::format("Level {}", jsonData->level_id);
    return &controller;
}

void LevelEditor::Generate(const LevelJSONData& jsonData, Node& parentObj) const {
    for (const auto& record : jsonData.allObjects) {
        // The tag has to match as well, so a record whose id belongs to another kind is not
        // applied to the wrong object. A skipped record does not stop the others.
        const auto match = std::ranges::find(templates, record->objectId, &LevelTemplate::objectId);
        if (match == templates.end()) {
            Log::Error("A {} is skipped: no template has the objectId {}", record->tag(), record->objectId);
        } else if (match->recordTag != record->tag()) {
            Log::Error("A {} is skipped: the objectId {} is for a {}", record->tag(), record->objectId,
                       match->recordTag);
        } else {
            match->object.Instantiate(&parentObj).Apply(*record);
        }
    }
}

LevelController* LevelEditor::GenerateSelected() const {
    LevelController* controller = Generate(levelJson);
    if (controller) {
        controller->default_save_path = SavePath;
        // ExportLevelJSON refuses an empty name, so the author has to enter one before exporting.
        controller->export_name.clear();
    }
    return controller;
}

}  // namespace sudsway::level
