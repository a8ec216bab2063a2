#include "level/level_controller.h"

#include "level/format/level_text.h"
#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/storage/files.h"

namespace sudsway::level {
namespace {

/// A name with a slash in it would lead out of the folder.
std::string AsFileName(std::string name) {
    std::ranges::replace_if(
        name, [](char letter) { return letter == '/' || letter == '\\' || letter == '\0'; }, '_');
    return name;
}

}  // namespace

std::string LevelController::ToLevelText() const {
    std::vector<LevelObjectData*> records;
    for (const Ref<LevelObjectData>& record : node().GetAllInChildren<LevelObjectData>()) {
        if (!record->CanSerializeToJSON()) continue;
        record->Save();
        records.push_back(record.get());
    }
    return WriteLevelText(level_id, records);
}

std::optional<std::filesystem::path> LevelController::ExportLevelJSON() const {
    if (export_name.empty()) {
        Log::Error("Enter an export name!");
        return std::nullopt;
    }

    const auto folder = App::Current().config().dataDir / std::filesystem::path(default_save_path).relative_path();
    const std::string name = AsFileName(export_name);
    std::filesystem::path path = folder / (name + ".json");
    std::error_code unreadable;
    for (int n = 0; std::filesystem::exists(path, unreadable); ++n) {
        path = folder / fmt::format("{}_{}.json", name, n);
        Log::Error("File exists! Renaming to:{}", path.filename().string());
    }

    try {
        WriteFileAtomically(path, ToLevelText());
        return path;
    } catch (const FileError& failure) {
        Log::Error("{}", failure.what());
        return std::nullopt;
    }
}

}  // namespace sudsway::level
