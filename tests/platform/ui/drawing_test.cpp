/*
 * Checks what canvases submit for drawing, and the atlas and text measures behind it. Recording
 * stands in for the draw list: building one submits the canvas at once, and the test then reads
 * the batches, painted area, bounds and texture that came. A change to the UI shows only in a
 * Recording made after it, so most canvas checks build a new one. The atlas and tag tests need no
 * canvas.
 */
#include "platform/ui/atlas.h"
#include "platform/ui/ui_fixture.h"

namespace sudsway::platform {
namespace {

/// Notes what a canvas submits.
class Recording final : public DrawList {
public:
    // Submits from the constructor, when every member already has its initial value, so that a
    // temporary can be read in the same expression.
    explicit Recording(const Node& canvas, bool inView = true) : inView_(inView) {
        canvas.Require<Canvas>().Submit(*this);
    }

    const View& view() const override { return view_; }
    bool IsVisible(const Bounds&) const override { return inView_; }
    void AddMesh(const MeshPtr&, const Material&, const Mat4&, bool) override {}
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Material& material, Vec3, bool) override {
        // World triangles are counted just like overlay ones, so a test reads the same fields for
        // both kinds of canvas.
        AddOverlay(vertices, indices, material.texture, material.blend, {});
    }
    void AddOverlay(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const TexturePtr& used,
                    Blend, const std::optional<Rect>&) override {
        ++batches;
        texture = used;
        // Takes for granted that a batch has a vertex, as front() of an empty span is undefined.
        firstColors.push_back(vertices.front().color);
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position;
            // Half the cross product is the area of a triangle. Areas are summed, so what is
            // painted twice counts twice, which is how overdraw shows.
            area += glm::length(glm::cross(b - a, vertices[indices[i + 2]].position - a)) / 2;
        }
        for (const Vertex& vertex : vertices) {
            box = {glm::min(box.min, Vec2(vertex.position)), glm::max(box.max, Vec2(vertex.position))};
        }
    }

    int batches = 0;
    /// Of each batch, in the order they came.
    std::vector<Color32> firstColors;
    float area = 0;
    // Inside out at first, so that the first vertex sets both corners. It stays so when nothing is
    // drawn.
    Rect box{Vec2{1e9f}, Vec2{-1e9f}};
    TexturePtr texture;

private:
    View view_{{}, kRight, kUp, kForward};
    bool inView_;
};

using UiDrawing = test::UiFixture;
const char* const kDisc = R"(<svg width="100" height="100"><circle cx="50" cy="50" r="48" fill="#f00"/></svg>)";

TEST_F(UiDrawing, FillsMasksAndCoversDecideWhatIsPainted) {
    Node& holder = AddRect(canvas, "holder", Placement::At({}, {100, 300}));
    auto& image = AddRect(holder, "image", Placement::At({}, {400, 100})).Add<Image>();
    image.fillAmount = 0.25f;
    // The image spans x 340 to 740 and y 910 to 1010, and a quarter of its width ends at 340 +
    // 100.
    EXPECT_THAT(Recording(canvas).box.max, test::IsAt(440, 1010));
    image.fill = Image::Fill::Clockwise;
    // A quarter turn clockwise from the top leaves the upper right quarter, which starts at the
    // centre of the image and is 200 by 50.
    EXPECT_THAT(Recording(canvas).box.min, test::IsAt(540, 960));
    EXPECT_NEAR(Recording(canvas).area, 200 * 50, 1);

    image.fillAmount = 1;
    holder.Add<RectMask>();
    // The mask of the holder is 100 wide and higher than the image, so 100 by 100 is left of it.
    EXPECT_NEAR(Recording(canvas).area, 100 * 100, 1);

    image.coveredBy = AddRect(holder, "cover", Placement::At({}, {50, 50})).Add<Image>();
    // An opaque cover spares the image the 50 by 50 beneath it, and painting the cover adds the
    // same again: 10000 - 2500 + 2500.
    EXPECT_NEAR(Recording(canvas).area, 100 * 100, 1);
    image.coveredBy->color.a = 0.5f;
    // What lies under a translucent cover shows through, so the image is painted whole and the
    // cover comes on top.
    EXPECT_NEAR(Recording(canvas).area, 100 * 100 + 50 * 50, 1);
}

