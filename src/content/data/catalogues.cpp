/*
 * Turns the data files into the catalogues that the game looks things up in. Small entry structs
 * mirror the files where these differ from the game's own records, and the Load functions convert
 * them and add pictures and templates. OfThisRun keeps each loaded result for the app run, and the
 * public functions hand out references to it. Only the reward icons are built anew on each call.
 */
#include "content/data/catalogues.h"

#include "content/data/data_file.h"
#include "content/models/equipment_pictures.h"
#include "content/templates/washer.h"

namespace sudsway::content {
namespace {

// The file gives two colours, from which LoadLiquidColors derives the others that a tier needs.
struct LiquidEntry {
    int Level = 0;
    HexColor deep, pale;
    runner::LiquidColorBonus bonusData;

    void Fields(FieldVisitor& v) {
        v("Level", Level);
        v("deep", deep);
        v("pale", pale);
        v("bonusData", bonusData);
    }
};

struct WasherEntry {
    int level = 0;
    int RequiredPowerLevel = 0;

    void Fields(FieldVisitor& v) {
        v("level", level);
        v("RequiredPowerLevel", RequiredPowerLevel);
    }
};

// The type is not in the file: LoadUpgradeGates sets it from the entry's position.
struct GateEntry : core::GateData {
    void Fields(FieldVisitor& v) {
        // Goes through a HexColor so that the file can write the colour as text. It starts from
        // the current value, for writing, and is copied back at the end, for reading.
        HexColor color{gateColor};
        v("title", title);
        v("gateColor", color);
        v("levelBarWidth", levelBarSize.x);
        v("levelBarHeight", levelBarSize.y);
        v("MaxDisplayAmount", MaxDisplayAmount);
        v("requiredMoneyPerLevel", requiredMoneyPerLevel);
        gateColor = color;
    }
};

/// The value that `Load` gives, made once per app run.
template <auto Load>
auto& OfThisRun() {
    // Each Load function makes its own instance of this template and so has its own static. The
    // optional tells "not loaded yet" from a loaded but empty catalogue. If Load throws, nothing
    // is kept and the next call tries again.
    static const PerRun<std::optional<decltype(Load())>> kept;
    if (!*kept) kept->emplace(Load());
    return **kept;
}

core::HoseDataListSO LoadHoses() {
    auto tiers = ReadDataFile<std::vector<core::HoseData>>("hoses.json");
    for (core::HoseData& tier : tiers) tier.sprite = HosePicture(tier.Level);
    return core::HoseDataListSO(std::move(tiers));
}

core::LiquidColorDataListSO LoadLiquidColors() {
    std::vector<core::LiquidColorData> tiers;
    for (const LiquidEntry& entry : ReadDataFile<std::vector<LiquidEntry>>("liquids.json")) {
        // The emission colour is the deep colour shaded by -0.8. Particles start three tenths of
        // the way from deep to pale and end at deep: a channel of 0.2 in deep and 0.7 in pale
        // starts at 0.35 and falls to 0.2.
        tiers.push_back({.Level = entry.Level,
                         .ui_Sprite = LiquidPicture(entry.deep, entry.pale),
                         .LiquidFillColor1 = entry.deep,
                         .LiquidFillColor2 = entry.pale,
                         .LiquidFillEmissionColor = entry.deep.Shaded(-0.8f),
                         .particleStartColor = kWhite,
                         .particleColorOverLifetime = {{0, Lerp<Color>(entry.deep, entry.pale, 0.3f)}, {1, entry.deep}},
                         .materialColor = kWhite,
                         .bonusData = entry.bonusData});
    }
    return core::LiquidColorDataListSO(std::move(tiers));
}

core::PressureMachineDataListSO LoadWashers() {
    std::vector<core::PressureMachineData> tiers;
    for (const WasherEntry& entry : ReadDataFile<std::vector<WasherEntry>>("washers.json")) {
        // The two lambdas capture the entry by value, because they run long after the list that
        // was read here is gone. They take the node to build into, so one tier can be built many
        // times over.
        tiers.push_back(
            {.level = entry.level,
             .RequiredPowerLevel = entry.RequiredPowerLevel,
             .washerObject = [entry](Node& node) { BuildWasher(node, entry.level, entry.RequiredPowerLevel); },
             .washerMeshObject = [entry](Node& node) { BuildWasherOnDisplay(node, entry.level); },
             .ui_sprite = WasherPortrait(entry.level)});
    }
    return core::PressureMachineDataListSO(std::move(tiers));
}

/// In the order of GateType.
std::vector<GateEntry> LoadUpgradeGates() {
    auto gates = ReadDataFile<std::vector<GateEntry>>("upgrade_gates.json");
    // The position in the file is the type: the entry at index 2 becomes the GateType of value 2.
    // Reordering the file, or the enum without the file, would give gates the wrong data.
    for (std::size_t i = 0; i < gates.size(); ++i) gates[i].type = static_cast<core::GateType>(i);
    return gates;
}

// OfThisRun calls its loader without arguments, so the file name is bound here.
meta::UpgradeTracks LoadUpgrades() {
    return ReadDataFile<meta::UpgradeTracks>("upgrades.json");
}

}  // namespace

core::HoseDataListSO& Hoses() {
    return OfThisRun<LoadHoses>();
}
core::LiquidColorDataListSO& LiquidColors() {
    return OfThisRun<LoadLiquidColors>();
}
core::PressureMachineDataListSO& Washers() {
    return OfThisRun<LoadWashers>();
}
core::GateData& UpgradeGate(core::GateType type) {
    // Throws when the file has fewer entries than the type asks for. The reference points into the
    // kept vector, which must therefore not grow or shrink after loading.
    return OfThisRun<LoadUpgradeGates>().at(static_cast<int>(type));
}
meta::UpgradeTracks& Upgrades() {
    return OfThisRun<LoadUpgrades>();
}

meta::CurrencyVisualDatas RewardIcons() {
    using enum meta::RewardType;
    const std::pair<meta::RewardType, std::string_view> icons[] = {
        {Money, "coin"},
        {Ticket, "ticket"},
        {Chest, "chest"},
        {Power, "power"},
        {Speed, "speed"},
        {Range, "range"},
        {BucketCapacity, "bucket"},
        {PressureLevel, "washer"},
        {HoseLevel, "hose"},
        {NoAds, "no_ads"},
        {DoubleWater, "double_water"},
        {Rainfall, "rain"},
        {DoublePower, "double_power"},
        {DoubleRange, "double_range"},
        {CleanPoint, "clean_point"},
        {DoubleCleaningPoint, "double_clean_point"},
    };
    meta::CurrencyVisualDatas visuals;
    // The list keeps the order of the table above. A reward type that is missing there gets no
    // entry, so a new type needs a line of its own.
    for (const auto& [type, icon] : icons) visuals.push_back({type, Sprite::Icon(icon)});
    return visuals;
}

}  // namespace sudsway::content
