/*
 * Answers what the game asks about its surroundings: language, quitting, links and resource files.
 * The constructor takes one locale, given or from the environment, and derives both the language
 * name and the culture name from it. Quitting only sets a flag and logs it; a link is logged and
 * passed to an opener if one is set.
 */
#include "engine/Application.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/World.h"

namespace {
// "ru_RU.UTF-8" or "zh-Hant" to the device language names the game compares against.
std::string languageFromCode(const std::string& code) {
    std::string lower;
    for (char c : code) lower += char(std::tolower(static_cast<unsigned char>(c)));
    auto starts = [&](const char* p) { return lower.rfind(p, 0) == 0; };
    if (starts("zh")) {
        // Traditional is tested first, so "zh-Hant-CN" is Traditional although it also holds "cn".
        // Plain "zh" gives "Chinese".
        if (lower.find("hant") != std::string::npos || lower.find("tw") != std::string::npos ||
            lower.find("hk") != std::string::npos)
            return "ChineseTraditional";
        if (lower.find("hans") != std::string::npos || lower.find("cn") != std::string::npos)
            return "ChineseSimplified";
        return "Chinese";
    }
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"ru", "Russian"}, {"uk", "Ukrainian"}, {"be", "Belarusian"},
        {"de", "German"},  {"fr", "French"},  {"es", "Spanish"},   {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"}, {"pt", "Portuguese"}, {"pl", "Polish"}};
    // Only the start has to match: "ru_RU.UTF-8" gives "Russian", while "sv_SE" matches nothing
    // here, has no capital in front and ends as "Unknown".
    for (auto& [prefix, name] : names)
        if (starts(prefix)) return name;
    // A full name given on the command line ("English", "Chinese") stands as it is.
    if (!code.empty() && std::isupper(static_cast<unsigned char>(code[0]))) return code;
    return "Unknown";
}

// Empty variables, "C" and "POSIX" name no language, so the search goes on: LC_ALL=C with
// LANG=de_DE.UTF-8 and nothing between gives "de_DE.UTF-8".
std::string environmentLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) {
            std::string locale = v;
            if (locale == "POSIX" || locale == "C" || locale.rfind("C.", 0) == 0) continue;
            return locale;
        }
    return "en_US";
}

std::string cultureFrom(const std::string& locale) {
    // "ru_RU.UTF-8" becomes "ru-RU"; without a dot, find returns npos and the whole string is
    // kept.
    std::string c = locale.substr(0, locale.find('.'));
    for (char& ch : c)
        if (ch == '_') ch = '-';
    return c;
}
}  // namespace

Application::Application(World& world, std::string language) : world_(world) {
    std::string locale = language.empty() ? environmentLocale() : language;
    systemLanguage_ = languageFromCode(locale);
    cultureName_ = cultureFrom(locale);
}

void Application::quit() {
    quitRequested_ = true;
    world_.log().write("Application quit");
}

void Application::openLink(const std::string& url) {
    world_.log().write("Open link " + url);
    if (linkOpener_) linkOpener_(url);
}

std::string Application::resourcePath(const std::string& name) const {
    return world_.config().dataDir + "/resources/" + name;
}

bool Application::readResource(const std::string& name, std::string& contents) const {
    // Resource names are plain names; nothing outside the resources folder is reachable.
    if (name.empty() || name.find("..") != std::string::npos || name[0] == '/') return false;
    std::ifstream in(resourcePath(name));
    if (!in) return false;
    std::stringstream s;
    s << in.rdbuf();
    // An empty file still counts as read and gives "". When the result is false, `contents` is
    // left as it was.
    contents = s.str();
    return true;
}
