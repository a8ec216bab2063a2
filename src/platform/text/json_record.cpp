/*
 * Carries out the Json work behind the record templates, so that their header needs only the
 * forward declaration. Reading checks the type and range of a value before converting it and
 * throws JsonError on a mismatch; each enclosing member adds its name to the message, and Read
 * turns the exception into a false result with an error text. Writing goes the other way: a
 * container is made first, null slots are added to it, and a WriteJson overload fills each slot.
 */
#include "platform/text/json_record.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/text/json.h"
#include "platform/text/numbers.h"

namespace sudsway::platform {
namespace {

void Expect(bool holds, std::string_view wanted, const Json& found) {
    if (!holds) throw JsonError(fmt::format("expected {}, found {}", wanted, found.type_name()));
}

void ExpectInRange(bool holds) {
    if (!holds) throw JsonError("the number is out of range");
}

}  // namespace

FieldVisitor FieldVisitor::Reading(const Json& object) {
    Expect(object.is_object(), "an object", object);
    return {&object, nullptr};
}

// Replaces whatever the value held with an empty object, so a record without fields is written as
// {} and not as null.
FieldVisitor FieldVisitor::Writing(Json& object) {
    json_detail::MakeObject(object);
    return {nullptr, &object};
}

// Only valid on a reading visitor, since source_ is null on a writing one. Treating null as
// missing is what lets a field keep its default.
const Json* FieldVisitor::Find(std::string_view name) const {
    const auto member = source_->find(std::string(name));
    return member == source_->end() || member->is_null() ? nullptr : &*member;
}

namespace json_detail {

bool IsNull(const Json& json) {
    return json.is_null();
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    Expect(json.is_number(), "a whole number", json);
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // Whole numbers in float form pass, so 1e3 reads as 1000, while 2.5 fails. NaN fails here
        // too, because it never equals itself.
        Expect(number == std::trunc(number), "no fraction", json);
        // Converting a double beyond the 64-bit range is undefined, so this must come before the
        // get below. Infinity stops here.
        ExpectInRange(std::abs(number) < 0x1p63);
    } else if (json.is_number_unsigned()) {
        // Without this, 18446744073709551615 would wrap to -1 and could pass the range check
        // below.
        ExpectInRange(std::in_range<std::int64_t>(json.get<std::uint64_t>()));
    }
    const auto value = json.get<std::int64_t>();
    ExpectInRange(value >= min && value <= max);
    return value;
}

void WriteInteger(Json& json, std::int64_t value) {
    json = value;
}

void ForEachElement(const Json& json, const std::function<void(const Json&)>& read) {
    Expect(json.is_array(), "an array", json);
    for (const Json& element : json) read(element);
}

void ForEachMember(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
    Expect(json.is_object(), "an object", json);
    for (const auto& member : json.items()) read(member.key(), member.value());
}

void MakeArray(Json& json) {
    json = Json::array();
}

void MakeObject(Json& json) {
    json = Json::object();
}

// The reference points into the array's own storage, so fill the element before adding the next
// one, which may move it.
Json& AddElement(Json& array) {
    return array.emplace_back();
}

// Resets a member of the same name to null, as WriteJson expects. The reference holds only until
// another member is added.
Json& AddMember(Json& object, std::string_view name) {
    return object[std::string(name)] = nullptr;
}

// Each level of nesting catches and throws again, so the names build up a path from the outside
// in: "owner: age: the number is out of range".
void FailInMember(std::string_view name, const JsonError& cause) {
    throw JsonError(fmt::format("{}: {}", name, cause.what()));
}

bool Read(const Json& json, std::string* error, const std::function<void(const Json&)>& read) {
    try {
        // Refused here because an optional would otherwise accept null as a valid empty value.
        Expect(!json.is_null(), "a value", json);
        read(json);
        return true;
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

bool ReadText(std::string_view text, std::string* error, const std::function<void(const Json&)>& read) {
    const std::optional<Json> json = ParseJson(text, error);
    // When parsing fails, ParseJson has already set the error and Read does not run.
    return json && Read(*json, error, read);
}

std::string WriteText(int indent, const std::function<void(Json&)>& write) {
    Json json;
    // A JsonError thrown while writing, as by a malformed RawJson, passes through to the caller.
    write(json);
    return DumpJson(json, indent);
}

}  // namespace json_detail

void ReadJson(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
}

void ReadJson(const Json& json, std::uint64_t& value) {
    // ReadInteger returns a signed value, so the upper half of the unsigned range has to be read
    // directly. Other forms go through it: 5.0 is accepted and -1 is out of range.
    value = json.is_number_unsigned() ? json.get<std::uint64_t>()
                                      : json_detail::ReadInteger(json, 0, std::numeric_limits<std::int64_t>::max());
}

void ReadJson(const Json& json, float& value) {
    double wide = 0;
    ReadJson(json, wide);
    // A number such as 1e39 is finite as a double but becomes infinite as a float.
    ExpectInRange(std::isfinite(static_cast<float>(wide)));
    value = static_cast<float>(wide);
}

void ReadJson(const Json& json, double& value) {
    Expect(json.is_number(), "a number", json);
    value = json.get<double>();
}

void ReadJson(const Json& json, std::string& value) {
    Expect(json.is_string(), "a string", json);
    value = json.get<std::string>();
}

void ReadJson(const Json& json, RawJson& value) {
    // The text is written anew from the parsed value, so the spacing of the source is not kept.
    value.text = DumpJson(json);
}

void ReadJson(const Json& json, Json& value) {
    value = json;
}

void WriteJson(Json& json, bool value) {
    json = value;
}

void WriteJson(Json& json, std::uint64_t value) {
    json = value;
}

void WriteJson(Json& json, float value) {
    json = WidenAsWritten(value);
}

void WriteJson(Json& json, double value) {
    json = value;
}

void WriteJson(Json& json, const std::string& value) {
    json = value;
}

void WriteJson(Json& json, const char* value) {
    json = value;
}

void WriteJson(Json& json, const RawJson& value) {
    // Leaves the value null, which is what an empty text stands for.
    if (value.text.empty()) return;
    std::string error;
    std::optional<Json> parsed = ParseJson(value.text, &error);
    if (!parsed) throw JsonError(error);
    json = std::move(*parsed);
}

void WriteJson(Json& json, const Json& value) {
    json = value;
}

}  // namespace sudsway::platform
