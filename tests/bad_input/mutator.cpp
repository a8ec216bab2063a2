/*
 * Damages texts repeatably for the tests of bad input. Mutate copies a text and applies one to
 * three steps to the copy, each working on what the last one left. A step picks a place, then
 * changes bytes there or replaces a whole value found from there on. The search for values is a
 * rough scan, not a parse, so it also works on text that is already broken. The draws come from
 * one seeded generator, so the same seed and the same order of calls give the same damage.
 */
#include "bad_input/mutator.h"

#include <array>
#include <cstdlib>

#include "platform/text/numbers.h"

namespace sudsway::test {
namespace {

constexpr int kMostMutations = 3;
/// Deep enough to overflow a parser that recurses without a limit.
constexpr int kDeepNesting = 5000;
// Put in as they stand, valid JSON or not. The whole numbers include the nearest ones outside an
// int, 2147483648 and -2147483649, and 2 to the 64th, one more than 64 unsigned bits hold.
constexpr std::array kHostileValues = {
    "1e999",
    "-1e999",
    "NaN",
    "-99999999999999999999999",
    "2147483648",
    "-2147483649",
    "18446744073709551616",
    "0.000000000000000000000000000001",
    "\"\"",
    "null",
    "true",
    "[]",
    "{}",
    "\"\\ud800\"",
    "\"\xff\xfe\"",
    "-0",
};
constexpr std::string_view kSyntax = "{}[]\":,\\0123456789-.eE tfn";

// Looks at one character without its context, so a closing quote counts as well: from the l in
// {"level": 5} the scan stops at the quote after level and takes the rest of the text as a string.
bool IsValueStart(char c) {
    return c == '"' || c == '-' || c == '[' || c == '{' || c == 't' || c == 'f' || c == 'n' || (c >= '0' && c <= '9');
}

/// The end of the value that starts at `begin`, found crudely: strings, brackets and bare words.
std::size_t ValueEnd(std::string_view text, std::size_t begin) {
    const char first = text[begin];
    if (first == '"') {
        for (std::size_t i = begin + 1; i < text.size(); ++i) {
            // Skips the escaped character, so \" does not end the string.
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return text.size();
    }
    if (first == '[' || first == '{') {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = begin; i < text.size(); ++i) {
            const char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                return i + 1;
            }
        }
        return text.size();
    }
    std::size_t end = begin;
    while (end < text.size() && std::string_view(",]} \n\t\r").find(text[end]) == std::string_view::npos) ++end;
    return end;
}

}  // namespace

// A variable that is unset or does not parse leaves the caller's value, even a negative one.
RunLength RunLength::FromEnvironment(int casesInCi, std::uint64_t seedInCi) {
    RunLength length{seedInCi, casesInCi};
    if (const char* seed = std::getenv("SUDSWAY_SEED")) length.seed = TryParseInt64(seed).value_or(seedInCi);
    if (const char* cases = std::getenv("SUDSWAY_CASES")) {
        length.cases = std::string_view(cases) == "all" ? 0 : TryParseInt(cases).value_or(casesInCi);
    }
    return length;
}

std::string Mutator::Mutate(std::string_view text) {
    std::string mutated(text);
    const int count = random_.Range(1, kMostMutations + 1);
    for (int i = 0; i < count; ++i) MutateOnce(mutated);
    return mutated;
}

std::size_t Mutator::Place(std::string_view text) {
    // An empty text has no index to draw, so it gets 0, where inserting and erasing are still
    // valid.
    return text.empty() ? 0 : static_cast<std::size_t>(random_.Range(0, static_cast<int>(text.size())));
}

void Mutator::MutateOnce(std::string& text) {
    const std::size_t at = Place(text);
    // The upper end is excluded: draws 6, 7 and 8 share the default, so a third of the steps
    // replace a value.
    switch (random_.Range(0, 9)) {
        case 0:
            if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << random_.Range(0, 8)));
            break;
        case 1: text.insert(at, 1, kSyntax[random_.Range(0, static_cast<int>(kSyntax.size()))]); break;
        case 2: text.insert(at, 1, static_cast<char>(random_.Next())); break;
        case 3: text.erase(at, random_.Range(1, 16)); break;
        case 4: text.resize(at); break;
        case 5: {
            const std::string span = text.substr(at, random_.Range(1, 64));
            text.insert(at, span);
            break;
        }
        default: {
            // Replace a whole value, found at or after the place.
            std::size_t begin = at;
            while (begin < text.size() && !IsValueStart(text[begin])) ++begin;
            if (begin >= text.size()) break;
            const std::size_t end = ValueEnd(text, begin);
            const std::string value = text.substr(begin, end - begin);
            std::string replacement;
            switch (random_.Range(0, 3)) {
                case 0: replacement = kHostileValues[random_.Range(0, static_cast<int>(kHostileValues.size()))]; break;
                case 1:
                    replacement = Nested(value, random_.Range(1, 3) == 1 ? kDeepNesting : 100, random_.Range(0, 2));
                    break;
                // Swaps the type: "12" becomes 12, and 12 becomes "12". A lone quote gives an
                // empty text, as the wrapped length is clipped to what is left.
                default: replacement = value.starts_with('"') ? value.substr(1, value.size() - 2) : "\"" + value + "\"";
            }
            text.replace(begin, end - begin, replacement);
        }
    }
}

std::vector<std::string> Mutator::Truncations(std::string_view text, int count) {
    std::vector<std::string> cuts;
    if (text.empty() || count <= 0) return cuts;
    // The division rounds down, so there can be more cuts than asked for: 10 bytes and a count of
    // 4 give step 2 and the lengths 0, 2, 4, 6 and 8.
    const std::size_t step = std::max<std::size_t>(1, text.size() / static_cast<std::size_t>(count));
    for (std::size_t length = 0; length < text.size(); length += step) cuts.emplace_back(text.substr(0, length));
    return cuts;
}

std::string Mutator::Nested(std::string_view value, int depth, bool objects) {
    std::string text;
    text.reserve(value.size() + static_cast<std::size_t>(depth) * 8);
    for (int i = 0; i < depth; ++i) text += objects ? "{\"a\":" : "[";
    text += value;
    for (int i = 0; i < depth; ++i) text += objects ? '}' : ']';
    return text;
}

}  // namespace sudsway::test
