#pragma once

#include "platform/scene/sequence.h"

namespace sudsway::sdk {

/// The publisher's privacy and settings view: its policies, the consent choices and the request for personal data.
class PrivacyView final : public Object {
public:
    static PrivacyView& GetInstance();

    /// Shows the view at once, and adds the publisher's choices when they arrive.
    void Open();
    /// Fetches and shows the code with which the player can ask for their data.
    void RequestPersonalData();

private:
    Sequence FetchSettings();
    Sequence FetchPin();

    SequenceHandle settingsFetch_;
};

}  // namespace sudsway::sdk
