/*
 * Keeps a short history of shown eCPMs per ad format and writes it to a JSON file after each
 * accepted value. LoadPersistedRecentEcpms should run before the first TrackShownEcpm, which
 * overwrites the file with what is in memory. Readers cut the lists to the current window size,
 * since restoring may keep more.
 */
#include "ads/mediation/recent_ecpms.h"

#include <numeric>

#include "ads/mediation/ad_log.h"
#include "ads/mediation/ilrd.h"
#include "ads/mediation/sdk_readings.h"
#include "platform/text/strings.h"
#include "sdk/utils.h"

namespace sudsway::ads {
namespace {

constexpr std::string_view kFile = "recent_shown_ecpms";
constexpr double kHighestEcpm = 10'000;

// Given 4, 5, 6, 8 and a count of 3 it returns 5, 6, 8; a shorter list comes back whole.
std::vector<double> Newest(const std::vector<double>& ecpms, std::size_t count) {
    return {ecpms.end() - static_cast<std::ptrdiff_t>(std::min(count, ecpms.size())), ecpms.end()};
}

std::vector<double> GetRecentEcpmWindow(const std::vector<double>& ecpms) {
    return Newest(ecpms, RecentEcpms::GetRecentEcpmWindowSize());
}

// Values already tracked in this run win over the file. Up to 20 are kept, not just the window,
// and invalid ones are removed first so that they don't use up places.
void RestoreRecentEcpms(std::vector<double>& target, std::vector<double> persisted) {
    if (!target.empty()) return;
    std::erase_if(persisted, std::not_fn(RecentEcpms::IsValidEcpm));
    target = Newest(persisted, RecentEcpms::MaxRecentEcpmCount);
}

void PersistRecentEcpms(const RecentEcpmSnapshot& snapshot) {
    sdk::Utils::SaveToFile(kFile, ToJsonText(snapshot));
}

}  // namespace

bool RecentEcpms::IsValidEcpm(double ecpm) {
    return ecpm > 0 && ecpm <= kHighestEcpm;
}

int RecentEcpms::GetRecentEcpmWindowSize() {
    return std::clamp(Remote().GetInt("corvex_recent_shown_ecpm_count", 3), 1, MaxRecentEcpmCount);
}

void RecentEcpms::LoadPersistedRecentEcpms() {
    // The flag is set before reading, so a failed read isn't tried again.
    if (std::exchange(recentEcpmsLoaded_, true)) return;
    const std::optional<std::string> text = sdk::Utils::ReadFromFile(kFile);
    if (!text || IsBlank(*text)) return;

    std::string error;
    const auto persisted = FromJsonText<RecentEcpmSnapshot>(*text, &error);
    if (!persisted) {
        kEventLog.Error("Failed to load persisted recent ecpms: {}", error);
        sdk::Utils::DeleteFile(kFile);
        return;
    }
    RestoreRecentEcpms(shown_.interstitialEcpms, persisted->interstitialEcpms);
    RestoreRecentEcpms(shown_.rewardedEcpms, persisted->rewardedEcpms);
}

void RecentEcpms::TrackShownEcpm(AdFormat format, double ecpm) {
    if (!IsValidEcpm(ecpm)) return;
    // Any format but Rewarded counts as interstitial.
    std::vector<double>& ecpms = format == AdFormat::Rewarded ? shown_.rewardedEcpms : shown_.interstitialEcpms;
    ecpms.push_back(ecpm);
    ecpms = GetRecentEcpmWindow(ecpms);
    PersistRecentEcpms(shown_);
}

void RecentEcpms::ApplyRecentEcpms(Ilrd& record) const {
    if (!shown_.interstitialEcpms.empty())
        record.recentInterstitialEcpms = GetRecentEcpmWindow(shown_.interstitialEcpms);
    if (!shown_.rewardedEcpms.empty()) record.recentRewardedEcpms = GetRecentEcpmWindow(shown_.rewardedEcpms);
}

double RecentEcpms::GetRecentRewardedEcpmAverage() const {
    const std::vector<double> window = GetRecentEcpmWindow(shown_.rewardedEcpms);
    // Keeps the division below from dividing by zero.
    if (window.empty()) return 0;
    return std::accumulate(window.begin(), window.end(), 0.0) / static_cast<double>(window.size());
}

}  // namespace sudsway::ads
