#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/fwd.h"

// Digests, encodings and random ids. Raw bytes travel in strings: ToHex(HmacSha256(secret, body)).

namespace sudsway::platform {

/// 32 raw bytes.
std::string Sha256(std::string_view bytes);
/// 32 raw bytes.
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Lower case.
std::string ToHex(std::string_view bytes);
/// The standard alphabet, with padding.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);
/// With "-" and "_", and without padding.
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

/// A random UUID: 8-4-4-4-12 lower-case hex digits.
std::string NewUuid();

/// Where ids get their bytes, an optional service of the App. Without one they come from the system.
class IEntropy {
public:
    virtual ~IEntropy() = default;

    virtual void Fill(std::span<std::uint8_t> bytes) = 0;
};

/// The same ids for the same seed, for runs that must repeat exactly.
class SeededEntropy final : public IEntropy {
public:
    explicit SeededEntropy(std::uint64_t seed) : seed_(seed) {}

    void Fill(std::span<std::uint8_t> bytes) override;

private:
    std::uint64_t seed_;
    std::uint64_t drawn_ = 0;
};

}  // namespace sudsway::platform
