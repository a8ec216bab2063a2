/*
 * Holds eight glove designs as compile-time constants and hands one out by skin number. A design
 * carries only colours, style choices and gloss; the hand builders read it to decide which shapes
 * to add and how to tint them. Fields that a design leaves out take the defaults of HandLook, such
 * as a rolled cuff or white tips. Those it names have to follow the order of their declaration, or
 * the initialiser does not compile.
 */
#include "content/models/hand_looks.h"

#include <array>

namespace sudsway::content {
namespace {

using Cuff = HandLook::Cuff;
using Emblem = HandLook::Emblem;
using Pattern = HandLook::Pattern;
using Tip = HandLook::Tip;

// Names no style, so it gets the rolled cuff, seams, plain tips and a single hem hoop in
// patternColor.
constexpr HandLook kRubber{.glove = Color::Hex(0xFFC933),
                           .cuff = Color::Hex(0xFFF3C4),
                           .sleeve = Color::Hex(0x3D7BE0),
                           .accent = Color::Hex(0xD99A14),
                           .patternColor = Color::Hex(0xC5D7F6)};

// Sleeve and glove share one orange, so the arm runs on from the hand without a change of colour.
// The claws take the default white.
constexpr HandLook kTiger{.glove = Color::Hex(0xFF8A24),
                          .cuff = Color::Hex(0xFFF6E8),
                          .sleeve = Color::Hex(0xFF8A24),
                          .accent = Color::Hex(0x3A2418),
                          .patternColor = Color::Hex(0x3A2418),
                          .cuffStyle = Cuff::Fluffy,
                          .emblem = Emblem::Stripes,
                          .tip = Tip::Claw,
                          .pattern = Pattern::Hoops,
                          .gloss = 0.1f};

// tipColor serves three places here: the capped fingertips, the balls on the joints and the ring
// round the lamp.
constexpr HandLook kRobot{.glove = Color::Hex(0x9FB2C8),
                          .cuff = Color::Hex(0xE8453C),
                          .sleeve = Color::Hex(0x39465C),
                          .accent = Color::Hex(0x3DF5FF),
                          .tipColor = Color::Hex(0x39465C),
                          .patternColor = Color::Hex(0x9FB2C8),
                          .cuffStyle = Cuff::Plated,
                          .emblem = Emblem::Lamp,
                          .tip = Tip::Capped,
                          .pattern = Pattern::Hoops,
                          .jointed = true,
                          .gloss = 0.95f};

// tipColor tints the cuff's spikes as well as the claws.
constexpr HandLook kDragon{.glove = Color::Hex(0x4CC94A),
                           .cuff = Color::Hex(0x7A3FD0),
                           .sleeve = Color::Hex(0x35A845),
                           .accent = Color::Hex(0xC6F25A),
                           .tipColor = Color::Hex(0xFFF3C4),
                           .patternColor = Color::Hex(0xFF9A1F),
                           .cuffStyle = Cuff::Spiked,
                           .emblem = Emblem::Scales,
                           .tip = Tip::Claw,
                           .pattern = Pattern::Crest};

// With no pattern named, the sleeve carries one white hem hoop.
constexpr HandLook kAstronaut{.glove = Color::Hex(0xF2F4FA),
                              .cuff = Color::Hex(0x2F6BE0),
                              .sleeve = Color::Hex(0xFF6A2B),
                              .accent = Color::Hex(0xFF4040),
                              .tipColor = Color::Hex(0x2F6BE0),
                              .cuffStyle = Cuff::Plated,
                              .emblem = Emblem::Lamp,
                              .tip = Tip::Capped,
                              .gloss = 0.3f};

// accent, tipColor and patternColor are the same, so bones, joints and sleeve hoops read as one
// skeleton; change them together.
constexpr HandLook kSkeleton{.glove = Color::Hex(0x2C2742),
                             .cuff = Color::Hex(0x9B5CFF),
                             .sleeve = Color::Hex(0x2C2742),
                             .accent = Color::Hex(0xFFFBEA),
                             .tipColor = Color::Hex(0xFFFBEA),
                             .patternColor = Color::Hex(0xFFFBEA),
                             .emblem = Emblem::Bones,
                             .tip = Tip::Capped,
                             .pattern = Pattern::Hoops,
                             .jointed = true,
                             .gloss = 0.25f};

// The rainbow brings its own colours, so a patternColor would have no effect.
constexpr HandLook kCandy{.glove = Color::Hex(0xFF8FC8),
                          .cuff = Color::Hex(0xB8F0FF),
                          .sleeve = Color::Hex(0xFFF2FA),
                          .accent = Color::Hex(0xF0245E),
                          .cuffStyle = Cuff::Fluffy,
                          .emblem = Emblem::Heart,
                          .tip = Tip::Capped,
                          .pattern = Pattern::Rainbow,
                          .gloss = 0.7f};

// The tips stay plain, so tipColor shows on the inner joints and on the ring round the gem.
constexpr HandLook kGolden{.glove = Color::Hex(0xF0A818),
                           .cuff = Color::Hex(0xFFFFFF),
                           .sleeve = Color::Hex(0xC4183C),
                           .accent = Color::Hex(0x18D8A0),
                           .tipColor = Color::Hex(0xFFE680),
                           .patternColor = Color::Hex(0xFFD84A),
                           .cuffStyle = Cuff::Fluffy,
                           .emblem = Emblem::Gem,
                           .pattern = Pattern::Dots,
                           .jointed = true,
                           .gloss = 1};

}  // namespace

// The table is static, so the reference stays valid for the whole run. A skin below 0 or above 7
// makes at() throw std::out_of_range instead of falling back to another look.
const HandLook& HandLookOf(int skin) {
    // Too many entries stop the build, but too few leave default looks at the end, so
    // kHandLookCount has to change with the list.
    static constexpr std::array<HandLook, kHandLookCount> kLooks{kRubber,    kTiger,    kRobot, kDragon,
                                                                 kAstronaut, kSkeleton, kCandy, kGolden};
    return kLooks.at(skin);
}

}  // namespace sudsway::content
