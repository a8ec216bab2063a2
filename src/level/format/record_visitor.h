#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/text/json_record.h"

namespace sudsway::level {

/// Reads or writes the fields of one object of a level text, where every object opens with a type tag and a list is
/// an object too. A class that it visits has a `kTag` and a `Fields(RecordVisitor&)`.
class RecordVisitor {
public:
    RecordVisitor(FieldVisitor& fields, std::string tag) : fields_(fields) {
        if (!fields.isReading()) fields("$type", tag);
    }

    template <typename T>
    void operator()(std::string_view name, T& field) {
        fields_(name, field);
    }

    /// An empty text is written as null.
    void operator()(std::string_view name, std::string& text);
    void operator()(std::string_view name, Vec3& vector);

    template <typename T>
    void operator()(std::string_view name, std::shared_ptr<T>& record) {
        std::optional<Tagged<T>> tagged;
        if (record) tagged.emplace(*record);
        fields_(name, tagged);
        if (fields_.isReading() && tagged) record = std::make_shared<T>(tagged->value);
    }

    template <typename T>
    void operator()(std::string_view name, std::optional<std::vector<T>>& list) {
        std::optional<List<T>> tagged;
        if (list) tagged.emplace().values.assign(list->begin(), list->end());
        fields_(name, tagged);
        if (fields_.isReading() && tagged) list.emplace(tagged->values.begin(), tagged->values.end());
    }

private:
    template <typename T>
    struct Tagged {
        T value;

        Tagged(T record = {}) : value(std::move(record)) {}
        operator T() const { return value; }

        void Fields(FieldVisitor& fields) {
            RecordVisitor visitor(fields, T::kTag);
            value.Fields(visitor);
        }
    };

    template <typename T>
    struct List {
        static constexpr bool kOfNumbers = std::is_same_v<T, float>;
        std::vector<std::conditional_t<kOfNumbers, T, Tagged<T>>> values;

        void Fields(FieldVisitor& fields) {
            std::string element = "float";
            if constexpr (!kOfNumbers) element = T::kTag;
            RecordVisitor(fields, "List<" + element + ">")("$values", values);
        }
    };

    FieldVisitor& fields_;
};

}  // namespace sudsway::level
