/*
 * Gathers a session's scene, player state, saved prefs, memory and frame costs into one JSON
 * string. Dump takes the frame figures out of the session, which empties them, so two dumps in a
 * row never count a frame twice.
 */
#include "playtest/dump.h"

#include <fstream>

#include <unistd.h>

#include "platform/scene/time.h"
#include "platform/storage/prefs_store.h"
#include "platform/text/json.h"
#include "playtest/finger.h"
#include "playtest/session.h"
#include "runner/player/player_controller.h"

namespace sudsway::playtest {
namespace {

// The file counts in pages, total first and resident second: 25600 resident pages of 4096 bytes
// give 100. If it cannot be read, both stay 0.
double ResidentMegabytes() {
    double totalPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Json Percentiles(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto at = [&](std::size_t percent) {
        // The index rounds down: of 10 samples, p95 is at 9 * 95 / 100 = 8 and p100 at 9, the
        // last. Empty input is handled first because size() - 1 would wrap around.
        return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100];
    };
    return {{"p50", at(50)}, {"p95", at(95)}, {"max", at(100)}};
}

Json Prefs() {
    Json prefs = Json::object();
    for (const auto& [key, value] : PrefsStore::All()) {
        prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return prefs;
}

}  // namespace

std::string Dump(Session& session) {
    const Scene& scene = session.app().scene();
    const FrameFigures figures = session.TakeFigures();
    return DumpJson({
        {"scene", scene.name()},
        {"state", runner::PlayerController::instance ? NameOf(runner::PlayerController::instance->state()) : ""},
        {"time", Time::Now()},
        {"nodes", scene.nodeCount()},
        {"texts", VisibleTexts()},
        {"prefs", Prefs()},
        {"rss_mb", ResidentMegabytes()},
        {"load_ms", scene.lastLoadMilliseconds()},
        {"frames", figures.frames},
        {"frame_ms", Percentiles(figures.milliseconds)},
        {"draw_calls", figures.worst.drawCalls},
        {"triangles", figures.worst.triangles},
    });
}

}  // namespace sudsway::playtest
