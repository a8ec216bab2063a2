/*
 * Interprets a playtest script line by line. RunLine looks up the first word in kSteps and hands
 * the remaining words to that step, which takes what it needs; whatever it leaves makes the line
 * fail. Steps report trouble by throwing, and RunScript adds the line's number and text before
 * passing the failure on, so the first failure ends the script.
 */
#include "playtest/script.h"

#include <map>

#include "platform/desktop/debug_console.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "playtest/dump.h"
#include "playtest/finger.h"
#include "playtest/player.h"

namespace sudsway::playtest {
namespace {

/// What is left of a line.
class Words {
public:
    // Keeps a view, not a copy, so the text must outlive this object and the words taken from it.
    // The line should come trimmed, since a leading blank would make the first word empty.
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view Next() {
        if (rest_.empty()) throw Failure("the line is too short");
        const std::size_t end = std::min(rest_.find_first_of(" \t"), rest_.size());
        // The exchange stores the trimmed remainder and yields the old text, which is then cut to
        // the word: "wait 2.5" has end 4, returns "wait" and leaves "2.5".
        return std::exchange(rest_, Trim(rest_.substr(end))).substr(0, end);
    }

    double Number() {
        const std::optional<double> number = TryParseDouble(Next());
        if (!number) throw Failure("a number is expected");
        return *number;
    }

