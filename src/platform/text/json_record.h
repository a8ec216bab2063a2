#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/json_fwd.h"

// Records as JSON. A record names its fields once, in wire order, for both reading and writing:
//
//     struct Team : Reply {
//         std::string name;
//         std::optional<int> rank;
//         std::vector<Member> members;
//
//         void Fields(FieldVisitor& v) {
//             Reply::Fields(v);
//             v("name", name);
//             v.OmitNull("rank", rank);
//             v("members", members);
//         }
//     };
//
// A field is a bool, an integer, a float, a string, an enum (as its number), a record, a Json, a RawJson, or an
// optional, a vector or a string-keyed map of those. Any other form takes a ReadJson and a WriteJson overload
// beside its type. Unknown members are ignored, a missing or null member keeps the field's default, and a member of
// the wrong type fails the whole text, as does an element of a list of records that is not a record, null included.

namespace sudsway::platform {

/// A value that does not fit its field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value, kept as its text, for a record whose header should not include json.h. Empty stands for null.
struct RawJson {
    std::string text;

    bool operator==(const RawJson&) const = default;
};

/// Reads or writes the fields of one record.
class FieldVisitor {
public:
    static FieldVisitor Reading(const Json& object);
    static FieldVisitor Writing(Json& object);

    bool isReading() const { return source_ != nullptr; }

    template <typename T>
    void operator()(std::string_view name, T& field);

    /// Likewise, but an empty field is left out instead of written as null.
    template <typename T>
    void OmitNull(std::string_view name, std::optional<T>& field) {
        if (isReading() || field) (*this)(name, field);
    }

private:
    FieldVisitor(const Json* source, Json* target) : source_(source), target_(target) {}

    /// Null when the member is missing or null.
    const Json* Find(std::string_view name) const;

    const Json* source_;
    Json* target_;
};

template <typename T>
concept JsonRecord = requires(T& record, FieldVisitor& visitor) {
    record.Fields(visitor);
};

template <typename T>
concept JsonMap = std::same_as<typename T::key_type, std::string> && requires {
    typename T::mapped_type;
};

/// What the templates below need of a Json, so that they compile without its definition.
namespace json_detail {

bool IsNull(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
void WriteInteger(Json& json, std::int64_t value);
void ForEachElement(const Json& json, const std::function<void(const Json&)>& read);
void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddElement(Json& array);
Json& AddMember(Json& object, std::string_view name);
[[noreturn]] void FailInMember(std::string_view name, const JsonError& cause);
bool Read(const Json& json, std::string* error, const std::function<void(const Json&)>& read);
bool ReadText(std::string_view text, std::string* error, const std::function<void(const Json&)>& read);
std::string WriteText(int indent, const std::function<void(Json&)>& write);

}  // namespace json_detail

// ReadJson throws JsonError. WriteJson fills a Json that is null.
void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, std::uint64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void ReadJson(const Json& json, RawJson& value);
void ReadJson(const Json& json, Json& value);
void WriteJson(Json& json, bool value);
void WriteJson(Json& json, std::uint64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, const std::string& value);
void WriteJson(Json& json, const char* value);
void WriteJson(Json& json, const RawJson& value);
void WriteJson(Json& json, const Json& value);

// The containers are declared first because they may hold each other.
template <typename T>
void ReadJson(const Json& json, std::optional<T>& value);
template <typename T>
void ReadJson(const Json& json, std::vector<T>& values);
template <JsonMap T>
void ReadJson(const Json& json, T& values);
template <typename T>
void WriteJson(Json& json, const std::optional<T>& value);
template <typename T>
void WriteJson(Json& json, const std::vector<T>& values);
template <JsonMap T>
void WriteJson(Json& json, const T& values);

template <std::integral T>
void ReadJson(const Json& json, T& value) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(json_detail::ReadInteger(json, Limits::min(), Limits::max()));
}

template <std::integral T>
void WriteJson(Json& json, T value) {
    json_detail::WriteInteger(json, value);
}

template <typename T>
requires std::is_enum_v<T>
void ReadJson(const Json& json, T& value) {
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    value = static_cast<T>(number);
}

template <typename T>
requires std::is_enum_v<T>
void WriteJson(Json& json, T value) {
    WriteJson(json, static_cast<std::underlying_type_t<T>>(value));
}

template <JsonRecord T>
void ReadJson(const Json& json, T& record) {
    FieldVisitor reader = FieldVisitor::Reading(json);
    record.Fields(reader);
}

template <JsonRecord T>
void WriteJson(Json& json, const T& record) {
    FieldVisitor writer = FieldVisitor::Writing(json);
    // Fields serves both directions, and a writer changes nothing.
    const_cast<T&>(record).Fields(writer);
}

template <typename T>
void ReadJson(const Json& json, std::optional<T>& value) {
    value.reset();
    // Assigned rather than emplaced: clang misjudges a nested record with defaults as not default-constructible.
    if (json_detail::IsNull(json)) return;
    value = T{};
    ReadJson(json, *value);
}

template <typename T>
void WriteJson(Json& json, const std::optional<T>& value) {
    if (value) WriteJson(json, *value);
}

template <typename T>
void ReadJson(const Json& json, std::vector<T>& values) {
    values.clear();
    json_detail::ForEachElement(json, [&](const Json& element) {
        T value{};
        // A record made up of its defaults would stand where the text holds none.
        if (JsonRecord<T> || !json_detail::IsNull(element)) ReadJson(element, value);
        values.push_back(std::move(value));
    });
}

template <typename T>
void WriteJson(Json& json, const std::vector<T>& values) {
    json_detail::MakeArray(json);
    for (const T& value : values) WriteJson(json_detail::AddElement(json), value);
}

template <JsonMap T>
void ReadJson(const Json& json, T& values) {
    values.clear();
    json_detail::ForEachMember(json, [&](const std::string& name, const Json& member) {
        auto& value = values[name];
        if (!json_detail::IsNull(member)) ReadJson(member, value);
    });
}

template <JsonMap T>
void WriteJson(Json& json, const T& values) {
    json_detail::MakeObject(json);
    for (const auto& [name, value] : values) WriteJson(json_detail::AddMember(json, name), value);
}

template <typename T>
void FieldVisitor::operator()(std::string_view name, T& field) {
    if (!isReading()) {
        WriteJson(json_detail::AddMember(*target_, name), field);
    } else if (const Json* member = Find(name)) {
        try {
            ReadJson(*member, field);
        } catch (const JsonError& cause) {
            json_detail::FailInMember(name, cause);
        }
    }
}

/// One line, or with `indent` spaces per level.
template <typename T>
std::string ToJsonText(const T& value, int indent = -1) {
    return json_detail::WriteText(indent, [&](Json& json) { WriteJson(json, value); });
}

/// Nothing when `text` is malformed, is null or does not fit `T`; `error` then says why.
template <typename T>
std::optional<T> FromJsonText(std::string_view text, std::string* error = nullptr) {
    T value{};
    if (!json_detail::ReadText(text, error, [&](const Json& json) { ReadJson(json, value); })) return std::nullopt;
    return value;
}

/// Likewise from a value that is parsed already.
template <typename T>
std::optional<T> FromJson(const Json& source, std::string* error = nullptr) {
    T value{};
    if (!json_detail::Read(source, error, [&](const Json& json) { ReadJson(json, value); })) return std::nullopt;
    return value;
}

/// The caller includes json.h.
template <typename T, typename Result = Json>
Result ToJson(const T& value) {
    Result json;
    WriteJson(json, value);
    return json;
}

}  // namespace sudsway::platform
