#pragma once

#include <vector>

#include "core/save/currency.h"
#include "core/save/player_records.h"
#include "core/save/saved_value.h"
#include "runner/stats/power.h"

namespace sudsway::meta {
struct RentableCarData;
}

namespace sudsway::core {

/// The player's state. A saved value is read from the store on every use and written to it at once:
///
///     if (PlayerData::CurrentLevel() >= 3) PlayerData::WashedCarCount.Add(1);
class PlayerData {
public:
    /// Levels are bounded far beyond any real one, so that the offers, buttons and prices that count on from a level
    /// stay in range.
    static constexpr int MostLevel = 1'000'000'000;

    /// Levels completed. The level that players and analytics see is one more.
    static constexpr SavedInt CurrentLevel{.key = "CurrentLevel", .least = 0, .most = MostLevel};
    static int LevelNumber() { return CurrentLevel() + 1; }

    // Upgrades and equipment
    static constexpr SavedInt PowerUpgradeLevel{
        .key = "PowerUpgradeLevel", .fallback = 1, .least = 0, .most = MostLevel};
    static constexpr SavedInt WidthUpgradeLevel{
        .key = "WidthUpgradeLevel", .fallback = 1, .least = 0, .most = MostLevel};
    static constexpr SavedInt RateUpgradeLevel{.key = "RateUpgradeLevel", .fallback = 1, .least = 0, .most = MostLevel};
    static constexpr SavedInt IncomeUpgradeLevel{
        .key = "IncomeUpgradeLevel", .fallback = 1, .least = 0, .most = MostLevel};
    static constexpr SavedInt PressureWasherUpgradeLevel{
        .key = "PressureWasherUpgradeLevel", .least = 0, .most = MostLevel};
    static constexpr SavedInt BucketUpgradeLevel{.key = "BucketUpgradeLevel", .least = 0, .most = MostLevel};
    static constexpr SavedInt BonusBucketCapacity{"BonusBucketCapacity"};
    static constexpr SavedInt LiquidColorUpgradeLevel{.key = "LiquidColorUpgradeLevel", .least = 0, .most = MostLevel};
    static constexpr SavedInt HoseSkinProgress{"HoseSkinProgress"};
    /// -1 is the step below the first hose that the testers' panel sets before it steps up.
    static constexpr SavedInt HoseSkinLevel{.key = "HoseSkinLevel", .least = -1, .most = MostLevel};
    static constexpr SavedInt MaxWaterGunLevelReached{"MaxWaterGunLevelReached"};

    // Hand skins
    static constexpr int SkinCount = 8;
    static constexpr SavedInt CurrentHandSkin{.key = "CurrentHandSkin", .least = 0, .most = MostLevel};
    static int LastDisplayedHandSkin();
    static void SetLastDisplayedHandSkin(int skin);
    static std::vector<int> OwnedHandSkins();
    static void SetOwnedHandSkins(const std::vector<int>& skins);
    /// The skin to offer next: the first not owned from the last one offered on; 0 when all are owned.
    static int CurrentDisplayedHandSkin();
    static bool HasAnyUnlockableSkin();

    // Offers
    static constexpr SavedBool LastHoseOfferRejected{"LastHoseOfferRejected"};
    static constexpr SavedInt HoseOfferTryCountAfterReject{"HoseOfferTryCountAfterReject"};
    static constexpr SavedInt PressureUpgradeRejectCount{"PressureUpgradeRejectCount"};
    static constexpr SavedInt LastWasherUpgradeOfferShownLevel{"LastWasherUpgradeOfferShownLevel"};
    static constexpr SavedInt LastHandSkinOfferShownLevel{"LastHandSkinOfferShownLevel"};
    static constexpr SavedInt LastBucketUpgradeOfferShownLevel{"LastBucketUpgradeOfferShownLevel"};
    static constexpr SavedInt LastWaterColorUpgradeOfferShownLevel{"LastWaterColorUpgradeOfferShownLevel"};

