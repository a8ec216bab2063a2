#pragma once

#include "core/popups/popup.h"
#include "core/save/saved_value.h"

namespace sudsway::events {

class BattlePassTierContainer;
class IBattlePass;

/// The battle pass's window. It explains itself the first time it opens.
class ProgressPopup final : public core::Popup {
public:
    static constexpr core::SavedBool CleanersPassForceTutorialShown{"CleanersPassForceTutorialShown"};

    Ref<BattlePassTierContainer> battlePassContainer;
    Ref<Button> infoButton;

    IBattlePass& GetActiveBattlePass() const;
    /// Stops the last hour's countdown.
    static void EndBattlePassTimeCounter();
    static void ShowTutorial();

private:
    void Awake() override;
    void PostShow() override;
    void PreHide() override;

    SequenceHandle pendingTutorial_;
};

}  // namespace sudsway::events
