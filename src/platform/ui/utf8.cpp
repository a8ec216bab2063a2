/*
 * Converts between UTF-8 and code points. Decoding puts a replacement character in place of what
 * is malformed and goes on; encoding does not check its input and relies on code points up to
 * 0x10FFFF.
 */
#include "platform/ui/utf8.h"

#include <bit>

namespace sudsway::platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

int ContinuationBytes(char32_t code) {
    return (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 0) {
            decoded += lead;
            continue;
        }
        // The mask strips the length marks: 0xE2 has three leading ones and leaves 2.
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that byte is read afresh as
        // the next lead.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        // A stray continuation byte has length 1. An overlong form such as C0 AF gives 0x2F, which
        // needs no continuation byte but came with one.
        const bool sound = length > 1 && read == length && ContinuationBytes(code) == length - 1 && IsCharacter(code);
        decoded += sound ? code : kReplacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        int remaining = ContinuationBytes(code);
        // 0x20AC has two continuation bytes and becomes E2 82 AC.
        encoded += static_cast<char>(kLeadMarks[remaining] | code >> 6 * remaining);
        while (remaining-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * remaining & 0x3F));
    }
    return encoded;
}

}  // namespace sudsway::platform
