/*
 * Serialises the bodies that are posted. Each Fields here lists the BaseData header first and then
 * its own members. EventData also flattens its Params into numbered slots, since the lists
 * themselves do not travel.
 */
#include "sdk/records/request_bodies.h"

#include <fmt/format.h>

namespace sudsway::sdk {
namespace {

/// An unused slot has a null key, and a null text or a zero for its value.
template <typename Wire, typename T>
void VisitSlots(FieldVisitor& v, std::string_view type, Params::Values<T>& values) {
    // Runs through all the slots even when few are in use, so the body has a fixed shape: three
    // types of 8 slots with a key and a value each make 48 fields.
    for (std::size_t i = 0; i < Params::MaxParameterCount; ++i) {
        std::optional<std::string> key;
        Wire value{};
        // Copies the entry, so writing leaves the list intact. Slots are numbered from 1:
        // values[0] travels as key_string1 and value_string1.
        if (i < values.size()) std::tie(key, value) = values[i];
        v(fmt::format("key_{}{}", type, i + 1), key);
        v(fmt::format("value_{}{}", type, i + 1), value);
        // Reading expects an empty list, as it appends. Slots without a key are skipped, so keys
        // in slots 1 and 3 become entries 0 and 1. Wrapping the value in an optional lets one line
        // serve both kinds of Wire: a null text becomes an empty one, and a number passes through.
        if (v.isReading() && key) values.emplace_back(*key, std::optional<T>(value).value_or(T{}));
    }
}

}  // namespace

void EventData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("type", type);
    v("level", level);
    v("level_id", level_id);
    v("level_time", level_time);
    v("ltv", ltv);
    VisitSlots<std::optional<std::string>>(v, "string", parameters.stringVals);
    // A number slot has no null, so only its key tells an unused slot from a real 0.
    VisitSlots<int>(v, "int", parameters.intVals);
    VisitSlots<double>(v, "double", parameters.doubleVals);
    v("custom_data", parameters.customData);
    v("user_state", user_state);
}

void TransactionData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("type", type);
    v("amount", amount);
    v("final_amount", final_amount);
    v("source", source);
    v("level", level);
}

void SessionData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("start_time", start_time);
    v("end_time", end_time);
}

// These names are in camel case, unlike those of the header, and must stay as they travel.
void MonitoringData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("fpsLogs", fpsLogs);
    v("currentLevelLog", currentLevelLog);
    v("systemMemory", systemMemory);
    v("memoryUsage", memoryUsage);
    v("memoryUsagePercentage", memoryUsagePercentage);
    v("sessionStartBatteryLevel", sessionStartBatteryLevel);
    v("sessionEndBatteryLevel", sessionEndBatteryLevel);
}

// The hash and the two age ranges are optional, so an unset one can be told from an empty text;
// tc_string has no such difference.
void OpenData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("is_old_user", is_old_user);
    v("gdpr_supported", gdpr_supported);
    v("hash", hash);
    v("tc_string", tc_string);
    v("ios_age_range_data", ios_age_range_data);
    v("android_age_range_data", android_age_range_data);
}

void NewUserRequest::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("tc_string", tc_string);
}

void CcpaGdprStatusRequestData::Fields(FieldVisitor& v) {
    BaseData::Fields(v);
    v("accepted", accepted);
}

}  // namespace sudsway::sdk
