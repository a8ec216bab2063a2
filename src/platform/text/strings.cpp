/*
 * Splits, joins, trims, replaces, compares and escapes text held as UTF-8 bytes. Case and white
 * space are judged by ASCII alone, so the bytes of other characters pass through unchanged
 * whatever the locale. Trim returns a view into its argument, while the functions that build text
 * return new strings.
 */
#include "platform/text/strings.h"

#include <algorithm>

#include <fmt/format.h>

namespace sudsway::platform {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

bool IsUnreserved(char c) {
    return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9') || Contains("-_.~", {&c, 1});
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty, so there is one piece more than there are separators:
    // "a,,b," gives "a", "", "b", "" and an empty text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at position 0 every time, so the loop would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // Skips past the match, so inserted text is not searched again and matches do not overlap:
        // replacing "aa" by "b" in "aaa" gives "ba".
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return text.substr(0, 0);
    // The result shares the caller's storage and must not outlive it.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::size_t Utf8Length(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

std::string Utf8Truncate(std::string_view text, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts only where a character begins. For "héllo" and 2, the first "l" at byte 3 is the
        // third start, so the result is "hé" in three bytes.
        if (StartsCharacter(text[i]) && seen++ == characters) return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::string UrlEscape(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            result += c;
        } else {
            // Works byte by byte, so "é" becomes "%C3%A9". The cast keeps bytes above 0x7F from
            // being formatted as negative numbers.
            result += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return result;
}

std::string FormEscape(std::string_view text) {
    // Escaping comes first, so only real spaces turn into "+": a plus in the input is already
    // "%2B" and a literal "%20" is "%2520".
    return ReplaceAll(UrlEscape(text), "%20", "+");
}

}  // namespace sudsway::platform
