/*
 * Adds two checks to the play scripts. Each lambda returns an empty string when the check holds,
 * and otherwise what it found instead.
 */
#include "localization/LocalizationExpects.h"

#include "engine/Object.h"
#include "engine/PlayScript.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"

void registerLocalizationExpects() {
    PlayScript::addExpect("lang", 1, [](World& w, const std::vector<std::string>& a) {
        std::string shown = Varnel::name(Varnel::LanguageManager::currentLang(w));
        return shown == a[0] ? std::string() : shown;
    });
    PlayScript::addExpect("text", 2, [](World& w, const std::vector<std::string>& a) {
        Object* o = w.findAny(a[0]);
        if (!o) return "no object " + a[0];
        auto* text = o->get<UiText>();
        if (!text) return a[0] + " has no text";
        // The quotes keep a failure apart from a pass: an empty text on screen is reported as two
        // quote characters, not as an empty string.
        return text->text == a[1] ? std::string() : "\"" + text->text + "\"";
    });
}
