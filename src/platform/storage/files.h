#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/fwd.h"

namespace sudsway::platform {

/// A file could not be read, written or deleted. The message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file, and the folders above it. Whenever the process dies, the file holds either all of its
/// old content or all of the new. Throws FileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// A missing file is no error. Throws FileError.
void RemoveFile(const std::filesystem::path& path);

/// Small files in the App's data folder, or in memory when it has none. A name may be any text: it is escaped, so it
/// cannot lead out of the folder.
class DataFiles {
public:
    static bool Exists(std::string_view name);
    /// Nothing when there is no such file. Throws FileError when there is one that cannot be read.
    static std::optional<std::string> Read(std::string_view name);
    /// Atomic. Throws FileError.
    static void Write(std::string_view name, std::string_view content);
    /// A missing file is no error. Throws FileError.
    static void Delete(std::string_view name);
    static std::filesystem::path PathOf(std::string_view name);
};

}  // namespace sudsway::platform
