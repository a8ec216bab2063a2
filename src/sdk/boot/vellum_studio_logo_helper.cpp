/*
 * Dresses the splash when the component is enabled: it loads the studio's picture and a settings
 * file from the resources folder, then sets the background, the logo's height and the publisher's
 * nodes. OnEnable first checks canvas and logoImage, which the later steps use without checking
 * again. A missing picture hides the canvas, but the branding is still applied.
 */
#include "sdk/boot/vellum_studio_logo_helper.h"

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/scene/node.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "sdk/vellum_log.h"

namespace sudsway::sdk {
namespace {

constexpr std::string_view LogTag = "VellumStudioLogoHelper";
constexpr std::string_view LogoEditorSettingsResourcePath = "VellumResources/LogoEditorSettings.json";
constexpr std::string_view kStudioLogoResourcePath = "VellumResources/StudioLogo.svg";
constexpr float AnchoredYTamberLogo = -60;
constexpr float AnchoredYCustomLogo = 0;
constexpr float kCanvasScale = 0.1f;

// Gives Color the Fields method that the JSON visitor needs, without adding data, so it converts
// back to a plain Color by assignment.
struct ColorRecord : Color {
    void Fields(FieldVisitor& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

// Sky and horizon get the same colour, which makes the background even. A camera without an
// Environment is given one first.
void ClearTo(Camera& camera, Color color) {
    Environment* air = camera.node().Get<Environment>();
    if (!air) air = &camera.node().Add<Environment>();
    air->skyColor = color;
    air->horizonColor = color;
}

}  // namespace

void LogoEditorSettingsModel::Fields(FieldVisitor& v) {
    v("isTamberLogoEnabled", isTamberLogoEnabled);
    ColorRecord color{backgroundColor};
    v("backgroundColor", color);
    // The same method serves reading and writing, so the temporary is copied back only when the
    // visitor is reading.
    if (v.isReading()) backgroundColor = color;
}

void VellumStudioLogoHelper::OnEnable() {
    if (!canvas || !logoImage) {
        VellumLog::LogError(LogTag, "Canvas or logoImage reference is missing.");
        return;
    }
    ShowStudioLogo();
    ApplyBranding(ReadSettings());
}

void VellumStudioLogoHelper::ShowStudioLogo() {
    const std::optional<std::string> picture = ReadFile(resources / kStudioLogoResourcePath);
    if (!picture) {
        VellumLog::Log(LogTag, "StudioLogo not found at Resources/VellumResources/StudioLogo — hiding canvas.");
        canvas->node().SetActive(false);
        return;
    }

    logoImage->sprite = Sprite::Svg(*picture);
    canvas->mode = Canvas::Mode::World;
    if (auto* rect = canvas->node().Get<RectTransform>()) rect->Place(Placement::At({}, {1, 1}));
    canvas->node().SetActive(true).SetLocalScale(kCanvasScale).SetPosition({});
    VellumLog::Log(LogTag, "StudioLogo loaded. Applying branding from LogoEditorSettings.");
}

// A missing, blank or malformed file gives the default model, which shows the publisher's logo.
// Only the malformed one is logged as an error.
LogoEditorSettingsModel VellumStudioLogoHelper::ReadSettings() const {
    const std::string text = ReadFile(resources / LogoEditorSettingsResourcePath).value_or("");
    if (IsBlank(text)) {
        VellumLog::Log(LogTag, "LogoEditorSettings TextAsset missing or empty. Using defaults.");
        return {};
    }
    std::string error;
    const auto settings = FromJsonText<LogoEditorSettingsModel>(text, &error);
    if (!settings) VellumLog::LogError(LogTag, "Failed to parse LogoEditorSettings: " + error);
    return settings.value_or(LogoEditorSettingsModel());
}

void VellumStudioLogoHelper::ApplyBranding(const LogoEditorSettingsModel& settings) {
    const bool withPublisher = settings.isTamberLogoEnabled;
    // Without a main camera just the background is skipped; the logo and the publisher's nodes are
    // still set.
    if (Camera* camera = Camera::Main()) {
        ClearTo(*camera, withPublisher ? VellumBrandingDefaults::TamberBackgroundColor : settings.backgroundColor);
    } else {
        VellumLog::Log(LogTag, "Camera.main is null.");
    }

    RectTransform& logo = logoImage->rect();
    // Only the height changes: a logo at x = 12 goes to (12, -60) with the publisher's logo and to
    // (12, 0) without it.
    logo.SetAnchoredPosition({logo.anchoredPosition().x, withPublisher ? AnchoredYTamberLogo : AnchoredYCustomLogo});

    if (tamberLogo.empty()) VellumLog::Log(LogTag, "tamberLogo list is empty.");
    for (const Ref<Node>& part : tamberLogo) {
        // Empty entries in the list are passed over.
        if (part) part->SetActive(withPublisher);
    }
}

}  // namespace sudsway::sdk
