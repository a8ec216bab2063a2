#include "level/behaviours/level_object_tutorial.h"

#include "platform/ui/text.h"

namespace sudsway::level {

void LevelObjectTutorial::Show(std::string text) {
    // However its object is stretched, the text keeps its size.
    view->SetLocalScale(viewScale / view->parent()->worldScale()).SetActive(!text.empty());
    txtTutorial->text = std::move(text);
}

}  // namespace sudsway::level
