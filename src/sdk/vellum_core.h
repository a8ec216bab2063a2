#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/text/date_time.h"
#include "sdk/adapters.h"
#include "sdk/records/open_response.h"
#include "sdk/records/request_bodies.h"
#include "sdk/transport/vellum_request.h"

namespace sudsway::sdk {

class PlayerStorage;
class RequestQueue;
class Sessions;
class StartUp;

/// The SDK's long-lived object: it holds who the player is and what the publisher said, and owns the units that start
/// the SDK, count sessions and send requests. Other packages run their sequences on it, since it outlasts scene loads.
class VellumCore final : public Component {
public:
    /// Null when the boot scene was skipped.
    static inline StaticRef<VellumCore> Instance;

    /// The open request starts.
    static inline StaticEvent<> onInitialized;
    /// The terms step has decided whether the terms must be shown.
    static inline StaticEvent<bool, const ComplianceTosResponse&> onOpen;
    /// `sdkIsReady` has just been set.
    static inline StaticEvent<> onRemoteConfigLoaded;

    /// Set at the end of the start-up. Nothing queued is sent before.
    bool sdkIsReady = false;
    /// The default record until the publisher, or the saved copy of its last reply, gives another.
    OpenResponse openResponse;
    AdapterSet adapters;
    bool isSoundFixEnabled = false;
    bool isUcEnabled = false;

    std::string gameID;
    std::string gameSecret;

    // What the request header tells of the player. Times are Unix milliseconds.
    std::string userId;
    std::string idfa;
    std::string idfv;
    std::string buildNumber;
    std::string consentStatus = "NotDetermined";
    std::int64_t firstInstallTime = 0;
    std::int64_t installTime = 0;
    std::int64_t firstOpenTimeStamp = 0;
    DateTime installTimeForCv;
    std::int64_t realSessionId = 0;
    int eventOrder = 0;
    std::vector<KeyValue> mirrorData;
    AttributionInfo attribution;

    VellumCore();
    ~VellumCore() override;

    /// The instance; without one, null and a warning.
    static VellumCore* InstanceOrWarn();

    /// Counts only ahead of Init.
    void AddAdapters(std::shared_ptr<IVellumAdapter> adapter) { adapters.Add(std::move(adapter)); }
    /// Starts the outside SDKs and the start-up sequence.
    void Init();

    /// Creates a session, with an error line, when there is none.
    SessionData& GetCurrentSession();
    /// Whether the install is younger than the remote number of days without ads.
    bool CheckAdFreePeriod() const;

    void AddToQueue(VellumRequest request);
    /// The JSON of `record`, with its header filled for the current session.
    template <typename Record>
    std::string Fill(Record record) {
        record.FillBaseData(GetCurrentSession().start_time);
        return ToJsonText(record);
    }
    /// Fills `record` and queues it for a path of the publisher's API.
    template <typename Record>
    void Queue(std::string_view path, Record record) {
        AddToQueue(VellumRequest::ForPath(path, Fill(std::move(record))));
    }

    /// The entry for the answers of the compliance dialogs. An unknown text is ignored.
    void UserConsentAction(std::string_view action);
    // The device's answers about tracking for advertising.
    void setConsentStatus(std::string_view status);
    void sendUiConsentStatus(std::string_view status);
    void OnDeepLink(const std::string& url);

    RequestQueue& queue() const { return *queue_; }
    Sessions& sessions() const { return *sessions_; }
    PlayerStorage& storage() const { return *storage_; }

private:
    /// Ahead of the boot controller, so that the queue is rebuilt before the start-up begins.
    int executionOrder() const override { return -100; }
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;

    void StartAnalyticsTools();

    std::unique_ptr<RequestQueue> queue_;
    std::unique_ptr<Sessions> sessions_;
    std::unique_ptr<PlayerStorage> storage_;
    std::unique_ptr<StartUp> startUp_;
};

}  // namespace sudsway::sdk
