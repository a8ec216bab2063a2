/*
 * Computes SHA-256 digests and HMACs, converts bytes to hex and Base64, and makes random UUIDs.
 * The URL-safe Base64 functions translate to and from the standard ones, so the decoding checks
 * sit in one place. UUID bytes come from the App's entropy service when there is one and otherwise
 * from OpenSSL; the seeded service hashes its seed with a running counter.
 */
#include "platform/text/hashes.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/scene/app.h"

namespace sudsway::platform {
namespace {

/// Never null, which OpenSSL would take for "no key" instead of an empty one.
const unsigned char* Input(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Output(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded, std::string_view what) {
    if (!succeeded) throw std::runtime_error(fmt::format("{} is not available.", what));
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Check(SHA256(Input(bytes), bytes.size(), Output(digest)), "SHA-256");
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    const int keySize = static_cast<int>(key.size());
    Check(HMAC(EVP_sha256(), Input(key), keySize, Input(bytes), bytes.size(), Output(digest), nullptr), "HMAC");
    return digest;
}

std::string ToHex(std::string_view bytes) {
    // The format applies to each byte, so 0x0A 0xFF gives "0aff". The bytes must be unsigned to
    // print as two digits.
    return fmt::format("{:02x}", fmt::join(std::span(Input(bytes), bytes.size()), ""));
}

std::string Base64Encode(std::string_view bytes) {
    // One more for the terminator that OpenSSL writes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    // The returned length leaves out the terminator: one byte needs a buffer of 5 and gives 4
    // characters.
    text.resize(EVP_EncodeBlock(Output(text), Input(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Whatever starts at the first character outside the alphabet must be nothing, "=" or "==".
    // This also refuses the blanks and line breaks that OpenSSL would skip at the ends.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Output(bytes), Input(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // OpenSSL decodes padding as zero bytes: "TQ==" yields three bytes, of which only "M" is data.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Base64Encode(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Rounds the length up to a multiple of four: "TQ" becomes "TQ==". A remainder of one gets
    // "===", which Base64Decode refuses.
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    return Base64Decode(standard);
}

std::string NewUuid() {
    std::array<std::uint8_t, 16> bytes{};
    if (IEntropy* entropy = App::Exists() ? FindService<IEntropy>() : nullptr) {
        entropy->Fill(bytes);
    } else {
        Check(RAND_bytes(bytes.data(), bytes.size()) == 1, "Randomness");
    }
    // The version (4, random) and the variant.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;

    std::string text = fmt::format("{:02x}", fmt::join(bytes, ""));
    // These positions count the hyphens already inserted, so they must stay in ascending order.
    for (const int at : {8, 13, 18, 23}) text.insert(text.begin() + at, '-');
    return text;
}

void SeededEntropy::Fill(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // Every block uses up one counter value and its unused rest is dropped, so the output
        // depends on the sizes and order of the requests as well as on the seed.
        const std::string block = Sha256(fmt::format("{}/{}", seed_, drawn_++));
        const std::size_t count = std::min(bytes.size(), block.size());
        std::copy_n(block.begin(), count, bytes.begin());
        bytes = bytes.subspan(count);
    }
}

}  // namespace sudsway::platform
