#include "core/flow/game_setup.h"

#include "core/service_locator.h"

namespace sudsway::core {

void GameSetup::Awake() {
    meta::CurrencyVisualDataManager::Initialize(currencyVisualDatas);
    ThreeStepTutorialStepManager::Initialize(tutorialGroups);
    ServiceLocator::Initialize();
    if (collectableManager) ServiceLocator::Current().Register(*collectableManager);
}

}  // namespace sudsway::core
