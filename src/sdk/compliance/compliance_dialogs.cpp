/*
 * Builds the content of the compliance dialogs as data for ShowPopup to display. Texts are chosen
 * in steps: first the dialog's own response, then the general configuration or settings where
 * there are any, then built-in words. Buttons made with ActionButton carry a consent_action
 * string, which VellumCore::UserConsentAction turns into a call. Question supplies the shared part
 * of the four consent dialogs, and the functions that call it add or replace buttons.
 */
#include "sdk/compliance/compliance_dialogs.h"

#include "platform/text/strings.h"
#include "sdk/publisher_settings.h"
#include "sdk/remote_config.h"
#include "sdk/vellum_core.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

using Role = DialogButton::Role;

// A key missing from the JSON leaves its field empty, and ForceUpdateDialog then puts its own
// words there.
struct ForceUpdateConfig {
    std::string content;
    std::string buttonText;
    std::string helpshiftText;

    void Fields(FieldVisitor& v) {
        v("content", content);
        v("buttonText", buttonText);
        v("helpshiftText", helpshiftText);
    }
};

// An absent setting and a malformed one both give empty fields, but only the malformed one is
// logged.
ForceUpdateConfig ReadForceUpdateConfig() {
    const std::string_view text = RemoteConfig::GetInstance().Get("force_update_config");
    if (text.empty()) return {};
    std::string error;
    const auto config = FromJsonText<ForceUpdateConfig>(text, &error);
    if (!config) VellumLog::LogError("COMPLIANCE", "Error parsing force_update_config: " + error);
    return config.value_or(ForceUpdateConfig());
}

/// The publisher's words, with its links where it gave any.
DialogContent Question(const ComplianceBaseResponse& texts, std::string_view title, std::string_view content) {
    const InternalConfig& config = VellumCore::Instance->openResponse.internal_config;
    // PolicyLinks returns the terms first and the privacy policy second; the indexes below rely on
    // that order.
    const std::vector<DialogButton> links = PolicyLinks(texts, config);
    DialogContent dialog{TextOr(texts.title, title), TextOr(texts.content, content)};
    // Placeholders are filled after the text has been chosen, so they work in the publisher's
    // words and in the built-in ones. With the label "Terms", "Read our {{terms}}" becomes "Read
    // our Terms".
    dialog.content = ReplaceAll(dialog.content, "{{name}}", PublisherSettings::Current().gameName);
    dialog.content = ReplaceAll(dialog.content, "{{terms}}", links[0].label);
    dialog.content = ReplaceAll(dialog.content, "{{privacy}}", links[1].label);
    // The test is on the response's own address. A link that PolicyLinks took from the
    // configuration or settings gives its label to the text but adds no button here.
    if (!texts.terms_of_service_url.empty()) dialog.buttons.push_back(links[0]);
    if (!texts.privacy_policy_url.empty()) dialog.buttons.push_back(links[1]);
    return dialog;
}

// Adds the choice after the links that Question may have placed. The action strings come from the
// caller, so the same layout serves both kinds of consent.
DialogContent WithChoice(DialogContent dialog, const ComplianceCcpaResponse& texts, const char* agree,
                         const char* decline) {
    dialog.buttons.push_back(ActionButton(TextOr(texts.agree_text_action_button, "Agree"), agree));
    dialog.buttons.push_back(
        ActionButton(TextOr(texts.decline_text_action_button, "Decline"), decline, Role::Secondary));
    // Has no consent action, so going back to the game sends neither agreement nor refusal.
    dialog.buttons.push_back({TextOr(texts.back_to_game_text_action_button, "Back to game"), Role::Link});
    return dialog;
}

}  // namespace

// The result has two entries in a fixed order, even when an address is empty. An address is looked
// for in the response, then in config, then in the publisher settings; a label comes from the
// first two.
std::vector<DialogButton> PolicyLinks(const ComplianceBaseResponse& texts, const InternalConfig& config) {
    const PublisherSettings& settings = PublisherSettings::Current();
    return {
        PageButton(TextOr(texts.terms_of_service_text, config.terms_of_service_text),
                   TextOr(texts.terms_of_service_url, TextOr(config.terms_of_service_url, settings.termsOfServiceUrl))),
        PageButton(TextOr(texts.privacy_policy_text, config.privacy_policy_text),
                   TextOr(texts.privacy_policy_url, TextOr(config.privacy_policy_url, settings.privacyPolicyUrl)))};
}

