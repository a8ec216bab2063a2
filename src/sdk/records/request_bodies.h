#pragma once

#include "sdk/params.h"
#include "sdk/records/base_data.h"

// The bodies that the SDK posts.

namespace sudsway::sdk {

struct EventData : BaseData {
    std::string type;
    int level = 0;
    std::string level_id;
    std::int64_t level_time = 0;
    float ltv = 0;
    /// Travels as numbered slots: "key_string1", "value_string1" and so on, then "custom_data".
    Params parameters;
    std::string user_state = "{}";

    void Fields(FieldVisitor& v);
};

struct TransactionData : BaseData {
    std::string type;
    std::int64_t amount = 0;
    std::int64_t final_amount = 0;
    std::string source;
    int level = 0;

    void Fields(FieldVisitor& v);
};

struct SessionData : BaseData {
    /// Also the session's id.
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;

    void Fields(FieldVisitor& v);
};

struct MonitoringData : BaseData {
    std::vector<float> fpsLogs;
    /// The level at each of the frame-rate samples.
    std::vector<int> currentLevelLog;
    int systemMemory = 0;
    int memoryUsage = 0;
    int memoryUsagePercentage = 0;
    float sessionStartBatteryLevel = 0;
    float sessionEndBatteryLevel = 0;

    void Fields(FieldVisitor& v);
};

struct OpenData : BaseData {
    bool is_old_user = false;
    bool gdpr_supported = false;
    std::optional<std::string> hash;
    std::string tc_string;
    std::optional<std::string> ios_age_range_data;
    std::optional<std::string> android_age_range_data;

    void Fields(FieldVisitor& v);
};

/// Its locale is the header's.
struct NewUserRequest : BaseData {
    std::string tc_string;

    void Fields(FieldVisitor& v);
};

struct ComplianceRequestData : BaseData {};

struct CcpaGdprStatusRequestData : BaseData {
    bool accepted = false;

    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::sdk
