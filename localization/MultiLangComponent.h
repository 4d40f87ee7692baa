#pragma once
#include "engine/Component.h"
#include "localization/Language.h"

namespace Varnel {

// A component that shows what belongs to the current language and follows every change
// while it is enabled; a disabled one catches up when it is enabled again.
class MultiLangComponent : public Component {
public:
    Language _currentLanguage = Language::Russian;

    Language currentLanguage() const { return _currentLanguage; }
    // Shows this language without asking the service.
    void setCurrentLanguage(Language language) {
        _currentLanguage = language;
        Refresh();
    }

    virtual void Refresh() {}
    void OnLanguageRefresh();

    void onEnable() override;
    void onDisable() override;
};

}  // namespace Varnel
