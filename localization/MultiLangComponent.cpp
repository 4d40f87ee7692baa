/*
 * Keeps a component in step with the language service: enabling refreshes it at once and then
 * subscribes, disabling unsubscribes.
 */
#include "localization/MultiLangComponent.h"

#include "localization/LanguageManager.h"

namespace Varnel {

void MultiLangComponent::OnLanguageRefresh() {
    // Stored before Refresh, because overrides may read it.
    _currentLanguage = LanguageManager::currentLang(world());
    Refresh();
}

void MultiLangComponent::onEnable() {
    OnLanguageRefresh();
    LanguageManager::subscribe(*this, [this] { OnLanguageRefresh(); });
}

void MultiLangComponent::onDisable() { LanguageManager::unsubscribe(*this); }

}  // namespace Varnel
