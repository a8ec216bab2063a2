#pragma once

#include <cstdint>

#include "sdk/records/key_value.h"

namespace sudsway::sdk {

/// The header that every request body begins with.
struct BaseData {
    std::string platform = "android";
    std::string idfa;
    std::string idfv;
    std::string bundle;
    std::string lang;
    std::string app_version;
    std::string build_number;
    std::string device_cpu_arch;
    std::string os_version;
    std::string sdk_version;
    std::string corvex_version;
    std::string device_model;
    std::string user_tag;
    std::int64_t create_date = 0;
    std::int64_t session_id = 0;
    std::int64_t real_session_id = 0;
    float real_time_since_start_up = 0;
    std::int64_t first_install_time = 0;
    std::int64_t install_time = 0;
    std::string timezone_offset;
    std::string user_id;
    std::string vellum_id;
    std::string consent_status;
    int order = 0;
    std::vector<KeyValue> mirror_data;
    std::string adid;
    std::string network_name;
    std::string campaign_name;
    std::string adgroup_name;
    std::string creative_name;
    double ua_cost = 0;
    std::string locale;

    /// Fills the header from the device and, when there is one, the core, whose event counter it advances.
    void FillBaseData(std::int64_t sessionID);
    void Fields(FieldVisitor& v);
};

}  // namespace sudsway::sdk
