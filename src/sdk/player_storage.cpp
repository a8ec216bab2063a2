/*
 * Keeps the player's texts in a file on the device and, while storage_remote_enabled is on, with
 * the publisher too. Load reads the file and then adds what the publisher has; Save compares
 * values with the snapshot in savedValues_ and does nothing when they are equal.
 */
#include "sdk/player_storage.h"

#include "sdk/transport/transport.h"
#include "sdk/utils.h"
#include "sdk/vellum_core.h"

namespace sudsway::sdk {
namespace {

/// The player is looking at the splash meanwhile.
constexpr double kFetchTimeoutSeconds = 3;

// Serves both ways: Save sends it as a body and Fetch parses replies into it.
struct StorageData : BaseData {
    PlayerStorage::Values values;

    void Fields(FieldVisitor& v) {
        BaseData::Fields(v);
        v("values", values);
    }
};

}  // namespace

Sequence PlayerStorage::Load() {
    values = FromJsonText<Values>(Utils::ReadFromFile(files::kPlayerStorage).value_or("")).value_or(Values());
    // Taken before the merge, so keys that come just from the publisher count as a change and the
    // next Save writes them out.
    savedValues_ = values;
    if (!core_.openResponse.internal_config.storage_remote_enabled) co_return;

    const Task<Values> storage = Fetch("/v3/storage");
    const Task<Values> collectibles = Fetch("/v3/collectibles");
    // Not const, because merge moves entries out of it: {a=1} merged with {a=2, b=3} gives {a=1,
    // b=3}.
    Values remote = co_await storage;
    // Where both have a key the device's value is the newer.
    values.merge(remote);
    pendingCollectibles = co_await collectibles;
}

Task<PlayerStorage::Values> PlayerStorage::Fetch(std::string path) {
    const std::string body = core_.Fill(BaseData());
    const Task<HttpResponse> exchange = PostDirect(core_, path, body, kFetchTimeoutSeconds);
    const HttpResponse response = co_await exchange;
    const auto reply = GenericResponse<StorageData>::From(response);
    // A failed request looks like an empty store, so Load keeps the device's values.
    if (!reply.isOk()) co_return Values();
    co_return reply.data->values;
}

void PlayerStorage::Save() {
    if (values == savedValues_) return;
    // From here on a Save with the same values returns early, whatever becomes of the write and
    // the request below.
    savedValues_ = values;
    Utils::SaveToFile(files::kPlayerStorage, ToJsonText(values));
    if (!core_.openResponse.internal_config.storage_remote_enabled) return;

    StorageData data;
    data.values = values;
    core_.Queue("/v3/storage/save", std::move(data));
}

}  // namespace sudsway::sdk