DialogContent TosDialog(const ComplianceTosResponse& tos, const InternalConfig& config) {
    // The same text labels the button and fills {{button}} in the prompt, so the sentence names
    // what the player sees: with "OK", "Tap {{button}}" becomes "Tap OK".
    const std::string accept = TextOr(tos.consent_text_action_button, config.consent_text_action_button);
    const std::string prompt = ReplaceAll(config.consent_text_action_body, "{{button}}", accept);
    DialogContent dialog = Question(tos, "Welcome", config.consent_text_body + "\n" + prompt);
    // Replaces the links that Question chose, so the terms dialog has both, wherever their
    // addresses came from. This must come before the accept button is added, or that button would
    // be lost.
    dialog.buttons = PolicyLinks(tos, config);
    dialog.buttons.push_back(ActionButton(accept, consent_action::kTosAccept));
    return dialog;
}

DialogContent VppaDialog(const ComplianceTosResponse& vppa) {
    DialogContent dialog =
        Question(vppa, "Video privacy", "The game may tell its advertising partners which videos you watch in it.");
    dialog.buttons.push_back(
        ActionButton(TextOr(vppa.consent_text_action_button, "Accept"), consent_action::kVppaAccept));
    return dialog;
}

DialogContent CcpaDialog(const ComplianceCcpaResponse& ccpa) {
    return WithChoice(Question(ccpa, "Your data", "May your personal information be sold or shared with advertisers?"),
                      ccpa, consent_action::kCcpaAgree, consent_action::kCcpaDecline);
}

DialogContent GdprDialog(const ComplianceCcpaResponse& gdpr) {
    return WithChoice(Question(gdpr, "Ad consent", "May your data be used to show you ads that suit you?"), gdpr,
                      consent_action::kGdprAgree, consent_action::kGdprDecline);
}

// The one button sends kCancelDeletion, which leads to StartUp::StartOver and its request for a
// new user.
DialogContent BlockedDialog(const ComplianceBlockedResponse& blocked) {
    // The start-up has ended, so the dialog stays.
    DialogButton button = ActionButton(TextOr(blocked.button_text, "Start over"), consent_action::kCancelDeletion);
    button.closes = false;
    return {TextOr(blocked.title, "Account blocked"),
            TextOr(blocked.content, "This account cannot be used to play."),
            blocked.warning_text,
            {std::move(button)}};
}

DialogContent ForceUpdateDialog(bool offersSupport) {
    const std::string& store = PublisherSettings::Current().storeUrl;
    DialogContent dialog{.title = "Update needed"};
    // The older popup gets fixed words and a single button; neither force_update_config nor
    // offersSupport has an effect on it.
    if (!PopupUIConfig::UseNewPopupSystem(PopupType::ForceUpdate)) {
        dialog.content = "Please update your application";
        dialog.buttons = {PageButton("Update", store, Role::Primary)};
        return dialog;
    }

    const ForceUpdateConfig config = ReadForceUpdateConfig();
    dialog.content = TextOr(config.content,
                            "A new version is available for a better gameplay experience.\n"
                            "Please update the game to continue playing.");
    dialog.buttons = {PageButton(TextOr(config.buttonText, "Update"), store, Role::Primary)};
    if (offersSupport) {
        // The adapter is looked up when the button is pressed, not when the dialog is built, and
        // without one the press does nothing.
        const auto contact = [] {
            if (const auto& support = VellumCore::Instance->adapters.supportChat) support->ShowConversation();
        };
        dialog.buttons.push_back({TextOr(config.helpshiftText, "Contact Support"), Role::Secondary, contact, false});
    }
    return dialog;
}

}  // namespace sudsway::sdk
