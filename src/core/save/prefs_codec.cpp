/*
 * Packs booleans, 64-bit numbers and arrays into the ints and strings that the store can hold. A
 * long is split over two keys, while an array becomes a Base64 block that opens with a type byte.
 * Strings follow their block as plain text, with only their lengths inside it. Readers check the
 * type and the sizes, and give an empty array, with an error in the log, when these do not fit.
 */
#include "core/save/prefs_codec.h"

#include <utility>

#include "platform/log.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/hashes.h"

namespace sudsway::core {
namespace {

/// The first byte of an array's block.
enum ArrayType : char { kInt32 = 1, kString = 3 };

// Each string's length is saved in a single byte, which holds no more than this.
constexpr std::size_t kLongestString = 255;

std::string LowKey(std::string_view key) {
    return std::string(key) + "_lowBits";
}
std::string HighKey(std::string_view key) {
    return std::string(key) + "_highBits";
}

template <typename T>
std::vector<T> Corrupt(std::string_view key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

/// Saved lengths count UTF-16 code units: this is what a byte of UTF-8 adds to one.
std::size_t CodeUnitsOf(unsigned char byte) {
    // A continuation byte adds nothing, as its lead byte has counted the character. A lead byte
    // from 0xF0 opens a four-byte character, which is a surrogate pair in UTF-16 and counts 2.
    return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1;
}

/// Cuts `length` code units off the front of `text`; nothing when it has too few.
std::optional<std::string_view> TakeCodeUnits(std::string_view& text, std::size_t length) {
    std::size_t bytes = 0, units = 0;
    // Continuation bytes are taken even after the count is reached, so a character is never split.
    // A length of 1 before a four-byte character runs to 2 units and fails the check below.
    while (bytes < text.size() && (units < length || CodeUnitsOf(text[bytes]) == 0))
        units += CodeUnitsOf(text[bytes++]);
    if (units != length) return std::nullopt;
    // The exchange moves `text` past the piece and yields the old view, from which the piece is
    // cut.
    return std::exchange(text, text.substr(bytes)).substr(0, bytes);
}

}  // namespace

bool PrefsCodec::GetBool(std::string_view key, bool fallback) {
    return PrefsStore::GetInt(key, fallback) == 1;
}

void PrefsCodec::SetBool(std::string_view key, bool value) {
    PrefsStore::SetInt(key, value);
}

std::int64_t PrefsCodec::GetLong(std::string_view key, std::int64_t fallback) {
    // The low half must be unsigned. 3,000,000,000 is stored as a low half of -1,294,967,296 and a
    // high half of 0; widened as a signed number, it would fill the high half with ones.
    const std::uint32_t low = PrefsStore::GetInt(LowKey(key), static_cast<int>(fallback));
    const std::int64_t high = PrefsStore::GetInt(HighKey(key), static_cast<int>(fallback >> 32));
    return high << 32 | low;
}

void PrefsCodec::SetLong(std::string_view key, std::int64_t value) {
    PrefsStore::SetInt(LowKey(key), static_cast<int>(value));
    PrefsStore::SetInt(HighKey(key), static_cast<int>(value >> 32));
}

std::vector<int> PrefsCodec::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    if (!PrefsStore::HasKey(key)) return std::vector<int>(defaultSize, defaultValue);
    const auto block = Base64Decode(PrefsStore::GetString(key));
    // One type byte and four bytes for each value leave a remainder of 1, also for an empty array.
    if (!block || block->size() % 4 != 1) return Corrupt<int>(key);
    if (block->front() != kInt32) {
        Log::Error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> values;
    for (std::size_t start = 1; start < block->size(); start += 4) {
        std::uint32_t bits = 0;
        // The lowest byte is stored first, so the bytes are gathered from the last to the first.
        for (int byte = 3; byte >= 0; --byte) bits = bits << 8 | static_cast<unsigned char>((*block)[start + byte]);
        values.push_back(static_cast<int>(bits));
    }
    return values;
}

void PrefsCodec::SetIntArray(std::string_view key, std::span<const int> values) {
    std::string block(1, kInt32);
    for (const int value : values) {
        // 258 is written as the bytes 2, 1, 0, 0.
        for (int byte = 0; byte < 4; ++byte) block += static_cast<char>(value >> 8 * byte);
    }
    PrefsStore::SetString(key, Base64Encode(block));
}

std::vector<std::string> PrefsCodec::GetStringArray(std::string_view key) {
    if (!PrefsStore::HasKey(key)) return {};
    const std::string stored = PrefsStore::GetString(key);
    const std::size_t bar = stored.find('|');
    // Even an empty array has its type byte, which takes four Base64 characters, so an earlier bar
    // cannot end a valid block.
    const auto block = bar == stored.npos || bar < 4 ? std::nullopt : Base64Decode(stored.substr(0, bar));
    if (!block || block->empty()) return Corrupt<std::string>(key);
    if (block->front() != kString) {
        Log::Error("{} is not a string array", key);
        return {};
    }

    std::vector<std::string> values;
    // Base64 has no bar, so the first one ends the block and later ones belong to the strings.
    std::string_view rest = std::string_view(stored).substr(bar + 1);
    for (const unsigned char length : block->substr(1)) {
        const auto value = TakeCodeUnits(rest, length);
        // One length that does not fit discards the whole array, including the strings already
        // read.
        if (!value) return Corrupt<std::string>(key);
        values.emplace_back(*value);
    }
    return values;
}

bool PrefsCodec::SetStringArray(std::string_view key, std::span<const std::string> values) {
    std::string block(1, kString), joined;
    for (const std::string& value : values) {
        std::size_t length = 0;
        for (const char byte : value) length += CodeUnitsOf(byte);
        // The store is written only after all strings have passed, so a refusal leaves the saved
        // array as it was.
        if (length > kLongestString) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        block += static_cast<char>(length);
        joined += value;
    }
    PrefsStore::SetString(key, Base64Encode(block) + "|" + joined);
    return true;
}

}  // namespace sudsway::core
