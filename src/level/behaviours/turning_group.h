#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/time.h"

namespace sudsway::level {

/// Builds the members that its record lists, and turns them round itself.
template <typename GroupRecord, typename MemberRecord, auto kEntries>
class TurningGroup final : public Component {
public:
    TemplateOf<MemberRecord> memberTemplate;

    /// Builds the members anew, without waiting for the start. An empty list is filled from those that are there.
    void EditorInstantiate() {
        const auto& entries = (*data_).*kEntries;
        if (!entries || entries->empty()) data_->CollectMembers();
        for (const Ref<MemberRecord>& old : node().template GetAllInChildren<MemberRecord>())
            old->node().SetActive(false).Destroy();
        for (const auto& entry : *entries) memberTemplate.Instantiate(&node()).Apply(entry);
    }

private:
    void Awake() override { data_ = node().template Require<GroupRecord>(); }
    void Start() override { EditorInstantiate(); }
    void Update() override { node().Rotate(data_->RotateSpeed * Time::Delta()); }

    Ref<GroupRecord> data_;
};

}  // namespace sudsway::level
