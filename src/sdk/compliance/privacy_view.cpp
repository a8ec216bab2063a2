/*
 * Fetches the publisher's settings and the player's PIN in two sequences, and shows each result in
 * a pop-up. FetchSettings shows a loading view first, then shows the same kind of pop-up again
 * with policy links, the choices from the reply and a Close button. Its handle is kept so that
 * Close or a second Open can stop it, while FetchPin runs without one. Both use
 * VellumCore::Instance, which must exist before either starts.
 */
#include "sdk/compliance/privacy_view.h"

#include "sdk/compliance/compliance_dialogs.h"
#include "sdk/transport/transport.h"
#include "sdk/vellum_core.h"

namespace sudsway::sdk {
namespace {

using Role = DialogButton::Role;

constexpr double kFetchTimeoutSeconds = 10;

// Gives nothing for an action it does not know, and the view then leaves that choice out. The
// consent dialogs are built when the button is pressed, so they show the open response as it
// stands at that time.
std::optional<DialogButton> ButtonFor(const SettingsAction& choice) {
    DialogButton button{choice.title, Role::Secondary, {}, false};
    if (choice.action == "URL") {
        button = PageButton(choice.title, choice.payload);
    } else if (choice.action == "CCPA") {
        button.onPress = [] {
            ShowPopup(PopupType::Ccpa, CcpaDialog(VellumCore::Instance->openResponse.compliance.ccpa));
        };
    } else if (choice.action == "GDPR_AD_CONSENT") {
        button.onPress = [] {
            ShowPopup(PopupType::Gdpr, GdprDialog(VellumCore::Instance->openResponse.compliance.gdpr_ad_consent));
        };
    } else if (choice.action == "DATA_REQUEST") {
        button.onPress = [] { VellumCore::Instance->UserConsentAction(consent_action::kDataRequest); };
    } else {
        return std::nullopt;
    }
    return button;
}

}  // namespace

PrivacyView& PrivacyView::GetInstance() {
    static const PerRun<PrivacyView> instance;
    return *instance;
}

void PrivacyView::Open() {
    // Without this, an earlier fetch could still finish and show its reply over the new view.
    settingsFetch_.Stop();
    settingsFetch_ = StartSequence(*this, FetchSettings());
}

Sequence PrivacyView::FetchSettings() {
    VellumCore& core = *VellumCore::Instance;
    // Closing stops the fetch, so that a late reply does not bring the view back.
    const DialogButton close{"Close", Role::Primary, [] { GetInstance().settingsFetch_.Stop(); }};
    DialogContent view{.title = "Privacy", .buttons = {close}, .isLoading = true};
    ShowPopup(PopupType::Settings, view);

    const std::string body = core.Fill(BaseData());
    const Task<HttpResponse> exchange = PostDirect(core, "/v3/settings", body, kFetchTimeoutSeconds);
    const HttpResponse response = co_await exchange;

    const auto reply = GenericResponse<SettingsResponse>::From(response);
    view.isLoading = false;
    view.content = "Read how your data is used, and change your choices at any time.";
    view.buttons = PolicyLinks({}, core.openResponse.internal_config);
    // A failed reply still leaves a view to read: the policy links are already in place, and Close
    // follows in either case.
    if (reply.isOk()) {
        for (const SettingsAction& choice : reply.data->actions) {
            if (const auto button = ButtonFor(choice)) view.buttons.push_back(*button);
        }
    } else {
        view.warning = "Your choices could not be loaded. Please try again later.";
    }
    view.buttons.push_back(close);
    ShowPopup(PopupType::Settings, view);
}

void PrivacyView::RequestPersonalData() {
    StartSequence(*this, FetchPin());
}

Sequence PrivacyView::FetchPin() {
    VellumCore& core = *VellumCore::Instance;
    ShowPopup(PopupType::Loading, {.title = "One moment", .isLoading = true});
    const std::string body = core.Fill(BaseData());
    const Task<HttpResponse> exchange = PostDirect(core, "/v3/pin", body, kFetchTimeoutSeconds);
    const HttpResponse response = co_await exchange;
    // Closed before the reply is looked at, so the loading pop-up goes away on success and failure
    // alike.
    ClosePopup(PopupType::Loading);

    const auto reply = GenericResponse<PinResponse>::From(response);
    // A reply without a PIN counts as a failure, as there would be no code to show.
    if (reply.isOk() && !reply.data->pin.empty()) {
        // The PIN is part of the answer, not a warning.
        ShowPopup(PopupType::Pin, {"Your data", reply.data->content + "\n\nPIN: " + reply.data->pin, "", {{"OK"}}});
    } else {
        ShowPopup(PopupType::Error, {"Sorry", "The request could not be made. Please try again later.", "", {{"OK"}}});
    }
}

}  // namespace sudsway::sdk
