/*
 * Chooses one of several inline texts by language and leaves showing it to a subclass, which
 * overrides RefreshString.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localization/SwitchText.h"

namespace Varnel {

// A text written inline, one per language, instead of taken from the label table.
class MultiLangSimpleTextBase : public Component {
public:
    std::vector<SwitchText> translations;
    Language _currentLanguage = Language::Russian;

    Language currentLanguage() const { return _currentLanguage; }
    // Shows this language without asking the service; the next OnLanguageRefresh replaces it.
    void setCurrentLanguage(Language language) {
        _currentLanguage = language;
        Refresh();
    }

    void OnLanguageRefresh();
    void Refresh();
    virtual void RefreshString(const std::string& str) {}

    void onEnable() override;
    void onDisable() override;

protected:
    template <class T>
    static void bindTexts(Binder<T>& b) {
        // Named through T, so each subclass binds the inherited list as its own field.
        b.template field<std::vector<SwitchText>>("translations", &T::translations);
    }
};

}  // namespace Varnel
