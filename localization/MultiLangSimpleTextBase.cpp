/*
 * Picks the inline text for the language and passes it to RefreshString, on enabling and on later
 * changes.
 */
#include "localization/MultiLangSimpleTextBase.h"

#include "localization/LanguageManager.h"

namespace Varnel {

void MultiLangSimpleTextBase::OnLanguageRefresh() {
    _currentLanguage = LanguageManager::currentLang(world());
    Refresh();
}

void MultiLangSimpleTextBase::Refresh() {
    // The first match wins, even with an empty text; only a language without an entry shows the
    // fallback.
    for (const SwitchText& entry : translations)
        if (entry.lang == _currentLanguage) return RefreshString(entry.text);
    RefreshString("not translated");
}

void MultiLangSimpleTextBase::onEnable() {
    OnLanguageRefresh();
    LanguageManager::subscribe(*this, [this] { OnLanguageRefresh(); });
}

void MultiLangSimpleTextBase::onDisable() { LanguageManager::unsubscribe(*this); }

}  // namespace Varnel