    // Takes everything, inner spaces included, and leaves nothing for RunLine to object to. Unlike
    // Next, it accepts an empty remainder.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

private:
    std::string_view rest_;
};

void SetPref(Session& session, Words& words) {
    // Called for its effect: it makes the App if there is none yet, before the prefs are touched.
    session.app();
    const std::string_view kind = words.Next(), key = words.Next();
    if (kind == "int") return PrefsStore::SetInt(key, TruncateToInt(words.Number()));
    // Unlike a number in the script's own steps, a saved float may be "nan" or "inf".
    if (kind == "float") return PrefsStore::SetFloat(key, static_cast<float>(std::stod(words.Rest())));
    if (kind == "string") return PrefsStore::SetString(key, words.Rest());
    throw Failure("the kind is int, float or string");
}

void SetLevel(Session& session, Words& words) {
    std::optional<std::string> text = ReadFile(words.Rest());
    if (!text) throw Failure("the file cannot be read");
    session.SetLevelText(std::move(*text));
}

void SetAds(Session& session, Words& words) {
    using enum AdScript::Behaviour;
    const std::map<std::string_view, AdScript::Behaviour> behaviours = {
        {"fill", Fill}, {"none", None}, {"skip", Skip}, {"fail", Fail}};
    const auto behaviour = behaviours.find(words.Next());
    if (behaviour == behaviours.end()) throw Failure("ads are fill, none, skip or fail");
    session.SetAds(behaviour->second);
}

template <typename T>
void Compare(const T& actual, std::string_view relation, const T& expected) {
    // Checked first, because the chain below treats whatever is neither == nor < as >.
    if (relation != "==" && relation != "<" && relation != ">") throw Failure("the comparison is ==, < or >");
    const bool holds = relation == "==" ? actual == expected : relation == "<" ? actual < expected : actual > expected;
    if (!holds) throw Failure(fmt::format("it is {}", actual));
}

void ExpectPref(Words& words) {
    const std::string_view key = words.Next(), relation = words.Next();
    const auto entry = PrefsStore::All().find(key);
    if (entry == PrefsStore::All().end()) throw Failure("it is not saved");
    // A saved int is compared as a double, so that 3 < 3.5 holds instead of the 3.5 being cut to
    // 3.
    if (const int* whole = std::get_if<int>(&entry->second)) return Compare<double>(*whole, relation, words.Number());
    // The expected number is narrowed to float, or a saved 0.1f would not equal the 0.1 of the
    // script.
    if (const float* real = std::get_if<float>(&entry->second))
        return Compare(*real, relation, static_cast<float>(words.Number()));
    Compare(std::get<std::string>(entry->second), relation, words.Rest());
}

void Expect(Session& session, Words& words) {
    session.app();
    const std::string_view what = words.Next();
    if (what == "pref") return ExpectPref(words);
    if (what != "text") throw Failure("a pref or a text can be expected");
    if (!ShowsText(words.Rest())) throw Failure("the screen shows: " + Join(VisibleTexts(), " | "));
}

void SetRemote(Session& session, Words& words) {
    // The key is taken in a statement of its own, because the order in which arguments of one call
    // are evaluated is not fixed.
    const std::string key(words.Next());
    session.publisher().Set(key, words.Rest());
}

void DragBy(Session& session, Words& words) {
    // Braces guarantee that x is read before y; parentheses would not.
    const Vec2 offset{words.Number(), words.Number()};
    Drag(session, offset, words.Number());
}

void UntilText(Session& session, Words& words) {
    // Taken once, outside the condition: that runs again before each frame, and a second Rest
    // would be empty.
    const std::string text = words.Rest();
    session.Until([&] { return ShowsText(text); }, "the text");
}

void Play(Session& session, Words& words) {
    static const std::map<std::string_view, Style> kStyles = {
        {"idle", Style::Idle}, {"good", Style::Good}, {"ads", Style::Ads}};
    // The count comes before the style, as in "play 3 good". A count of zero or less plays
    // nothing.
    const int count = TruncateToInt(words.Number());
    const auto style = kStyles.find(words.Next());
    if (style == kStyles.end()) throw Failure("the style is idle, good or ads");
    PlayLevels(session, count, style->second);
}

void UseOption(Session&, Words& words) {
    if (!DebugConsole::IsInitialized()) throw Failure("the debug console is off");
    const std::string_view name = words.Next();
    const std::string value = words.Rest();
    // A name alone switches the option to 1; "0" after it sets 0. The string above stays alive
    // while Words reads from it.
    DebugConsole::SetValue(name, value.empty() ? 1 : Words(value).Number());
}

// Steps that ignore their words need no check of their own: RunLine rejects leftovers, though only
// after the step has run.
const std::map<std::string_view, void (*)(Session&, Words&)> kSteps = {
    {"remote", SetRemote},
    {"remote-clear", [](Session& session, Words&) { session.publisher().Clear(); }},
    {"pref", SetPref},
    {"level", SetLevel},
    {"ads", SetAds},
    {"boot", [](Session& session, Words&) { session.Boot(); }},
    {"launch", [](Session& session, Words&) { session.Launch(); }},
    {"restart", [](Session& session, Words&) { session.Restart(); }},
    {"wait", [](Session& session, Words& words) { session.Wait(words.Number()); }},
    {"clock", [](Session& session, Words& words) { session.JumpClock(words.Number()); }},
    {"tap", [](Session& session, Words& words) { Tap(session, words.Rest()); }},
    {"drag", DragBy},
    {"until", UntilText},
    {"start", [](Session& session, Words&) { StartLevel(session); }},
    {"play", Play},
    {"option", UseOption},
    {"expect", Expect},
    {"shot", [](Session& session, Words& words) { session.Screenshot(words.Rest()); }},
    {"dump", [](Session& session, Words&) { fmt::print("{}\n", Dump(session)); }},
};

void RunLine(Session& session, std::string_view line) {
    Words words(line);
    const auto step = kSteps.find(words.Next());
    if (step == kSteps.end()) throw Failure("there is no such step");
    step->second(session, words);
    if (!words.Rest().empty()) throw Failure("the line is too long");
}

}  // namespace

void RunScript(Session& session, std::string_view script) {
    int number = 0;
    for (const std::string& text : Split(script, '\n')) {
        // Counted before blank lines and comments are skipped, so the number matches the line in
        // the script.
        ++number;
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            // Any standard exception is caught, not just Failure, so that a number std::stod
            // rejects is also reported with its line.
            RunLine(session, line);
        } catch (const std::exception& failure) {
            throw Failure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
}

}  // namespace sudsway::playtest
