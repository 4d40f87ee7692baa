/*
 * Holds the current language, tells subscribers when it is set, and looks up label texts in it.
 * The language lives both in statics, which outlast a scene, and in the manager component. A
 * manager that starts after a language was set takes up the static one instead of detecting again.
 * Lookups go through the LabelsData table.
 */
#include "localization/LanguageManager.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "localization/LabelsData.h"

namespace Varnel {

Language LanguageManager::currentGlobalLang = Language::Russian;
bool LanguageManager::initLang = false;
Ref<LanguageManager> LanguageManager::_instance;
std::vector<LanguageManager::Listener> LanguageManager::onLanguageChanged;

void LanguageManager::bind(Binder<LanguageManager>& b) {
    b.field("autoDetectLanguage", &LanguageManager::autoDetectLanguage);
    b.field("defaultLanguage", &LanguageManager::defaultLanguage);
    b.method("SetEnglishLang", &LanguageManager::SetEnglishLang);
    b.method("SetRussianLang", &LanguageManager::SetRussianLang);
    b.method("SetKazakhLang", &LanguageManager::SetKazakhLang);
}

// Tries the cached reference, then a manager already in the world, and only then creates one. The
// created holder is kept across scenes, together with an object named "Loading" if there is one.
LanguageManager* LanguageManager::instance(World& world) {
    if (_instance) return _instance.get();
    if (LanguageManager* found = world.findComponent<LanguageManager>()) {
        _instance = found;
        return found;
    }
    Object* holder = world.create("LanguageManager");
    world.keepAcrossScenes(holder);
    if (Object* loading = world.find("Loading")) world.keepAcrossScenes(loading);
    _instance = holder->add<LanguageManager>();
    return _instance.get();
}

Language LanguageManager::currentLang(World& world) { return instance(world)->_currentLang; }

void LanguageManager::setCurrentLang(World& world, Language language) {
    world.log().write("LanguageManager: language " + name(language));
    currentGlobalLang = language;
    initLang = true;
    // Set before the callbacks run, so a listener that asks for currentLang gets the new language.
    instance(world)->_currentLang = language;
    // Who subscribes or leaves while the event runs takes part from the next change.
    std::vector<Listener> snapshot = onLanguageChanged;
    // The owner is tested just before each call, since an earlier callback may have destroyed it.
    for (const Listener& l : snapshot)
        if (l.owner) l.callback();
}

void LanguageManager::onEnable() {
    // The first manager enabled becomes the instance; later ones do not replace it while it lives.
    if (!_instance) _instance = this;
}

void LanguageManager::start() {
    // Applying the earlier choice again copies it to the instance and notifies the listeners of
    // the new scene.
    if (initLang) {
        setCurrentLang(world(), currentGlobalLang);
        return;
    }
    setCurrentLang(world(), autoDetectLanguage ? GetSystemLanguage(world()) : defaultLanguage);
    world().log().write("LanguageManager: initialized. Current language: " + name(currentLang(world())));
}

Language LanguageManager::GetSystemLanguage(World& world) {
    const std::string& device = world.app().systemLanguage();
    if (device == "English") return Language::English;
    if (device == "Russian" || device == "Ukrainian" || device == "Belarusian") return Language::Russian;
    if (device == "Chinese" || device == "ChineseSimplified" || device == "ChineseTraditional")
        return Language::Chinese;
    // Device languages not listed above fall back to the manager's defaultLanguage.
    return instance(world)->defaultLanguage;
}

// A linear search in which the first label with the id wins, and unknown ids share the default
// label. The result refers into the table, so replacing or resizing the label list invalidates it.
Label& LanguageManager::find(World& world, int labelID) {
    for (Label& label : LabelsData::labels(world))
        if (label.id() == labelID) return label;
    return LabelsData::defaultLabel(world);
}

std::string LanguageManager::GetString(World& world, int labelID) {
    return GetString(world, labelID, currentLang(world));
}

std::string LanguageManager::GetString(World& world, int labelID, Language lang) {
    // Get may add a placeholder text to the label found, so even a lookup can change the table.
    return find(world, labelID).Get(lang);
}

Label& LanguageManager::GetLabel(World& world, int labelID) { return find(world, labelID); }

std::vector<Label>& LanguageManager::labels(World& world) { return LabelsData::labels(world); }

// Entries whose owner is gone are dropped here, which keeps the list from growing across scenes.
// An owner that subscribes twice is called twice.
void LanguageManager::subscribe(Component& owner, std::function<void()> callback) {
    std::erase_if(onLanguageChanged, [](const Listener& l) { return !l.owner; });
    // The reference tells whether the owner is alive; the plain pointer serves as a key for
    // unsubscribe.
    onLanguageChanged.push_back({ComponentRef(&owner), &owner, std::move(callback)});
}

void LanguageManager::unsubscribe(const Component& owner) {
    // Removes every callback of this owner, along with entries whose owner is gone.
    std::erase_if(onLanguageChanged, [&owner](const Listener& l) { return !l.owner || l.key == &owner; });
}

// Statics outlive a run within one process, so each is put back to its initial value and the label
// table is dropped, to be read again on next use.
void LanguageManager::resetRun() {
    currentGlobalLang = Language::Russian;
    initLang = false;
    _instance = Ref<LanguageManager>();
    onLanguageChanged.clear();
    LabelsData::resetInstance();
}

}  // namespace Varnel
