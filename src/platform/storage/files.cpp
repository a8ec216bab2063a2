/*
 * Reads, writes and deletes small files whole, on disk or, when the App has no data folder, in a
 * map in memory. DataFiles chooses between the two on each call, and PathOf gives both the file's
 * path and the map's key. Disk writes go to a draft beside the target, which is then renamed over
 * it. Failed writes and deletes throw FileError, while ReadFile returns nothing and leaves it to
 * DataFiles::Read to throw.
 */
#include "platform/storage/files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/scene/app.h"
#include "platform/text/strings.h"

namespace sudsway::platform {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

const PerRun<std::map<fs::path, std::string>> memoryFiles;

bool HasDataFolder() {
    return !App::Current().config().dataDir.empty();
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, std::error_code error) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

std::error_code WriteToDisk(const fs::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return LastError();
    // Writing nothing makes fwrite return 0, which would look like a failure, so empty content
    // skips it. Otherwise the content is one item, and 1 means that all of it was taken.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return LastError();
    // fflush hands the buffer to the system and fdatasync waits for the disk. Both must succeed
    // before the caller renames the draft, or the new name could stand for data not yet stored.
    if (std::fflush(file.get()) != 0 || fdatasync(fileno(file.get())) != 0) return LastError();
    return {};
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string content;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), count);
    }
    // fread returns 0 at the end and on an error alike; only this check keeps a partial read from
    // passing as the whole file.
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ignored;
    // A failure here needs no report of its own, since opening the draft then fails and supplies
    // the error.
    fs::create_directories(path.parent_path(), ignored);

    // No escaped name holds a "+", so this is never another data file.
    const fs::path draft = fs::path(path).concat("+new");
    std::error_code error = WriteToDisk(draft, content);
    if (!error) fs::rename(draft, path, error);
    if (!error) return;
    // Uses the other error code, so that the cause of the failure is still in `error` for Fail.
    fs::remove(draft, ignored);
    Fail("write", path, error);
}

void RemoveFile(const fs::path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, LastError());
}

bool DataFiles::Exists(std::string_view name) {
    if (!HasDataFolder()) return memoryFiles->contains(PathOf(name));
    std::error_code ignored;
    return fs::exists(PathOf(name), ignored);
}

std::optional<std::string> DataFiles::Read(std::string_view name) {
    if (!Exists(name)) return std::nullopt;
    const fs::path path = PathOf(name);
    // Exists has just found this key, so at() does not throw.
    if (!HasDataFolder()) return memoryFiles->at(path);
    std::optional<std::string> content = ReadFile(path);
    if (!content) Fail("read", path, LastError());
    return content;
}

void DataFiles::Write(std::string_view name, std::string_view content) {
    if (HasDataFolder()) {
        WriteFileAtomically(PathOf(name), content);
    } else {
        (*memoryFiles)[PathOf(name)] = content;
    }
}

void DataFiles::Delete(std::string_view name) {
    if (HasDataFolder()) {
        RemoveFile(PathOf(name));
    } else {
        memoryFiles->erase(PathOf(name));
    }
}

fs::path DataFiles::PathOf(std::string_view name) {
    // A name of dots alone gets a "%" at its end: ".." becomes "..%", an ordinary file name.
    std::string escaped = UrlEscape(name);
    // "", "." and ".." would name folders.
    if (escaped.find_first_not_of('.') == std::string::npos) escaped += '%';
    // With an empty dataDir, the result is the escaped name alone, which serves as the key in
    // memoryFiles.
    return App::Current().config().dataDir / escaped;
}

}  // namespace sudsway::platform
