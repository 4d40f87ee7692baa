#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "localization/Label.h"
#include "localization/Language.h"

namespace Varnel {

// The language service: one display language for the whole run, chosen from the device
// language, announced to every language-dependent component, and text lookups by label id.
class LanguageManager : public Component {
public:
    bool autoDetectLanguage = true;
    Language defaultLanguage = Language::Russian;
    Language _currentLang = Language::Russian;

    // The recorded service; found among the active objects or created when there is none.
    static LanguageManager* instance(World& world);
    static void setInstance(LanguageManager* manager) { _instance = manager; }

    static Language currentLang(World& world);
    // Logs, records and fires the change event, also for the language already shown.
    static void setCurrentLang(World& world, Language language);

    static std::string GetString(World& world, int labelID);
    static std::string GetString(World& world, int labelID, Language lang);
    static Label& GetLabel(World& world, int labelID);
    static std::vector<Label>& labels(World& world);
    static Language GetSystemLanguage(World& world);

    // The change event. Listeners are kept with their component; a destroyed one is skipped.
    static void subscribe(Component& owner, std::function<void()> callback);
    static void unsubscribe(const Component& owner);

    // The language, the service and the event belong to one run; tests start new ones.
    static void resetRun();

    void SetEnglishLang() { setCurrentLang(world(), Language::English); }
    void SetRussianLang() { setCurrentLang(world(), Language::Russian); }
    void SetKazakhLang() { setCurrentLang(world(), Language::Chinese); }

    void onEnable() override;
    void start() override;

    static void bind(Binder<LanguageManager>& b);

private:
    struct Listener {
        ComponentRef owner;
        const Component* key;
        std::function<void()> callback;
    };
    static Label& find(World& world, int labelID);

    static Language currentGlobalLang;
    static bool initLang;
    static Ref<LanguageManager> _instance;
    static std::vector<Listener> onLanguageChanged;
};

}  // namespace Varnel
