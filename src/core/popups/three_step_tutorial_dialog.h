#pragma once

#include <string>

#include "core/popups/dialog.h"
#include "platform/ui/sprite.h"

namespace sudsway::core {

struct ThreeStepTutorialStepData {
    Sprite stepSprite;
    std::string stepText;
};

struct ThreeStepTutorialStepGroup {
    ThreeStepTutorialStepData step1, step2, step3;
};

struct ThreeStepTutorialStepGroups {
    ThreeStepTutorialStepGroup leaderboardTutorialGroup, cleanersPassTutorialGroup;
};

/// The tutorials of the app run.
class ThreeStepTutorialStepManager {
public:
    static inline PerRun<ThreeStepTutorialStepGroups> Groups;

    static void Initialize(ThreeStepTutorialStepGroups groups) { *Groups = std::move(groups); }
};

/// The picture and the words of one step.
struct ThreeStepTutorialStepUI {
    Ref<Image> stepImage;
    Ref<Text> stepText;

    void Initialize(const ThreeStepTutorialStepData& step) const;
};

/// Explains a feature in three pictures that pop in one after the other.
class ThreeStepTutorialDialog final : public Dialog {
public:
    ThreeStepTutorialStepUI step1, step2, step3;
    /// Its children are what pops in.
    Ref<Node> tutorialObjects;

    /// Makes the scene's dialog, fills it and shows it.
    static void Open(const ThreeStepTutorialStepGroup& group);

    void Initialize(const ThreeStepTutorialStepGroup& group);

private:
    void PreShow() override;
    void PostShow() override;
    void PreHide() override;
};

}  // namespace sudsway::core
