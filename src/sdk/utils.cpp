/*
 * Wraps file access, time, signing and the connection test for the rest of the SDK. The save, read
 * and delete functions catch FileError and log it, so a disk failure reaches callers as an absent
 * value or not at all. ReadLongFromFile builds on ReadFromFile and adds parsing with a default.
 */
#include "sdk/utils.h"

#include <fmt/format.h>

#include "platform/services/device.h"
#include "platform/storage/files.h"
#include "platform/text/date_time.h"
#include "platform/text/hashes.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::size_t kPreviewLength = 200;

// Escapes line breaks so that the preview stays on one log line, and does so before measuring, so
// each break counts as two characters towards the limit of 200. A cut text ends in a visible mark.
std::string Preview(std::string_view text) {
    const std::string line = ReplaceAll(ReplaceAll(text, "\r", "\\r"), "\n", "\\n");
    return Utf8Length(line) > kPreviewLength ? Utf8Truncate(line, kPreviewLength) + "...(truncated)" : line;
}

std::string PathOf(std::string_view filename) {
    return DataFiles::PathOf(filename).string();
}

}  // namespace

// The caller is not told of a failed write. Code that depends on the text must keep its own copy,
// as RequestQueue does with saved_.
void Utils::SaveToFile(std::string_view filename, std::string_view text) {
    constexpr std::string_view kTag = "SaveToFile";
    VellumLog::Log(kTag, fmt::format("filename: {}", filename));
    VellumLog::Log(kTag, fmt::format("text: {}", text));
    VellumLog::Log(kTag, "path: " + PathOf(filename));
    try {
        DataFiles::Write(filename, text);
    } catch (const FileError& error) {
        VellumLog::LogError(kTag, error.what());
    }
}

// Nothing is returned both for a missing file and for one that cannot be read; only the log tells
// them apart. An empty file gives an empty string.
std::optional<std::string> Utils::ReadFromFile(std::string_view filename) {
    constexpr std::string_view kTag = "ReadFromFile";
    try {
        std::optional<std::string> text = DataFiles::Read(filename);
        if (text) {
            VellumLog::Log(kTag,
                           fmt::format("Read file '{}'. Content preview: '{}'", PathOf(filename), Preview(*text)));
        } else {
            VellumLog::Log(kTag, "File not found: " + PathOf(filename));
        }
        return text;
    } catch (const FileError& error) {
        VellumLog::LogError(kTag, error.what());
        return std::nullopt;
    }
}

std::int64_t Utils::ReadLongFromFile(std::string_view filename, std::int64_t defaultValue) {
    // A missing file becomes an empty text, which does not parse, so a first run also takes the
    // error path below and gets the default.
    const std::string text = ReadFromFile(filename).value_or("");
    if (const auto value = TryParseInt64(text)) return *value;

    const std::string_view flaw = IsBlank(text) ? "is null/empty/whitespace" : "contains invalid long";
    VellumLog::LogError("ReadLongFromFile", fmt::format("File '{}' {}. Raw: '{}'", filename, flaw, text));
    return defaultValue;
}

void Utils::DeleteFile(std::string_view filename) {
    constexpr std::string_view kTag = "DeleteFile";
    VellumLog::Log(kTag, "path: " + PathOf(filename));
    try {
        DataFiles::Delete(filename);
    } catch (const FileError& error) {
        VellumLog::LogError(kTag, error.what());
    }
}

bool Utils::IsFileExists(std::string_view filename) {
    return DataFiles::Exists(filename);
}

std::int64_t Utils::Timestamp() {
    // This is wall-clock time and can jump backwards when the user changes the clock. Code that
    // subtracts two of these values has to allow for a negative result, as TotalTimeSpent does.
    return DateTime::UtcNow().ToUnixMilliseconds();
}

// Gives the HMAC-SHA256 of the data as hexadecimal text, 64 characters for its 32 bytes.
// HmacSha256 takes the key first, the reverse of the order here.
std::string Utils::SignString(std::string_view data, std::string_view secretKey) {
    return ToHex(HmacSha256(secretKey, data));
}

bool Utils::IsConnected() {
    return IDevice::Current().IsConnected();
}

}  // namespace sudsway::sdk
