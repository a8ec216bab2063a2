#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/random.h"

// Seeded damage to texts that arrive from outside: files, servers, sockets. A run is short in CI; a developer makes it
// longer, or replays a failure, with SUDSWAY_SEED=N and SUDSWAY_CASES=N (or "all", where a run has a fixed set).

namespace sudsway::test {

struct RunLength {
    std::uint64_t seed;
    /// Zero stands for every case.
    int cases;

    /// From the environment, or the given CI form.
    static RunLength FromEnvironment(int casesInCi, std::uint64_t seedInCi = 1);
};

/// Ruins texts the way a bad disk, a bad network or a hostile server does, one seeded case after another.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// One to three of: bytes flipped, inserted or deleted, a cut, a span repeated, a number made huge or not a
    /// number, a value given another type, or a value buried deep in arrays or objects.
    std::string Mutate(std::string_view text);

    /// The text cut short at `count` lengths spread over it, the shortest first.
    static std::vector<std::string> Truncations(std::string_view text, int count);
    /// `value` at the bottom of `depth` arrays, or of `depth` objects.
    static std::string Nested(std::string_view value, int depth, bool objects);

    Random& random() { return random_; }

private:
    std::size_t Place(std::string_view text);
    void MutateOnce(std::string& text);

    Random random_;
};

}  // namespace sudsway::test
