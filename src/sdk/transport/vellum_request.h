#pragma once

#include <cstdint>

#include "platform/text/json_record.h"

namespace sudsway::sdk {

/// One request on its way to the publisher.
struct VellumRequest {
    std::string url;
    /// The JSON of its body record.
    std::string data;
    int tryCount = 0;
    /// The last attempt, in Unix milliseconds.
    std::int64_t lastTryTS = 0;
    /// The last attempt ended in a connection error.
    bool isOffline = false;
    /// The status of the last failed attempt; 0 for none.
    int statusCode = 0;

    static VellumRequest ForPath(std::string_view path, std::string data);

    /// Whether it has waited long enough since its last attempt.
    bool IsDue(std::int64_t now) const;
    /// Whether both carry the same record. The header's date and counter set records apart.
    bool IsSameAs(const VellumRequest& other) const { return data == other.data && url == other.url; }
    void Fields(FieldVisitor& v);
};

/// The envelope in which a record is posted.
struct VellumData {
    std::string data;
    std::int64_t current_session_id = 0;
    bool is_offline = false;
    bool is_fail = false;

    void Fields(FieldVisitor& v);
};

/// The unsent requests as they are saved.
struct QueueData {
    std::vector<VellumRequest> queue;

    void Fields(FieldVisitor& v) { v("queue", queue); }
};

}  // namespace sudsway::sdk
