#pragma once

#include "core/popups/three_step_tutorial_dialog.h"

namespace sudsway::content {

/// Three pictures with their words, one under the other, and a button that closes them.
core::ThreeStepTutorialDialog& BuildThreeStepTutorial(Node& root);

/// What each feature's tutorial says.
core::ThreeStepTutorialStepGroups TutorialGroups();

}  // namespace sudsway::content