TEST_F(UiDrawing, OverlaysOfOneOrderDrawInTreeOrderEveryFrame) {
    const auto addPanel = [&](Node& parent, Color color, bool nested) -> Node& {
        // Only a nested panel uses the parent. The others are root canvases, but all have order 3,
        // so the order alone cannot sort them.
        Node& panel = nested ? AddRect(parent, "panel", Placement::Fill()) : AddCanvas(3);
        if (nested) panel.Add<Canvas>(Canvas::Mode::Overlay, 3);
        panel.Add<Image>(Sprite{}, color);
        return panel;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    Node& first = addPanel(canvas, red, false);
    Node& second = addPanel(canvas, green, false);
    addPanel(AddRect(second, "holder", Placement::Fill()), kWhite, true);
    // Added last though it belongs to the first canvas, so that drawing in order of creation would
    // put blue after white and fail.
    addPanel(first, blue, true);
    const std::vector<Color32> inTreeOrder{Color32::From(red), Color32::From(blue), Color32::From(green),
                                           Color32::From(kWhite)};
    EXPECT_EQ(Recording(first).firstColors, inTreeOrder);
    // Only the first of them draws them all, and the buffers kept from the last frame add nothing.
    EXPECT_EQ(Recording(second).batches, 0);
    EXPECT_EQ(Recording(first).firstColors, inTreeOrder);
}

TEST_F(UiDrawing, ANearlyEmptySlicedBarKeepsBothRoundEnds) {
    Node& bar = AddRect(canvas, "bar", Placement::At({}, {400, 49}));
    bar.Add<Image>(Sprite::Svg(kDisc).Sliced(Vec4{49})).fillAmount = 0.01f;
    // A hundredth of 400 is 4, less than the ends need. The borders, 49 + 49 = 98, are halved to
    // fit a height of 49, so the two ends together are 49 wide.
    EXPECT_THAT(Recording(canvas).box.size(), test::IsAt(49, 49));
}

TEST_F(UiDrawing, TextAndSpritesShareABatchAndAPulseRasterisesNothing) {
    Node& node = AddRect(canvas, "badge", Placement::At({}, {200, 200}));
    node.Add<Image>(Sprite::Svg(kDisc));
    node.Add<Text>("Go ★").outlineColor = kBlack;
    // Drawn before anything is checked, so that the shapes and glyphs are already in the atlas.
    const Recording rasterizing(canvas), first(canvas);
    EXPECT_EQ(Recording(canvas).batches, 1);

    // Discards the edits made by the first drawing, so that the loop sees only what a change of
    // scale adds.
    first.texture->TakeEdits();
    for (const float scale : {0.8f, 0.93f, 1.2f}) {
        node.SetLocalScale(scale);
        EXPECT_TRUE(Recording(canvas).texture->TakeEdits().empty());
    }
}

TEST_F(UiDrawing, AMissingIconIsLoggedOnceAndAWorldCanvasOutOfViewIsCulled) {
    canvas.Add<Image>(Sprite::Icon("no_such_icon"));
    // Submitted twice, to show that the second try does not log again.
    EXPECT_EQ(Recording(canvas).batches + Recording(canvas).batches, 0);
    EXPECT_EQ(host.log.Count("no_such_icon"), 1);

    Node& sign = host.Spawn([](Node& node) { node.Add<Canvas>(Canvas::Mode::World); });
    sign.Add<Text>("+5");
    EXPECT_EQ(Recording(sign).texture->filter, Texture::Filter::Mipmapped);
    EXPECT_EQ(Recording(sign, false).batches, 0);
}

TEST(UiAtlas, KeepsWhatIsInUseOnItsNewestPageAndDropsTheRest) {
    // With 1 texel of padding, a page of 64 holds four pictures of 30, two by two, so 40 of them
    // overflow it many times.
    Atlas atlas(64, 64, 1, Texture::Filter::Linear);
    int rasterized = 0;
    const auto get = [&](std::uint8_t id) {
        return atlas.Get({Atlas::Key::Kind::Sprite, id}, [&] {
            ++rasterized;
            return Bitmap{30, 30, std::vector(30 * 30, Color32{id})};
        });
    };
    for (std::uint8_t id = 0; id < 40; ++id) {
        const Picture newest = get(id), kept = get(0);
        EXPECT_EQ(kept.texture, newest.texture);
        // Scaling the uv by the page size gives the texel. Its colour is the id, so this shows
        // that the picture moved with its pixels intact.
        EXPECT_EQ(kept.texture->At(kept.uv.min.x * 64, kept.uv.min.y * 64), Color32{0});
    }
    get(1);
    // One for each of the 40 ids and one more for id 1, which had been dropped. Id 0, asked for
    // every time, was never drawn again.
    EXPECT_EQ(rasterized, 41);
    EXPECT_EQ(atlas.pageCount(), 3);
}

TEST(UiAtlas, ASpriteHasNoDarkTexelsToFringeIt) {
    Atlas atlas(256, 256, 8, Texture::Filter::Mipmapped);
    const Picture disc = Sprite::Svg(kDisc).Rasterized(atlas, 1);
    // Covers the transparent texels too, as filtering and smaller mip levels blend them into the
    // edge of the disc.
    EXPECT_TRUE(std::ranges::none_of(disc.texture->pixels(), [](Color32 texel) { return texel.r < 128; }));
}

TEST(UiText, OnlyWellFormedColourTagsAreTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#FF0000>b<color=#00FF0080>c</color></color>d", "abcd"},
        {"1 < 2 <color=#FF00>x", "1 < 2 <color=#FF00>x"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"cut \xE2\x82", "cut \uFFFD"},
    };
    // Four hex digits or a missing bracket leave the text as typed, and a character cut off in the
    // middle becomes one replacement mark.
    for (const auto& [rich, plain] : cases) EXPECT_EQ(Text(rich).plainText(), plain);

    Text typed("<color=#FF0000>x");
    typed.richText = false;
    EXPECT_EQ(typed.plainText(), typed.text);
}

TEST_F(UiDrawing, TextKernsWrapsAndShrinks) {
    const auto width = [](const char* text) { return Text(text, 100).preferredSize().x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);

    auto& text = AddRect(canvas, "text", Placement::At({}, {width("Clean the") + 5, 110})).Add<Text>("", 100);
    text.text = "Clean the whole street";
    // Too long for one line, the text must shrink to the rect, which is 5 wider than its first two
    // words.
    EXPECT_LE(Recording(canvas).box.size().x, width("Clean the") + 10);

    text.wrap = true;
    // Measured at full size, so the height of the wrapped lines is far more than the 110 of the
    // rect. The drawing below must shrink to fit it.
    EXPECT_THAT(text.preferredSize(), test::IsAt(width("Clean the"), 340));
    EXPECT_LE(Recording(canvas).box.size().y, 115);
}

}  // namespace
}  // namespace sudsway::platform
