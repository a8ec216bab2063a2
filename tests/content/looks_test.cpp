#include <algorithm>

#include <gtest/gtest.h>

#include "content/models/dirt_looks.h"
#include "content/models/floor_looks.h"
#include "support/test_app.h"

namespace sudsway::content {
namespace {

bool SamePixels(const TexturePtr& a, const TexturePtr& b) {
    return std::ranges::equal(a->pixels(), b->pixels());
}

// A kept look is handed out again only for its own number: loading another level in between must neither show the
// old look nor change the one that comes back.
TEST(Looks, TheKeptLookIsOnlyEverTheOneAskedFor) {
    const test::TestApp game;
    for (const auto look : {DirtLook, FloorLook}) {
        const Material first = look(3);
        EXPECT_EQ(look(3).texture, first.texture);
        const Material other = look(4);
        EXPECT_FALSE(SamePixels(other.texture, first.texture));
        const Material again = look(3);
        EXPECT_TRUE(SamePixels(again.texture, first.texture));
        EXPECT_EQ(again.order, first.order);
        EXPECT_EQ(again.textureScale, first.textureScale);
    }
}

}  // namespace
}  // namespace sudsway::content
