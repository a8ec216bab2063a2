// The publisher's questions, answered by pointer in the whole game.

#include <gmock/gmock.h>

#include "app/posted.h"
#include "core/flow/game_manager.h"
#include "platform/services/local/local_device.h"
#include "playtest/finger.h"
#include "playtest/script.h"
#include "sdk/compliance/vellum_compliance_manager.h"
#include "sdk/utils.h"
#include "sdk/vellum.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_web_view.h"

namespace sudsway::app {
namespace {

using playtest::ShowsText;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ComplianceTest : public testing::Test {
protected:
    void Play(std::string_view script) { playtest::RunScript(session, script); }
    bool IsInLevel() { return session.app().scene().buildIndex() != core::kBootScene; }
    bool IsOpen(std::string_view id) { return session.app().scene().root().Find(id) != nullptr; }
    const auto& Received() const { return session.publisher().received(); }

    // Gives the accepted flags in the order they were posted; an empty result means that no answer
    // was sent.
    std::vector<bool> Answers(std::string_view path) const {
        std::vector<bool> answers;
        for (const auto& status : test::PostedTo<sdk::CcpaGdprStatusRequestData>(Received(), path)) {
            answers.push_back(status.accepted);
        }
        return answers;
    }

    // Declared before the session, so it is built first and destroyed last and can capture what
    // the session logs while starting and ending.
    test::LogCapture log;
    playtest::Session session;
};

/// Once with the SDK's own pop-ups and once with the device's dialogs.
class EitherLookTest : public ComplianceTest, public testing::WithParamInterface<bool> {
protected:
    EitherLookTest() {
        // Set before a script boots the game, so the first prompt already has the chosen look.
        if (!IsSdkLook()) session.publisher().Set("popup_ui_config", R"({"tos": false})");
    }

