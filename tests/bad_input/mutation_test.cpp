// Damaged level texts, server replies, chat frames and conditions end in a log line or a refusal, in bounded time.

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "bad_input/mutator.h"
#include "core/flow/game_manager.h"
#include "level/format/level_text.h"
#include "platform/storage/assets.h"
#include "platform/storage/files.h"
#include "platform/text/json.h"
#include "playtest/finger.h"
#include "playtest/session.h"
#include "sdk/expression_parser.h"
#include "sdk/records/config_response.h"
#include "sdk/records/open_response.h"
#include "sdk/remote_config.h"
#include "sdk/transport/generic_response.h"
#include "sdk/vellum_log.h"
#include "social/chat/chat_client.h"
#include "social/chat/platform_web_socket_client.h"
#include "social/fixtures/fake_web_sockets.h"
#include "support/loopback_http_server.h"
#include "support/test_app.h"

namespace sudsway::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Far beyond what any one case needs, even under the sanitizers: a case that takes longer hangs.
constexpr auto kCaseLimit = 5s;
// Levels of nesting in the deep texts, four times the deepest nest that a single mutation step
// builds.
constexpr int kDeep = 20000;

/// The damaged texts of one run: seeded mutations, cuts through the whole text and deep nests in place of it.
std::vector<std::string> DamagedTexts(std::string_view text, const RunLength& run, int cutsInCi) {
    Mutator mutator(run.seed);
    std::vector<std::string> texts;
    // Zero cases, the "all" form, has no fixed set of mutations to run through, so it stands for
    // 10000 of them.
    const int mutations = run.cases > 0 ? run.cases : 10000;
    texts.reserve(mutations);
    for (int i = 0; i < mutations; ++i) texts.push_back(mutator.Mutate(text));
    // With zero cases the count equals the text's size, so the step between cuts is one byte and
    // each shorter length is tried, from nothing up to one byte less than the whole.
    for (std::string& cut : Mutator::Truncations(text, run.cases > 0 ? cutsInCi : static_cast<int>(text.size())))
        texts.push_back(std::move(cut));
    for (const bool objects : {false, true}) {
        texts.push_back(Mutator::Nested(text, kDeep, objects));
        // The closing half is cut away. An array level opens with one byte, so 20000 bytes hold
        // 20000 open arrays; an object level opens with the five bytes {"a": and the same length
        // holds 4000.
        texts.push_back(Mutator::Nested("", kDeep, objects).substr(0, kDeep));
    }
    // A NUL ends nothing: the text goes on behind it, whole or damaged.
    for (const std::string& cut : Mutator::Truncations(text, 4))
        texts.push_back(cut + '\0' + std::string(text.substr(cut.size())));
    texts.push_back(std::string(text) + '\0' + mutator.Mutate(text));
    return texts;
}

// Asked of the text itself, because a mutation can put a NUL anywhere by a flipped bit or an
// inserted byte, not just in the texts built around one.
bool HoldsNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

/// Runs `check` on each text, failing the case that takes too long, and names the seed for a replay.
void ForEachCase(const std::vector<std::string>& texts, const RunLength& run,
                 const std::function<void(const std::string&)>& check) {
    for (std::size_t index = 0; index < texts.size(); ++index) {
        SCOPED_TRACE(fmt::format("SUDSWAY_SEED={} case {}", run.seed, index));
        const auto start = Clock::now();
        check(texts[index]);
        // The time is compared once the check has returned, so this reports a slow case but does
        // not interrupt one that is still running.
        EXPECT_LT(Clock::now() - start, kCaseLimit);
        // HasFailure covers the whole test, so the first failure ends this list, and a later call
        // in the same test stops after its first case. The trace of the failing case is then not
        // buried under others.
        if (testing::Test::HasFailure()) return;
    }
}

TEST(DamagedLevelText, IsReadOrRefusedWithALogLine) {
    const RunLength run = RunLength::FromEnvironment(300);
    for (const char* file : {"levels/01.json", "levels/12.json"}) {
        const std::string text = ReadFile(AssetPath(file)).value();
        ForEachCase(DamagedTexts(text, run, 60), run, [&](const std::string& damaged) {
            // A fresh capture for each case, so a refusal logged for an earlier text cannot
            // satisfy this one.
            LogCapture log;
            const std::optional<level::LevelJSONData> level = level::ReadLevelText(file, damaged);
            // A text that is read must hold no NUL, and one that is refused must say so in the
            // log. A text with a NUL therefore passes only by being refused.
            EXPECT_TRUE(level ? !HoldsNul(damaged) : log.Contains("cannot be read"));
        });
    }
}

