/*
 * Describes a made-up device, built on the first request and then kept in the object. The
 * install's time and id come from a small JSON data file, or else from the App's seed and the
 * clock, and are then written to that file. The advertising id is hashed from the install id, so
 * it lasts as long as that does.
 */
#include "platform/services/local/local_device.h"

#include "platform/log.h"
#include "platform/scene/app.h"
#include "platform/storage/files.h"
#include "platform/text/date_time.h"
#include "platform/text/hashes.h"
#include "platform/text/json_record.h"

namespace sudsway::platform {
namespace {

constexpr std::string_view kInstallFile = "local_device.json";

struct Install {
    std::int64_t time = 0;
    std::string id;

    void Fields(FieldVisitor& v) {
        v("time", time);
        v("id", id);
    }
};

// Lays out the first 32 hex digits of the hash in groups of 8, 4, 4, 4 and 12, as in a UUID. The
// same source gives the same id.
std::string IdFrom(std::string_view source) {
    const std::string hex = ToHex(Sha256(source));
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20, 12));
}

Install LoadOrCreateInstall() {
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    Install fresh{now, IdFrom(fmt::format("{} {}", App::Current().config().seed, now))};
    try {
        // Text that yields no record falls through to the write, which replaces it with the fresh
        // install.
        if (auto saved = FromJsonText<Install>(DataFiles::Read(kInstallFile).value_or(""))) return *saved;
        DataFiles::Write(kInstallFile, ToJsonText(fresh));
    } catch (const FileError& error) {
        // The fresh id still serves this object, but a later start may get another, because the
        // time goes into the hash.
        Log::Warning("The device's id cannot be kept: {}", error.what());
    }
    return fresh;
}

}  // namespace

const DeviceInfo& LocalDevice::info() {
    if (!info_) {
        const Install install = LoadOrCreateInstall();
        // The prefix in the hashed text keeps the advertising id apart from the install id, though
        // it follows from it.
        info_ = DeviceInfo{.uniqueId = install.id,
                           .advertisingId = IdFrom("advertising " + install.id),
                           .model = "Desktop",
                           .operatingSystem = "Linux",
                           .cpuArchitecture = "64-bit",
                           .language = "en",
                           .locale = "en_US",
                           .buildNumber = "1",
                           .firstInstallTime = install.time,
                           .systemMemoryMb = 4096};
    }
    return *info_;
}

void LocalDevice::OpenInBrowser(std::string_view url) {
    // A query may carry a token.
    Record(fmt::format("OpenInBrowser {}", url.substr(0, url.find('?'))));
}

}  // namespace sudsway::platform
