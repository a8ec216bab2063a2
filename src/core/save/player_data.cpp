/*
 * Gives the game one static front to the player's saved state and to the currencies and stat
 * sources of this run. Records, lists and skins go through the save system or PrefsCodec on each
 * call, with no copy kept here, so a setter's value is what the next getter reads. Some getters
 * also write: a missing profile or leaderboard record is created, and an expired ad-free period is
 * cleared. Money paid or spent through AddMoney and SpendMoney is also reported to analytics.
 */
#include "core/save/player_data.h"

#include "core/analytics/analytics_extension.h"
#include "core/save/prefs_codec.h"
#include "core/save/save_load_system.h"
#include "core/tamber_time.h"
#include "meta/rental/rentable_car_data.h"
#include "platform/log.h"
#include "platform/scene/random.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "runner/stats/stat_sources.h"

namespace sudsway::core {
namespace {

constexpr SavedInt kLastDisplayedHandSkin{.key = "LastDisplayedHandSkin", .least = 0};
constexpr SavedBool kBoughtAnySkipTickets{"BoughtAnySkipTickets"};
constexpr std::string_view kOwnedHandSkinsKey = "OwnedHandSkins";
constexpr std::string_view kProfileKey = "PlayerProfile";
constexpr std::string_view kLeaderboardRecordKey = "PlayerLeaderboardRecordData";
constexpr std::string_view kRentableCarsKey = "rentable_cars_json";
constexpr std::string_view kProductsKey = "PurchasedBattlePassProducts";

// The accessors below hand out references to these objects, so all callers subscribe to the same
// OnChanged event of a currency.
const PerRun<MoneyCurrency> money;
const PerRun<SkipTicketCurrency> skipTickets;
const PerRun<ChestCurrency> chests;
const PerRun<CleanPointCurrency> cleanPoints;
const PerRun<runner::StatSources> stats;

/// A saved profile as it stands: a record whose text holds no name reads with none.
struct SavedProfile : core::ProfileData {
    // Without this, a record that lacks a name would keep the built-in one from the initializer,
    // and Mended could not tell that it was missing.
    SavedProfile() { profileName.clear(); }
};

/// A name that the profile dialog would not take is mended: a missing or blank one gives way to the built-in name, and
/// a long one is cut to what the field takes when it is typed.
core::ProfileData Mended(core::ProfileData profile) {
    // Only the returned copy is mended; the saved record keeps its text until SetProfileData is
    // called.
    if (IsBlank(profile.profileName)) {
        profile.profileName = core::ProfileData{}.profileName;
        LogUnusable(kProfileKey, fmt::format("it has no name, and reads as \"{}\"", profile.profileName));
    } else if (Utf8Length(profile.profileName) > core::ProfileData::kLongestName) {
        profile.profileName = Utf8Truncate(profile.profileName, core::ProfileData::kLongestName);
        LogUnusable(kProfileKey, fmt::format("its name is longer than {} characters, and reads as its first {}",
                                             core::ProfileData::kLongestName, core::ProfileData::kLongestName));
    }
    return profile;
}

// Walks once round all the skins, starting with the last displayed one itself. With 6 displayed
// last and 0, 6 and 7 owned, it passes 6, 7 and 0 and gives 1. Nothing is returned when all are
// owned.
std::optional<int> NextUnownedSkin() {
    const std::vector<int> owned = PlayerData::OwnedHandSkins();
    for (int i = 0; i < PlayerData::SkinCount; ++i) {
        const int skin = (PlayerData::LastDisplayedHandSkin() + i) % PlayerData::SkinCount;
        if (std::ranges::find(owned, skin) == owned.end()) return skin;
    }
    return std::nullopt;
}

}  // namespace

int PlayerData::LastDisplayedHandSkin() {
    // The saved number may lie past the last skin, so it is wrapped: 9 reads as 1. The lower bound
    // of 0 on the saved value keeps the remainder from being negative.
    return kLastDisplayedHandSkin() % SkinCount;
}
void PlayerData::SetLastDisplayedHandSkin(int skin) {
    kLastDisplayedHandSkin.Set(skin % SkinCount);
}

std::vector<int> PlayerData::OwnedHandSkins() {
    // A save without this key owns skin 0, the single default element. A block that cannot be
    // decoded gives an empty list instead, so then no skin counts as owned.
    return PrefsCodec::GetIntArray(kOwnedHandSkinsKey, 0, 1);
}
void PlayerData::SetOwnedHandSkins(const std::vector<int>& skins) {
    PrefsCodec::SetIntArray(kOwnedHandSkinsKey, skins);
}

int PlayerData::CurrentDisplayedHandSkin() {
    // Skin 0 can be a real offer or the sign that none is left; HasAnyUnlockableSkin tells the two
    // apart.
    return NextUnownedSkin().value_or(0);
}
bool PlayerData::HasAnyUnlockableSkin() {
    return NextUnownedSkin().has_value();
}

bool PlayerData::IsTimedNoAdsActive() {
    // The expiry is text, since it is a 64-bit number of seconds. Text that does not parse gives
    // no value, which differs from the 0 that means no period was set.
    const std::optional<std::int64_t> expiry = TryParseInt64(NoAdsTemporaryExpiry());
    if (expiry == 0) return false;
    if (!expiry) LogUnreadable(NoAdsTemporaryExpiry.key, "it is not a whole number");
    // The comparison is strict: with an expiry of 1000, ads are off at 999 and back at 1000.
    if (expiry && TamberTime::NowTime(false).ToUnixSeconds() < *expiry) return true;
    // Reached for an expiry that has passed or cannot be read. Once it is "0", later calls return
    // early, without logging or writing again.
    NoAdsTemporaryExpiry.Set("0");
    return false;
}

bool PlayerData::BoughtAnySkipTickets() {
    // The balance is checked as well as the flag, because tickets given through Set do not raise
    // the flag; only SkipTicketCurrency::Add does.
    return kBoughtAnySkipTickets() || EndlessTicketsActive() || SkipTickets().Value() > 0;
}

void PlayerData::SetBoughtAnySkipTickets(bool bought) {
    kBoughtAnySkipTickets.Set(bought);
}

bool PlayerData::HavePreviousData() {
    // The presence of the key counts, not the amount, so a player who has spent down to 0 still
    // has previous data.
    return PrefsStore::HasKey(Money().Id());
}
bool PlayerData::HaveInstallVersionData() {
    return PrefsStore::HasKey(InstallVersion.key);
}

ProfileData PlayerData::ProfileData() {
    if (auto saved = SaveLoadSystem::Load<SavedProfile>(kProfileKey)) return Mended(std::move(*saved));
    // The random name is saved at once, so that the player keeps it on later reads. Saving goes
    // through SetProfileData, so this first read also raises OnProfileUpdated.
    core::ProfileData profile{.profileName = fmt::format("Player {}", Random::Game().Range(1000, 2000))};
    SetProfileData(profile);
    return profile;
}

void PlayerData::SetProfileData(const core::ProfileData& profile) {
    // Saved before the event is raised, so a handler that calls ProfileData gets the new profile.
    SaveLoadSystem::Save(kProfileKey, profile);
    OnProfileUpdated.Raise();
}

PlayerLeaderboardRecordData PlayerData::PlayerLeaderboardRecordData() {
    if (auto saved = SaveLoadSystem::Load<core::PlayerLeaderboardRecordData>(kLeaderboardRecordKey)) return *saved;
    // Saves a record with the default values; unlike a new profile, it raises no event.
    SetPlayerLeaderboardRecordData({});
    return {};
}

void PlayerData::SetPlayerLeaderboardRecordData(const core::PlayerLeaderboardRecordData& record) {
    SaveLoadSystem::Save(kLeaderboardRecordKey, record);
}

std::vector<meta::RentableCarData> PlayerData::RentableCars() {
    return meta::RentableCarData::LoadList(kRentableCarsKey);
}

void PlayerData::SetRentableCars(const std::vector<meta::RentableCarData>& cars) {
    SaveLoadSystem::SaveList(kRentableCarsKey, cars);
}

std::vector<std::string> PlayerData::PurchasedBattlePassProducts() {
    return PrefsCodec::GetStringArray(kProductsKey);
}

void PlayerData::SetPurchasedBattlePassProducts(const std::vector<std::string>& products) {
    PrefsCodec::SetStringArray(kProductsKey, products);
}

ICurrency& PlayerData::Money() {
    return *money;
}
ICurrency& PlayerData::SkipTickets() {
    return *skipTickets;
}
ICurrency& PlayerData::Chests() {
    return *chests;
}
ICurrency& PlayerData::CleanPoints() {
    return *cleanPoints;
}

// SpendMoney does the paying too, since it adds a signed amount. AddMoney of 50 raises both the
// level's earnings and the balance by 50; SpendMoney of -30 lowers the balance and leaves the
// earnings alone.
void PlayerData::AddMoney(float amount, std::string_view source, int level) {
    *LevelEarnedMoney += amount;
    SpendMoney(amount, source, level);
}

void PlayerData::SpendMoney(float amount, std::string_view source, int level) {
    Money().Add(amount);
    // The balance is read again after the change, so the report carries the amount that is left.
    AnalyticsExtension::LogTransaction("money", amount, Money().Value(), source, level);
}

// This and the accessors below return references into the one StatSources object, so a change made
// through one is seen by all users of that source.
runner::IPower& PlayerData::HosePower() {
    return stats->hosePower;
}
runner::IPower& PlayerData::HoseSpeed() {
    return stats->hoseSpeed;
}
runner::IPower& PlayerData::HoseRange() {
    return stats->hoseRange;
}
runner::IPower& PlayerData::GatePower() {
    return stats->gatePower;
}
runner::IPower& PlayerData::GateSpeed() {
    return stats->gateSpeed;
}
runner::IPower& PlayerData::GateRange() {
    return stats->gateRange;
}
runner::IPower& PlayerData::UpgradePower() {
    return stats->upgradePower;
}
runner::IPower& PlayerData::UpgradeSpeed() {
    return stats->upgradeSpeed;
}
runner::IPower& PlayerData::UpgradeRange() {
    return stats->upgradeRange;
}
runner::IPower& PlayerData::BattlePassPower() {
    return stats->battlePassPower;
}
runner::IPower& PlayerData::BattlePassSpeed() {
    return stats->battlePassSpeed;
}
runner::IPower& PlayerData::BattlePassRange() {
    return stats->battlePassRange;
}

}  // namespace sudsway::core
