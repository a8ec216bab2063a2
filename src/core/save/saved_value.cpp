#include "core/save/saved_value.h"

#include <algorithm>

#include "core/save/prefs_codec.h"
#include "platform/storage/prefs_store.h"

namespace sudsway::core {

int SavedInt::operator()() const {
    const int value = PrefsStore::GetInt(key, fallback);
    return value < least || value > most ? fallback : value;
}

void SavedInt::Set(int value) const {
    PrefsStore::SetInt(key, value);
}

void SavedInt::Add(int amount) const {
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{(*this)()} + amount, least, most)));
}

bool SavedBool::operator()() const {
    return PrefsCodec::GetBool(key);
}
void SavedBool::Set(bool value) const {
    PrefsCodec::SetBool(key, value);
}

std::string SavedString::operator()() const {
    return PrefsStore::GetString(key, fallback);
}
void SavedString::Set(std::string_view value) const {
    PrefsStore::SetString(key, value);
}

}  // namespace sudsway::core
