#pragma once

#include <filesystem>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/storage/assets.h"
#include "platform/text/json_record.h"

namespace sudsway::sdk {

struct VellumBrandingDefaults {
    static constexpr bool TamberLogoEnabledByDefault = true;
    static constexpr Color TamberBackgroundColor = Color::Hex(0x301867);
};

/// How the studio wants its splash.
struct LogoEditorSettingsModel {
    bool isTamberLogoEnabled = VellumBrandingDefaults::TamberLogoEnabledByDefault;
    /// Applies only without the publisher's logo.
    Color backgroundColor = VellumBrandingDefaults::TamberBackgroundColor;

    void Fields(FieldVisitor& v);
};

/// Sets up the splash: the studio's logo, the publisher's above it when the settings say so, and the colour behind.
class VellumStudioLogoHelper final : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Image> logoImage;
    /// The nodes that make up the publisher's logo.
    std::vector<Ref<Node>> tamberLogo;
    /// The folder that holds "VellumResources".
    std::filesystem::path resources = AssetPath("");

private:
    void OnEnable() override;

    void ShowStudioLogo();
    LogoEditorSettingsModel ReadSettings() const;
    void ApplyBranding(const LogoEditorSettingsModel& settings);
};

}  // namespace sudsway::sdk
