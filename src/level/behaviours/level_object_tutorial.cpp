#include "level/behaviours/level_object_tutorial.h"

#include "platform/ui/text.h"

namespace sudsway::level {

void LevelObjectTutorial::Show(std::string text) {
    view->SetActive(!text.empty());
    txtTutorial->text = std::move(text);
}

}  // namespace sudsway::level