/// A level that still reads after its damage is played for a while: it may be no fun, but it must not break.
TEST(DamagedLevelText, ThatStillReadsLoadsAndRuns) {
    const RunLength run = RunLength::FromEnvironment(3);
    const std::string text = ReadFile(AssetPath("levels/03.json")).value();
    Mutator mutator(run.seed);
    // Only texts that still read count as played. The bound on tries ends the loop even if hardly
    // any mutation leaves a readable level.
    for (int played = 0, tries = 0; played < (run.cases > 0 ? run.cases : 30) && tries < 1000; ++tries) {
        std::string damaged = mutator.Mutate(text);
        if (!level::ReadLevelText("damaged", damaged)) continue;
        // Names the try, not the level played: the mutator's draws follow one another, so a replay
        // has to pass through the refused texts as well.
        SCOPED_TRACE(fmt::format("SUDSWAY_SEED={} try {}", run.seed, tries));
        ++played;
        LogCapture log;
        playtest::Session session;
        session.SetLevelText(std::move(damaged));
        session.Launch();
        // The clock starts after the launch, so the limit of 20 seconds covers the play alone.
        const auto start = Clock::now();
        EXPECT_NO_THROW(session.Wait(20));
        EXPECT_LT(Clock::now() - start, 4 * kCaseLimit);
        if (testing::Test::HasFailure()) return;
    }
}

std::string ServedConfig() {
    const Json served = ParseJson(ReadFile(AssetPath("publisher/remote_config.json")).value()).value();
    sdk::RemoteParameters parameters;
    for (const auto& [key, value] : served.items()) {
        parameters.keys.push_back(key);
        // A string is taken bare, since dumping it would wrap it in quotes; another value becomes
        // its JSON text, so true is sent as the four letters true.
        parameters.values.push_back(value.is_string() ? value.get<std::string>() : DumpJson(value));
    }
    return ToJsonText(sdk::ConfigResponse{"blue", parameters});
}

std::string OpenReply(std::string config) {
    sdk::OpenResponse reply;
    reply.user_id = "player-9";
    reply.hash = "first";
    // The configuration travels as a string inside the reply, JSON text within JSON, so its own
    // quotes are escaped here and it is parsed a second time after the reply.
    reply.remote_config_json = std::move(config);
    return ToJsonText(reply);
}

TEST(DamagedServerReply, IsTakenOrRefused) {
    const RunLength run = RunLength::FromEnvironment(300);
    const std::string config = ServedConfig();
    TestApp t;
    ForEachCase(DamagedTexts(OpenReply(config), run, 60), run, [&](const std::string& damaged) {
        const auto reply = sdk::GenericResponse<sdk::OpenResponse>::From(HttpResponse::Reply(200, damaged));
        // Exactly one side may hold: a reply is either fine, with a body and no error message, or
        // refused with a message. An empty body, which the shortest cut gives, must be refused but
        // needs no message.
        EXPECT_NE(reply.isOk(), !reply.errorMessage.empty() || damaged.empty());
        if (HoldsNul(damaged)) {
            EXPECT_FALSE(reply.isOk());
        }
        if (reply.data) sdk::RemoteConfig::GetInstance().Init(reply.data->remote_config_json);
    });
    // Damages the inner text directly, so the configuration reader meets it without the outer
    // reply having to survive first.
    ForEachCase(DamagedTexts(config, run, 60), run,
                [&](const std::string& damaged) { sdk::RemoteConfig::GetInstance().Init(damaged); });
}

/// The whole game against a server whose replies are damaged: it reaches a level, or a pop-up asks the player.
TEST(DamagedServerReply, LeavesAGameThatStarts) {
    const RunLength run = RunLength::FromEnvironment(4);
    const std::string config = ServedConfig();
    Mutator mutator(run.seed);
    std::mutex mutex;
    std::string served;
    LoopbackHttpServer server([&](const HttpRequest& request) {
        // The lock guards the mutator as well as the served text, since both the handler and the
        // loop below draw from it.
        const std::scoped_lock lock(mutex);
        return HttpResponse::Reply(200, request.url == "/v3/open" ? served : mutator.Mutate("{}"));
    });
    TempDir folder;
    const Json settings{{"api_url", server.url()}, {"game_secret", "a-secret"}};
    WriteFileAtomically(folder.path() / "settings.json", DumpJson(settings));

    for (int index = 0; index < (run.cases > 0 ? run.cases : 100); ++index) {
        SCOPED_TRACE(fmt::format("SUDSWAY_SEED={} case {}", run.seed, index));
        {
            const std::scoped_lock lock(mutex);
            // Case 0 damages the whole reply, which may fail at the outer parse; case 1 damages
            // only the configuration and wraps it in a sound reply, so that the damage gets past
            // that parse. The cases go on in turn.
            served = index % 2 ? OpenReply(mutator.Mutate(config)) : mutator.Mutate(OpenReply(config));
        }
        LogCapture log;
        // A new data folder for each case keeps what one start saved from reaching the next. It is
        // declared before the session, so it is destroyed after it.
        TempDir data;
        playtest::Session session(playtest::Options{data.path(), folder.path() / "settings.json"});
        session.Launch();
        const auto start = Clock::now();
        EXPECT_NO_THROW(session.Until(
            [&] {
                // The server answers in real time, so each look at the game leaves it a moment to
                // do so.
                std::this_thread::sleep_for(2ms);
                return session.app().scene().buildIndex() != core::kBootScene || !playtest::VisibleButtons().empty();
            },
            "the level or a question", 60));
        EXPECT_LT(Clock::now() - start, 4 * kCaseLimit);
        if (testing::Test::HasFailure()) return;
    }
}

