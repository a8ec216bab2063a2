#pragma once

#include <string_view>
#include <vector>

#include "platform/net/http.h"
#include "sdk/records/request_bodies.h"
#include "sdk/transport/vellum_request.h"

// Reading what a publisher was sent.

namespace sudsway::test {

/// The records that `requests` posted to `path`, out of their envelopes.
template <typename Record = sdk::BaseData>
std::vector<Record> PostedTo(const auto& requests, std::string_view path) {
    std::vector<Record> records;
    for (const HttpRequest& request : requests) {
        if (request.url != path) continue;
        records.push_back(FromJsonText<Record>(FromJsonText<sdk::VellumData>(request.body).value().data).value());
    }
    return records;
}

std::vector<sdk::EventData> PostedEvents(const auto& requests, std::string_view type) {
    std::vector<sdk::EventData> events = PostedTo<sdk::EventData>(requests, "/v3/event");
    std::erase_if(events, [type](const sdk::EventData& event) { return event.type != type; });
    return events;
}

}  // namespace sudsway::test
