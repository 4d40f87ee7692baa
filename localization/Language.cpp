/*
 * Converts languages to and from their names, and reads them from scene data. The name function is
 * the one source of spellings, so text written by it can be read back.
 */
#include "localization/Language.h"

#include <nlohmann/json.hpp>

namespace Varnel {

std::string name(Language language) {
    switch (language) {
        case Language::English: return "English";
        case Language::Russian: return "Russian";
        case Language::Chinese: return "Chinese";
    }
    // A value outside the enum shows as its number, so 7 gives "7".
    return std::to_string(int32_t(language));
}

std::optional<Language> languageNamed(const std::string& name) {
    // The match is exact, so "english" finds nothing.
    for (Language l : {Language::English, Language::Russian, Language::Chinese})
        if (Varnel::name(l) == name) return l;
    return std::nullopt;
}

}  // namespace Varnel

// Returns an empty string on success and otherwise the reason, leaving out untouched.
std::string FieldCodec<Varnel::Language>::read(const nlohmann::json& j, Varnel::Language& out, LoadContext&) {
    if (j.is_string()) {
        auto l = Varnel::languageNamed(j.get<std::string>());
        if (!l) return "no language \"" + j.get<std::string>() + "\"";
        out = *l;
        return "";
    }
    if (j.is_number_integer()) {
        int v = j.get<int>();
        // These bounds follow the enum; a new language must also be added here, in the name switch
        // and in the languageNamed list.
        if (v < 1 || v > 3) return "no language " + std::to_string(v);
        out = Varnel::Language(v);
        return "";
    }
    return "a language is given by its name";
}