    // The run and its ending
    static constexpr SavedInt WashedCarCount{"WashedCarCount"};
    static constexpr SavedInt EndCheckpointCount{"EndCheckpointCount"};
    static constexpr SavedInt DirtFloorNotCleanedCount{"DirtFloorNotCleanedCount"};
    static constexpr SavedInt DirtGateNotCleanedCount{"DirtGateNotCleanedCount"};
    static constexpr SavedInt EndingFastForwardMultiplier{
        .key = "EndingFastForwardMultiplier", .fallback = 1, .least = 1};

    // Ads and tickets
    static constexpr SavedBool NoAdsActive{"noads"};
    /// Unix seconds until which ads are off; "0" for none.
    static constexpr SavedString NoAdsTemporaryExpiry{"NoAdsTemporaryExpiry", "0"};
    /// Clears an expiry that has passed.
    static bool IsTimedNoAdsActive();
    static bool IsAnyNoAdsActive() { return NoAdsActive() || IsTimedNoAdsActive(); }
    static constexpr SavedBool EndlessTicketsActive{"EndlessTicketsActive"};
    static bool BoughtAnySkipTickets();
    static void SetBoughtAnySkipTickets(bool bought);
    static constexpr SavedInt TicketUpgradeCount{"TicketUpgradeCount"};
    static constexpr SavedInt TicketUpgradeStartLevel{"TicketUpgradeStartLevel"};

    // The install
    static constexpr SavedInt TotalPlaytime{"TotalPlaytime"};
    static constexpr SavedInt LastSentPlaytimeEvent{"LastSentPlaytimeEvent"};
    static constexpr SavedString InstallVersion{"InstallVersion"};
    static bool HavePreviousData();
    static bool HaveInstallVersionData();

    // Records. Reading a profile or leaderboard record that is not there makes and saves one.
    static inline StaticEvent<> OnProfileUpdated;
    static core::ProfileData ProfileData();
    static void SetProfileData(const core::ProfileData& profile);
    static core::PlayerLeaderboardRecordData PlayerLeaderboardRecordData();
    static void SetPlayerLeaderboardRecordData(const core::PlayerLeaderboardRecordData& record);
    static std::vector<meta::RentableCarData> RentableCars();
    static void SetRentableCars(const std::vector<meta::RentableCarData>& cars);
    static std::vector<std::string> PurchasedBattlePassProducts();
    static void SetPurchasedBattlePassProducts(const std::vector<std::string>& products);

    // Currencies
    static ICurrency& Money();
    static ICurrency& SkipTickets();
    static ICurrency& Chests();
    static ICurrency& CleanPoints();
    /// Pays money that counts as earned in this level, and reports it. A level of -1 is the one being played.
    static void AddMoney(float money, std::string_view source, int level = -1);
    /// `money` is negative.
    static void SpendMoney(float money, std::string_view source, int level = -1);

    // Values of this app run, which are not saved
    static inline PerRun<float> LevelEarnedMoney;
    static inline PerRun<int> PowerInGameLevel{1};
    static inline PerRun<int> WidthInGameLevel{1};
    static inline PerRun<int> IncomeInGameLevel{1};
    /// What this level's dirt takes off the washer's power.
    static inline PerRun<int> GlobalPowerDropAmount;
    static constexpr float WidthPerUpgrade = 0.05f;
    static constexpr float BaseWidth = 0.002f;
    static float WasherWidth() { return WidthPerUpgrade * static_cast<float>(*WidthInGameLevel) + BaseWidth; }

    // The sources of the stream's power, rate and length
    static runner::IPower& HosePower();
    static runner::IPower& HoseSpeed();
    static runner::IPower& HoseRange();
    static runner::IPower& GatePower();
    static runner::IPower& GateSpeed();
    static runner::IPower& GateRange();
    static runner::IPower& UpgradePower();
    static runner::IPower& UpgradeSpeed();
    static runner::IPower& UpgradeRange();
    static runner::IPower& BattlePassPower();
    static runner::IPower& BattlePassSpeed();
    static runner::IPower& BattlePassRange();
};

}  // namespace sudsway::core
