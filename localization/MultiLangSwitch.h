#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "localization/LanguageManager.h"

namespace Varnel {

// A component that picks, for the current language, the first entry of its list and hands
// it to its target on the same object. It follows language changes while enabled.
template <class Entry>
class MultiLangSwitch : public Component {
public:
    std::vector<Entry> translations;
    Language _currentLanguage = Language::Russian;

    Language currentLanguage() const { return _currentLanguage; }
    void setCurrentLanguage(Language language) {
        _currentLanguage = language;
        refreshWith(current());
    }
    void OnLanguageRefresh() {
        _currentLanguage = LanguageManager::currentLang(world());
        refreshWith(current());
    }

    void onEnable() override {
        OnLanguageRefresh();
        LanguageManager::subscribe(*this, [this] { OnLanguageRefresh(); });
    }
    void onDisable() override { LanguageManager::unsubscribe(*this); }

protected:
    // Null when no entry has the current language.
    const Entry* current() const {
        for (const Entry& e : translations)
            if (e.lang == _currentLanguage) return &e;
        return nullptr;
    }
    virtual void refreshWith(const Entry* entry) = 0;

    // The target on the same object, looked up on first use and then held.
    template <class T>
    T* target(Ref<T>& held) {
        if (!looked) {
            held = this->object().template get<T>();
            looked = true;
        }
        return held.get();
    }

private:
    bool looked = false;
};

}  // namespace Varnel