class DamagedChatFrame : public testing::Test, public Object {
protected:
    const std::shared_ptr<FakeWebSockets> server = std::make_shared<FakeWebSockets>();
    TestApp t;
    std::unique_ptr<social::chat::ChatClient> client;

    DamagedChatFrame() {
        sdk::VellumLog::UpdateLogLevel(true);
        // The factory has to be in place before the client connects, which is why the client is
        // built in this body and not with the members.
        t.app.Provide<IWebSocketFactory>(server);
        client = std::make_unique<social::chat::ChatClient>(std::make_unique<social::chat::PlatformWebSocketClient>());
        client->ConnectAsync("wss://chat.test/ws", "me").Forget();
        t.Step();
    }
};

/// One frame of each kind that the client reads, as the server sends them.
std::vector<std::string> ChatFrames() {
    const Json text = {{"id", "m1"},
                       {"sender_id", "ann"},
                       {"payload_type", "TEXT"},
                       {"payload", {{"text_message", "hello"}}},
                       {"created_at", "2031-12-20T10:00:00Z"}};
    const Json help = {{"id", "m2"},
                       {"payload_type", "HELP_REQUEST"},
                       {"payload", {{"help_request", {{"requested", 5}, {"received", 2}, {"helpers", {"bo"}}}}}}};
    const auto frame = [](const char* type, const Json& payload) {
        return DumpJson({{"id", "f1"}, {"type", type}, {"channel", "team_t1"}, {"payload", payload}});
    };
    // The last frame carries both messages again in a list, so that damage also reaches messages
    // nested in a history.
    return {frame("message_created", text), frame("message_updated", help), frame("message_deleted", {{"id", "m1"}}),
            frame("denied", {{"reason", "muted"}, {"request_id", "r1"}}),
            frame("acked", {{"payload_type", "history_delivered"}, {"payload", {{"messages", {text, help}}}}})};
}

TEST_F(DamagedChatFrame, IsLoggedAndPassedOver) {
    RunLength run = RunLength::FromEnvironment(100);
    for (const std::string& frame : ChatFrames()) {
        ForEachCase(DamagedTexts(frame, run, 40), run, [&](const std::string& damaged) {
            const LogCapture log;
            server->PushText(damaged);
            t.Step();
            // Even an empty frame has to leave a line.
            EXPECT_FALSE(log.lines().empty());
            // A frame that is taken is logged with its type.
            if (HoldsNul(damaged)) {
                EXPECT_FALSE(log.Contains("Received: "));
            }
        });
        // Gives the next kind of frame its own run of damage: from seed 1, the five kinds run
        // under seeds 1 to 5.
        ++run.seed;
    }
    // One client takes all the frames of the test, so this shows that none of them closed the
    // connection.
    EXPECT_EQ(client->ConnectionState(), social::chat::WebSocketState::Open);
}

TEST(DamagedCondition, IsFalseOrTrueButNeverAFault) {
    const RunLength run = RunLength::FromEnvironment(2000);
    // One name for each type of value, and the condition below uses each name once, so damage can
    // bring any of them against a wrong type.
    const sdk::ExpressionContext context{
        {"level", 12}, {"minutes", std::int64_t{1500}}, {"ltv", 0.75f}, {"newSession", false}, {"tag", "big"}};
    const std::string condition = R"(level >= 10 && !newSession || (ltv > 0.5 && tag == "big") && minutes != 3)";
    std::vector<std::string> conditions = DamagedTexts(condition, run, 80);
    // The nests above use JSON brackets; these repeat the marks a condition itself can nest or
    // chain, 20000 times each, with no bracket closed.
    for (const char* deep : {"(", "!", "- ", "level == "}) {
        std::string text;
        for (int i = 0; i < kDeep; ++i) text += deep;
        conditions.push_back(text + "true");
    }
    conditions.push_back(std::string(kDeep, '(') + "true" + std::string(kDeep, ')'));
    ForEachCase(conditions, run, [&](const std::string& damaged) {
        // The result is ignored, as damage may turn the condition either way; what counts is that
        // the call returns in time and throws nothing.
        EXPECT_NO_THROW(sdk::ExpressionParser::EvaluateExpression(context, damaged));
    });
}

}  // namespace
}  // namespace sudsway::test
