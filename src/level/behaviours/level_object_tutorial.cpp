#include "level/behaviours/level_object_tutorial.h"

#include "level/behaviours/nearness.h"
#include "platform/ui/text.h"

namespace sudsway::level {
namespace {

/// Any nearer, and it would swell to fill the picture as the camera flies through it.
constexpr float kNearest = 4;

}  // namespace

void LevelObjectTutorial::Show(std::string text) {
    // However its object is stretched, the text keeps its size.
    view->SetLocalScale(viewScale / view->parent()->worldScale()).SetActive(!text.empty());
    txtTutorial->text = std::move(text);
}

void LevelObjectTutorial::Update() {
    if (view->activeSelf() && DistanceAhead(node()) < kNearest) Hide();
}

}  // namespace sudsway::level
