/*
 * Supplies the league's data and its looks. Leaderboard fills a single record per app run from the
 * data files and some fixed values, and returns that same record from then on. DivisionVisuals
 * draws an emblem for each metal as SVG text and tints the tiles to match, giving a new list on
 * each call. The two meet through the division type, which here is the position in the table of
 * metals.
 */
#include "content/data/divisions.h"

#include <fmt/format.h>

#include "content/data/data_file.h"
#include "content/screens/kit/skins.h"
#include "content/screens/kit/theme.h"

namespace sudsway::content {
namespace {

// Adds no members of its own, only a flat layout: the reward fields stand beside the division's in
// the file rather than in an object of their own.
struct DivisionEntry : events::DivisionData {
    void Fields(FieldVisitor& v) {
        DivisionData::Fields(v);
        rewards.Fields(v);
    }
};

// The colour is 0xRRGGBB, used both for the SVG fill and for the tiles.
struct Metal {
    std::uint32_t color;
    /// Behind the shield.
    std::string_view ornament;
};

constexpr std::string_view kWings = R"(<path d="M30 44L5 36Q4 74 34 84ZM98 44L123 36Q124 74 94 84Z" fill="#fff"/>)";
constexpr std::string_view kRibbons =
    R"(<path d="M40 84L20 112L38 112L46 123L60 100ZM88 84L108 112L90 112L82 123L68 100Z" fill="#FF5A5A"/>)";
constexpr std::string_view kCrown = R"(<path d="M38 34L34 7L52 17L64 4L76 17L94 7L90 34Z" fill="#FFC933"/>)";

/// From Bronze to Champion. Each division adds an ornament to those of the one below.
constexpr Metal kMetals[] = {
    {0xD98A4B, ""}, {0xB4C4DC, ""}, {0xFFC933, kRibbons}, {0xA06BFF, kWings}, {0xFF5A7A, kCrown}};

// The ornaments come first in the group, so the shield and the star are painted over them; they
// also inherit its outline. The colour is padded to six digits, as an SVG fill needs: 0x00FF00
// must become 00FF00 and not FF00.
Sprite Emblem(std::uint32_t color, std::string_view ornaments) {
    return Sprite::Svg(fmt::format(R"(<svg width="128" height="128" viewBox="0 0 128 128">
        <g stroke="#14305C" stroke-width="6" stroke-linejoin="round">{}
        <path d="M64 22L102 32V68Q100 98 64 114Q28 98 26 68V32Z" fill="#{:06X}"/>
        <path d="M64 28L31 36V68Q33 94 64 108Z" fill="#fff" stroke="none" opacity="0.28"/>
        <path d="M64 42L71 57L87 59L75 70L78 86L64 78L50 86L53 70L41 59L57 57Z" fill="#fff" stroke-width="4"/>
        </g></svg>)",
                                   ornaments, color));
}

}  // namespace

events::LeaderBoardData& Leaderboard() {
    static const PerRun<events::LeaderBoardData> data;
    // A filled list of divisions marks the record as loaded.
    if (!data->Divisions.empty()) return *data;
    const auto entries = ReadDataFile<std::vector<DivisionEntry>>("divisions.json");
    // Copies only the DivisionData part of each entry, which loses nothing.
    data->Divisions.assign(entries.begin(), entries.end());
    data->usernamesText = ReadDataText("opponent_names.txt");
    data->PopupTitle = "Clean League";
    data->PlayerBackgroundSprite = skin::Tile(Color::Hex(0x8CF09F));
    data->PopupShowAnimationDuration = data->PopupHideAnimationDuration = 0.2f;
    return *data;
}

events::DivisionVisualDatas DivisionVisuals() {
    events::DivisionVisualDatas visuals;
    std::string ornaments;
    for (const Metal& metal : kMetals) {
        const Color color = Color::Hex(metal.color);
        // Appended and never cleared, which is how each emblem keeps the ornaments of the ones
        // before: the third has the ribbons, the fourth ribbons and wings, the fifth those and the
        // crown.
        ornaments += metal.ornament;
        // The size is read before the push, so it is the index of this division: the first gets
        // type 0, and the first two get the gift while the others get the chest. The tiles fade
        // towards white: a channel of 0.6 becomes 0.8 on the tab and 0.94 behind an item.
        visuals.push_back({.type = static_cast<events::DivisionType>(visuals.size()),
                           .sprite = Emblem(metal.color, ornaments),
                           .tabBackgroundSprite = skin::Tile(Lerp(color, kWhite, 0.5f)),
                           .itemBackgroundSprite = skin::Tile(Lerp(color, kWhite, 0.85f)),
                           .rewardChestSprite = Sprite::Icon(visuals.size() < 2 ? "gift" : "chest")});
    }
    return visuals;
}

}  // namespace sudsway::content