    static bool IsSdkLook() { return GetParam(); }
};

TEST_P(EitherLookTest, EveryQuestionIsAskedInTurnAndItsAnswerPosted) {
    // The remote values come before the boot, which is when they are needed. Visiting the privacy
    // page and closing it must lead back to the unanswered terms.
    Play(R"(remote open.compliance.tos.required true
            remote open.compliance.vppa.required true
            remote open.compliance.ccpa.required true
            remote open.compliance.gdpr_ad_consent.required true
            boot
            wait 5
            expect text To play "Sudsway" you must agree to the Terms and Conditions and Privacy Policy
            tap Privacy Policy
            until https://example.com/privacy
            tap Close)");
    // The two looks build differently named nodes, so finding the right one proves which look is
    // in use.
    EXPECT_TRUE(IsOpen(IsSdkLook() ? "VellumUI/Tos/TosPopup" : "CONTENT"));

    std::vector<std::string> raised;
    auto& manager = sdk::VellumComplianceManager::GetInstance();
    // Subscribed while the terms are still open, before either ad question can be answered. Both
    // handlers write to one list, so the list also records the order of the answers.
    manager.OnCCPAStateChangeEvent.Subscribe(&session.app(),
                                             [&](bool yes) { raised.push_back(yes ? "sell" : "keep"); });
    manager.OnGDPRStateChangeEvent.Subscribe(&session.app(), [&](bool yes) { raised.push_back(yes ? "ads" : "none"); });

    Play(R"(tap Agree to Terms
            wait 5
            expect text Video privacy)");
    // Agreeing to the terms is not enough: the level waits for the video privacy answer too, and
    // nothing has been posted for that yet.
    EXPECT_FALSE(IsInLevel());
    EXPECT_THAT(test::PostedTo(Received(), "/v3/tos/accept"), SizeIs(1));
    EXPECT_THAT(test::PostedTo(Received(), "/v3/vppa/accept"), IsEmpty());

    // The last two stay while the level loads.
    Play(R"(tap Accept
            wait 1
            expect text Ad consent
            tap Agree
            expect text sold or shared
            tap Decline
            wait 1)");
    EXPECT_TRUE(IsInLevel());
    EXPECT_FALSE(ShowsText("sold or shared"));
    EXPECT_THAT(test::PostedTo(Received(), "/v3/vppa/accept"), SizeIs(1));
    EXPECT_THAT(Answers("/v3/gdpr/status"), ElementsAre(true));
    EXPECT_THAT(Answers("/v3/ccpa/status"), ElementsAre(false));
    // Ad consent is answered before the sale of data, and each choice raises its own event once:
    // yes to the first gives "ads", no to the second gives "keep".
    EXPECT_THAT(raised, ElementsAre("ads", "keep"));
}

TEST_P(EitherLookTest, ABlockedPlayerNeverReachesTheTermsAndCanAskForANewUser) {
    // Terms are required as well, yet the block is what the player sees. Starting over requests a
    // new user and asks for a restart, but confirming that does not lift the block in the running
    // game.
    Play(R"(remote open.compliance.tos.required true
            remote open.compliance.blocked.is_blocked true
            remote open.compliance.blocked.warning_text Your data is being deleted.
            boot
            expect text Your data is being deleted.
            tap Start over
            until Restart the game
            tap OK
            wait 5
            expect text Account blocked)");
    EXPECT_THAT(test::PostedTo(Received(), "/v4/user"), SizeIs(1));
    EXPECT_FALSE(IsInLevel());
    // A blocked start must not leave the SDK marked as ready, even after the new user was
    // requested.
    EXPECT_FALSE(sdk::VellumCore::Instance->sdkIsReady);
}

TEST_P(EitherLookTest, AnOldVersionIsSentToTheStoreAndGoesNoFurther) {
    // An outdated version and a block are both served, and the update prompt takes precedence.
    // Coming back from the store page must not let the player past it.
    Play(R"(remote open.internal_config.min_app_version 3.10
            remote open.compliance.blocked.is_blocked true
            remote force_update_config {"content": "Fresh suds await.", "buttonText": ""}
            boot
            tap Update
            until https://example.com/sudsway
            tap Close
            wait 5)");
    // The served wording appears in the SDK's pop-up, while the device dialog shows its own fixed
    // text.
    EXPECT_TRUE(ShowsText(IsSdkLook() ? "Fresh suds await." : "Please update your application"));
    EXPECT_FALSE(ShowsText("Contact Support"));
    EXPECT_FALSE(IsInLevel());
    session.Quit();
    EXPECT_THAT(test::PostedEvents(Received(), "force_update_seen"), SizeIs(1));
}

TEST_P(EitherLookTest, WithoutANetworkTheStartWaitsAndTheNextOneReportsIt) {
    // Called for its effect: the app has to exist before the current device can be looked up and
    // switched offline.
    session.app();
    auto& device = dynamic_cast<LocalDevice&>(IDevice::Current());
    device.connected = false;
    // Trying again while still offline must bring the message back instead of starting the level.
    Play(R"(remote open.internal_config.reachability_check_enabled true
            boot
            tap Try Again
            wait 20
            expect text internet connection)");
    EXPECT_FALSE(IsInLevel());

    device.connected = true;
    Play("tap Try Again\nwait 6");
    EXPECT_TRUE(IsInLevel());
    EXPECT_FALSE(ShowsText("internet connection"));
    // The session that began offline does not report itself; the report belongs to a later start.
    EXPECT_THAT(test::PostedEvents(Received(), "previous_offline_session"), IsEmpty());
    // The first restart lets the report go out, and the second shows that it is not sent again.
    Play("restart\nrestart");
    EXPECT_THAT(test::PostedEvents(Received(), "previous_offline_session"), SizeIs(1));
}

// Names the cases by their look, so a failure reads as Popups or DeviceDialogs instead of an
// index.
INSTANTIATE_TEST_SUITE_P(, EitherLookTest, testing::Bool(),
                         [](const auto& look) { return look.param ? "Popups" : "DeviceDialogs"; });

TEST_F(ComplianceTest, TwoOfflineStartsInARowAreBothReported) {
    session.app();
    // Stands for an earlier offline start with session id 1234 that has not been reported yet. The
    // start below is offline too and must not overwrite it.
    sdk::Utils::SaveToFile(sdk::files::kOfflineFlag, "1234");
    auto& device = dynamic_cast<LocalDevice&>(IDevice::Current());
    device.connected = false;
    Play("remote open.internal_config.reachability_check_enabled true\nboot");
    // Read while the offline session is still running, because the restarts below begin new
    // sessions.
    const std::string second = std::to_string(sdk::VellumCore::Instance->realSessionId);

    device.connected = true;
    Play("tap Try Again\nwait 6\nrestart\nrestart");
    std::vector<std::string> reported;
    for (const auto& event : test::PostedEvents(Received(), "previous_offline_session")) {
        reported.push_back(event.parameters.stringVals.at(0).second);
    }
    // Both ids arrive once, the older one first.
    EXPECT_THAT(reported, ElementsAre("1234", second));
}

TEST_F(ComplianceTest, TheAdQuestionsComeOnlyAfterTheTermsOrVideoPrivacy) {
    // The sale of data question is required, but with the video privacy prompt switched off and no
    // terms asked for, nothing leads up to it and the level starts without it.
    Play(R"(remote open.compliance.ccpa.required true
            remote open.compliance.vppa.required true
            remote show_vppa false
            boot)");
    EXPECT_TRUE(IsInLevel());
    EXPECT_FALSE(ShowsText("sold or shared"));

    // Accepting video privacy now brings up the ad question. Going back to the game leaves it
    // unanswered, so no status may be posted.
    Play(R"(remote show_vppa true
            restart
            tap Accept
            tap Back to game
            wait 3)");
    EXPECT_TRUE(IsInLevel());
    EXPECT_THAT(Answers("/v3/ccpa/status"), IsEmpty());
}

TEST_F(ComplianceTest, TheConsentPlatformAsksAEuropeanPlayerOnce) {
    Play("remote open.user_country de\nboot\nwait 5");
    EXPECT_FALSE(IsInLevel());
    // The restart has to reach the level without another prompt, which shows that the refusal was
    // remembered.
    Play("tap Deny all\nwait 1\nrestart");
    EXPECT_TRUE(IsInLevel());
    // The latest open request is the one made after the restart, so it carries the saved choice.
    EXPECT_EQ(test::PostedTo<sdk::OpenData>(Received(), "/v3/open").back().tc_string, "denied");
}

TEST_F(ComplianceTest, ThePrivacyViewChangesAChoiceAndComesBack) {
    // The view is opened from a running game. Declining returns to the list, where the data
    // request can still be tapped, and closing removes the whole view.
    session.Boot();
    sdk::Vellum::ShowSettingsView();
    Play(R"(until Sharing my data
            tap Sharing my data
            tap Decline
            tap Request my data
            until PIN:
            tap OK
            tap Close)");
    EXPECT_THAT(Answers("/v3/ccpa/status"), ElementsAre(false));
    EXPECT_FALSE(ShowsText("Sharing my data"));
}

TEST_F(ComplianceTest, AWebPageReplacesTheOpenOneAndHidesItsQuery) {
    session.Boot();
    std::string closed;
    sdk::VellumWebView::Open("https://example.com/first", [&] { closed += "first "; });
    Play("until /first");
    // Opening a second page closes the first, whose callback must still run; the final string
    // shows that each callback ran once and in this order.
    sdk::VellumWebView::Open("https://example.com/report?token=abc", [&] { closed += "report"; });
    Play("until /report");
    // The query may hold a token, so it must not appear in any text on screen.
    EXPECT_FALSE(ShowsText("abc"));
    Play("tap Close");
    EXPECT_EQ(closed, "first report");
}

TEST(VersionTest, ComparesPieceByPiece) {
    // Pieces compare as numbers: 9 is less than 10, although as text "1.9.5" would sort after
    // "1.10".
    EXPECT_LT(sdk::CompareVersions("1.9.5", "1.10"), 0);
    EXPECT_GT(sdk::CompareVersions("2.0.1_internal", "2.0"), 0);
    // A piece that is not a number and trailing zero pieces make no difference to the result.
    EXPECT_EQ(sdk::CompareVersions("1.2.0", "1.2.x.0"), 0);
    EXPECT_EQ(sdk::CompareVersions("", "4"), 0);
}

}  // namespace
}  // namespace sudsway::app
