/*
 * Reads typed values out of PrefsStore and puts the default in place of one that is missing or
 * unfit. The readers share Find, which passes over a missing key in silence but reports a value of
 * another kind. Range and finiteness are checked afterwards by the readers themselves. Reports go
 * through LogUnusable, whose set of keys keeps a value that is read again and again from flooding
 * the log.
 */
#include "core/save/saved_value.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "core/save/prefs_codec.h"
#include "platform/log.h"
#include "platform/scene/per_run.h"
#include "platform/storage/prefs_store.h"

namespace sudsway::core {
namespace {

// Holds keys alone, so a second, different fault under the same key stays silent for the rest of
// the run.
const PerRun<std::set<std::string, std::less<>>> toldOf;

/// In the order of PrefsStore::Value.
constexpr std::array<std::string_view, 3> kKinds = {"a whole number", "a decimal number", "text"};

/// The value under `key` when it is a `T`. Null when there is none, and when there is one of another kind, which is
/// logged with what it reads as instead, as `readsAs` writes it.
template <typename T>
const T* Find(std::string_view key, const auto& readsAs) {
    const PrefsStore::Values& all = PrefsStore::All();
    const auto found = all.find(key);
    if (found == all.end()) return nullptr;
    if (const T* value = std::get_if<T>(&found->second)) return value;
    // `readsAs` is called only here, so a good read formats nothing. A float found where an int is
    // wanted gives "it is a decimal number, not a whole number, and reads as 0" when the fallback
    // is 0.
    LogUnusable(key, fmt::format("it is {}, not {}, and reads as {}", kKinds.at(found->second.index()),
                                 kKinds.at(PrefsStore::Value(T{}).index()), readsAs()));
    return nullptr;
}

}  // namespace

int SavedInt::operator()() const {
    const int* value = Find<int>(key, [this] { return fmt::to_string(fallback); });
    if (!value) return fallback;
    if (*value >= least && *value <= most) return *value;
    LogUnusable(key, *value < least ? fmt::format("{} is below {}, and reads as {}", *value, least, fallback)
                                    : fmt::format("{} is above {}, and reads as {}", *value, most, fallback));
    return fallback;
}

void SavedInt::Set(int value) const {
    PrefsStore::SetInt(key, value);
}

void SavedInt::Add(int amount) const {
    // The sum is made in 64 bits, so near the limits of int it is clamped instead of overflowing.
    // With `most` at 100, 95 plus 10 stores 100. A stored value outside the bounds counts as the
    // fallback here, since it is read through the call operator.
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{(*this)()} + amount, least, most)));
}

bool SavedBool::operator()() const {
    // As PrefsCodec reads a bool: any int but 1 is false.
    const int* value = Find<int>(key, [] { return "false"; });
    return value && *value == 1;
}
void SavedBool::Set(bool value) const {
    PrefsCodec::SetBool(key, value);
}

std::string SavedString::operator()() const {
    const std::string* value = Find<std::string>(key, [this] { return fmt::format("\"{}\"", fallback); });
    return value ? *value : std::string(fallback);
}
void SavedString::Set(std::string_view value) const {
    PrefsStore::SetString(key, value);
}

float ReadSavedFloat(std::string_view key, float fallback, bool wholeToo) {
    // This must come before Find, which would report the int as a value of another kind and lead
    // to the fallback.
    if (wholeToo) {
        const auto found = PrefsStore::All().find(key);
        if (found != PrefsStore::All().end() && std::holds_alternative<int>(found->second))
            return static_cast<float>(std::get<int>(found->second));
    }
    const float* value = Find<float>(key, [fallback] { return fmt::to_string(fallback); });
    if (!value) return fallback;
    if (std::isfinite(*value)) return *value;
    LogUnusable(key, fmt::format("{} is not a finite number, and reads as {}", *value, fallback));
    return fallback;
}

void LogUnusable(std::string_view key, std::string_view reason) {
    if (!toldOf->emplace(key).second) return;
    Log::Error("The saved value of \"{}\" cannot be used: {}", key, reason);
}

}  // namespace sudsway::core
