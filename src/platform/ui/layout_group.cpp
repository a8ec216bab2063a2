/*
 * Places child rectangles in rows and columns once a frame. Enabling a group enters it in a shared
 * list sorted by depth; in the layout phase the system drops groups that are gone or disabled and
 * rebuilds the rest. A rebuild measures the cells, optionally resizes its own rectangle, then
 * writes the children's local positions, in that order, because each step uses the result of the
 * one before.
 */
#include "platform/ui/layout_group.h"

#include <numeric>

#include "platform/scene/system.h"

namespace sudsway::platform {
namespace {

/// Rebuilds the enabled groups, the innermost first because an outer one needs their sizes.
class LayoutSystem final : public System {
public:
    void Add(LayoutGroup& group) {
        int depth = 0;
        for (const Node* node = &group.node(); node; node = node->parent()) ++depth;
        // A group that is enabled again may still be listed, so its old entry goes first.
        std::erase_if(groups_, [&](const Entry& entry) { return entry.group == &group; });
        // Inserts before the first shallower entry: 3 added to depths 5, 3, 1 goes just before the
        // 1.
        groups_.insert(std::ranges::upper_bound(groups_, depth, std::greater{}, &Entry::depth), {group, depth});
    }

    void Run(Phase phase) override {
        if (phase != Phase::Layout) return;
        std::erase_if(groups_, [](const Entry& entry) { return !entry.group || !entry.group->isActiveAndEnabled(); });
        for (const Entry& entry : groups_) entry.group->Rebuild();
    }

private:
    struct Entry {
        Ref<LayoutGroup> group;
        int depth;
    };

    std::vector<Entry> groups_;
};

void CollectItems(const Node& parent, std::vector<RectTransform*>& items) {
    items.clear();
    for (const Node* child : parent.children()) {
        if (!child->activeSelf() || child->isDoomed() || child->Get<IgnoreLayout>()) continue;
        if (auto* rect = child->Get<RectTransform>()) items.push_back(rect);
    }
}

float Span(const std::vector<float>& lengths, float gap) {
    // The empty case is split off because size() - 1 is unsigned and would wrap around.
    return lengths.empty() ? 0 : std::accumulate(lengths.begin(), lengths.end(), gap * (lengths.size() - 1));
}

}  // namespace

LayoutGroup::LayoutGroup(Flow direction, float gap) : flow(direction), spacing(gap) {}

void LayoutGroup::OnEnable() {
    System::Get<LayoutSystem>().Add(*this);
}

void LayoutGroup::Rebuild() {
    auto* own = node().Get<RectTransform>();
    // The lists are kept from frame to frame, so that a steady layout allocates nothing.
    std::vector<RectTransform*>& items = items_;
    CollectItems(node(), items);
    if (reverse) std::ranges::reverse(items);

    // A row and a column are grids too. Each column is as wide as its widest item, each row as high as its highest.
    const int count = static_cast<int>(items.size());
    // At least 1, since an empty row or a grid with no columns would otherwise divide by zero
    // below.
    const int across = std::max(flow == Flow::Row ? count : flow == Flow::Grid ? columns : 1, 1);
    std::vector<float>&widths = widths_, &heights = heights_;
    widths.assign(std::min(across, count), 0);
    // Rounds up, so a part-filled last row counts: 5 items, 2 across, make 3 rows.
    heights.assign((count + across - 1) / across, 0);
    for (int i = 0; i < count; ++i) {
        const Vec2 size = items[i]->rect().size();
        widths[i % across] = std::max(widths[i % across], size.x);
        heights[i / across] = std::max(heights[i / across], size.y);
    }
    const Vec2 block{Span(widths, spacing.x), Span(heights, spacing.y)};

    if (fitToContent && own) {
        const int axis = flow == Flow::Row ? 0 : 1;
        Vec2 size = own->sizeDelta();
        // The size delta comes on top of the span between the anchors, so it changes by the
        // shortfall: a block of 300 with padding 10 in a rectangle 250 wide adds 70.
        size[axis] += block[axis] + 2 * padding[axis] - own->rect().size()[axis];
        own->SetSizeDelta(size);
    }

    const Rect area = own ? own->rect() : Rect{};
    // Alignment shares out the free space. A width of 400 from -200, padding 10 and a block of 300
    // leave 80; at 0.5 the block starts at -150.
    const Vec2 corner = area.min + padding + (area.size() - 2.f * padding - block) * alignment;
    // Starts one gap above the block's top, which cancels the gap that the first row subtracts.
    // Rows then run downwards.
    Vec2 cellCorner{corner.x, corner.y + block.y + spacing.y};
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{widths[i % across], heights[i / across]};
        if (i % across == 0) cellCorner = {corner.x, cellCorner.y - spacing.y - cell.y};
        const Rect item = items[i]->rect();
        // A node's position is its pivot, hence the `item.min`: an item 60 wide with a central
        // pivot, centred in a cell of 100, sits 20 + 30 = 50 from the cell's left.
        const Vec2 position = cellCorner + (cell - item.size()) * alignment - item.min;
        Node& child = items[i]->node();
        if (position != Vec2(child.localPosition())) child.SetLocalPosition({position, child.localPosition().z});
        cellCorner.x += cell.x + spacing.x;
    }
}

}  // namespace sudsway::platform
