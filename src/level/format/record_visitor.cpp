/*
 * Gives texts and vectors their form in a level text: an empty string passes as an absent value,
 * and a Vec3 as a tagged object with x, y and z.
 */
#include "level/format/record_visitor.h"

namespace sudsway::level {
namespace {

struct Vector3 {
    Vec3 value;

    void Fields(FieldVisitor& fields) {
        RecordVisitor v(fields, "Vector3");
        v("x", value.x);
        v("y", value.y);
        v("z", value.z);
    }
};

}  // namespace

void RecordVisitor::operator()(std::string_view name, std::string& text) {
    std::optional<std::string> present;
    if (!text.empty()) present = text;
    fields_(name, present);
    // An absent text comes back as an empty one.
    text = present.value_or("");
}

void RecordVisitor::operator()(std::string_view name, Vec3& vector) {
    Vector3 tagged{vector};
    fields_(name, tagged);
    // Reading filled only the copy; after writing, this puts the same values back.
    vector = tagged.value;
}

}  // namespace sudsway::level
