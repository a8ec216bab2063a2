/*
 * Hands the scene's data tables to their managers and prepares the service locator. Its order of
 * -2 puts it ahead of LevelManager, which wakes at -1.
 */
#include "core/flow/game_setup.h"

#include "core/service_locator.h"

namespace sudsway::core {

void GameSetup::Awake() {
    meta::CurrencyVisualDataManager::Initialize(currencyVisualDatas);
    events::DivisionVisualDataManager::Initialize(divisionVisualDatas);
    meta::ProfileIconDataManager::Initialize(avatarDatas, meta::ProfileIconType::avatar);
    meta::ProfileIconDataManager::Initialize(borderDatas, meta::ProfileIconType::border);
    meta::ProfileIconDataManager::Initialize(backgroundDatas, meta::ProfileIconType::background);
    ThreeStepTutorialStepManager::Initialize(tutorialGroups);
    // Must precede Register, which works on the current locator.
    ServiceLocator::Initialize();
    if (collectableManager) ServiceLocator::Current().Register(*collectableManager);
}

}  // namespace sudsway::core
