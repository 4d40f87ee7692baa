/*
 * Holds a label's texts as a flat list searched from the front, so the first entry of a language
 * wins. The constructors all end in fillWhenEmpty, so a new label has at least one entry.
 */
#include "localization/Label.h"

#include <algorithm>

namespace Varnel {

Label::Label() { fillWhenEmpty(); }

Label::Label(int id) : _id(id) { fillWhenEmpty(); }

Label::Label(int id, std::vector<Translation> texts) : translations(std::move(texts)), _id(id) { fillWhenEmpty(); }

void Label::fillWhenEmpty() {
    if (!translations.empty()) return;
    translations = {Translation(Language::English), Translation(Language::Russian), Translation(Language::Chinese)};
}

// Not const, because a missing language is appended; later calls then find it and Keys lists it. A
// stored empty text is returned as it is.
std::string Label::Get(Language language) {
    for (const Translation& t : translations)
        if (t.key == language) return t.value;
    translations.emplace_back(language, "not translated ");
    return "not translated ";
}

void Label::Set(Language language, const std::string& str) {
    for (Translation& t : translations)
        if (t.key == language) {
            t = Translation(language, str);
            return;
        }
    translations.emplace_back(language, str);
}

std::vector<Language> Label::Keys() const {
    std::vector<Language> keys;
    for (const Translation& t : translations)
        if (std::find(keys.begin(), keys.end(), t.key) == keys.end()) keys.push_back(t.key);
    return keys;
}

// The new label starts with the three default entries, so the copy has all three languages even
// when the source lacks one.
Label Label::CopyWithOtherId(int newId) const {
    Label copy(newId);
    for (const Translation& t : translations) copy.Set(t.key, t.value);
    return copy;
}

std::string Label::ToString() const {
    std::string s = "Label (id:" + std::to_string(_id) + ").";
    for (std::size_t i = 0; i < translations.size(); ++i) s += (i ? ", " : " ") + translations[i].ToString();
    return s;
}

}  // namespace Varnel
