/*
 * Builds the start-up logo screen from files in a temporary folder and checks which branding
 * appears. The settings file decides between the publisher's branding and the studio's own, and
 * the presence of the logo file decides whether the canvas is shown.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/storage/files.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "sdk/boot/vellum_studio_logo_helper.h"
#include "support/test_app.h"

namespace sudsway::sdk {
namespace {

TEST(StudioLogoTest, TheSettingsChooseTheBrandingWithOrWithoutALogo) {
    constexpr char kOwnBrand[] = R"({"isTamberLogoEnabled": false, "backgroundColor": {"r": 1, "g": 1, "b": 1}})";
    // Empty, broken and incomplete settings all fall back on the publisher's branding. Only a full
    // file that turns it off has an effect.
    const struct {
        const char* settings;
        bool hasLogo, showsPublisher;
    } cases[] = {{"", true, true},
                 {"{garbage", true, true},
                 {R"({"backgroundColor": {"r": 1}})", true, true},
                 {kOwnBrand, true, false},
                 {kOwnBrand, false, false}};

    for (const auto& [settings, hasLogo, showsPublisher] : cases) {
        SCOPED_TRACE(settings);
        const test::TempDir folder;
        WriteFileAtomically(folder.path() / "VellumResources/LogoEditorSettings.json", settings);
        if (hasLogo) WriteFileAtomically(folder.path() / "VellumResources/StudioLogo.svg", "<svg/>");

        test::TestApp run;
        run.Spawn().Add<Camera>();
        Ref<VellumStudioLogoHelper> helper;
        // The helper's fields are filled inside the callback, and the results are read without
        // another frame. The copy gives the lambda an ordinary variable, since not all compilers
        // let it capture a structured binding directly.
        run.Spawn([&, showsPublisher = showsPublisher](Node& node) {
            helper = node.Add<VellumStudioLogoHelper>();
            helper->resources = folder.path();
            helper->canvas = AddRect(node, "Canvas").Add<Canvas>();
            helper->logoImage = AddRect(helper->canvas->node(), "Logo", Placement::At({7, 20}, {})).Add<Image>();
            // Starts in the opposite state, so the check cannot pass unless the helper really
            // switches it.
            helper->tamberLogo = {node.AddChild("Publisher").SetActive(!showsPublisher)};
        });

        EXPECT_EQ(helper->canvas->node().activeSelf(), hasLogo);
        EXPECT_EQ(helper->tamberLogo[0]->activeSelf(), showsPublisher);
        // The logo starts at (7, 20). Its x must be left alone, while y becomes -60 to make room
        // for the publisher or 0 without it.
        EXPECT_EQ(helper->logoImage->rect().anchoredPosition(), Vec2(7, showsPublisher ? -60 : 0));
        EXPECT_EQ(Environment::Current().skyColor,
                  showsPublisher ? VellumBrandingDefaults::TamberBackgroundColor : kWhite);
    }
}

}  // namespace
}  // namespace sudsway::sdk
