// Every label and scene text, in each language, fitted into the rectangle it is shown in: read
// at a size that can be read, wrapped between words only, never a Chinese character alone on a
// line nor a line opened by a closing mark.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "paint/Utf8.h"
#include "render/Glyphs.h"

namespace {

const std::string source = BOXWORK_SOURCE_DIR;

// Labels set at run time, by the text they are shown in.
const std::map<std::string, std::vector<int>> shownAtRunTime = {
    {"MainHint", {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74,
                  75, 76, 77, 78, 79, 80, 81, 82, 83, 92, 100, 101, 102, 103, 104, 105, 106, 111, 112, 113, 114, 115}},
    {"NotyText", {23, 24, 26, 27, 28, 40, 41, 42, 43, 44, 45, 46, 47, 48, 86, 93, 94, 95, 96, 97, 98, 99}},
    {"SoundLabel", {89, 90}},
    {"MusicLabel", {89, 90}},
    {"loadText", {16, 110, 117}},
    {"Stage_Info", {107, 120, 108, 109}},
    {"StageTitle", {107, 120, 108, 109}},
};

struct Shown {
    std::string where;  // scene file and object name
    std::string name;
    float width, height;
    std::vector<int> labels;
    std::string text;  // a scene's own text
};

// A text's rectangle as it is shown: the scales in the data are panels' hidden states.
void collect(const nlohmann::json& object, const std::string& file, std::vector<Shown>& out) {
    const nlohmann::json *rect = nullptr, *text = nullptr, *label = nullptr;
    static const nlohmann::json none = nlohmann::json::array();
    auto listed = object.find("components");
    for (const auto& c : listed != object.end() ? *listed : none) {
        std::string type = c.value("type", "");
        if (type == "UiRect") rect = &c;
        else if (type == "UiText") text = &c;
        else if (type == "MultiLangTextUI" || type == "MultiLangSimpleTextUI") label = &c;
    }
    if (rect && text) {
        std::string name = object.value("name", "");
        Shown shown{file + " " + name, name, rect->at("size")[0].get<float>(), rect->at("size")[1].get<float>(), {},
                    text->value("text", "")};
        if (label && label->value("labelID", 0) > 0) shown.labels.push_back(label->value("labelID", 0));
        if (auto it = shownAtRunTime.find(name); it != shownAtRunTime.end())
            shown.labels.insert(shown.labels.end(), it->second.begin(), it->second.end());
        out.push_back(shown);
    }
    if (auto children = object.find("children"); children != object.end())
        for (const auto& child : *children) collect(child, file, out);
}

std::vector<Shown> everyText() {
    std::vector<Shown> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        std::string path = entry.path().string(), relative = path.substr(source.size() + 1);
        bool scene = relative.rfind("data/scenes/", 0) == 0 ||
                     (relative.rfind("boxes/", 0) == 0 && path.ends_with(".scene.json"));
        if (!scene || !path.ends_with(".json")) continue;
        std::ifstream in(path);
        nlohmann::json document = nlohmann::json::parse(in);
        for (const auto& object : document.value("objects", nlohmann::json::array()))
            collect(object, relative, out);
    }
    return out;
}

bool ideographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
bool letter(char32_t c) { return c != ' ' && c != '\n' && !ideographic(c); }
bool closingMark(char32_t c) { return std::u32string_view(U",.!?:;)、。，！？：；）」』】》").find(c) != std::u32string_view::npos; }

std::u32string decode(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) out += utf8::next(s, i);
    return out;
}

// What is wrong with a text laid out in its box, or "" when nothing is.
std::string faults(Glyphs& glyphs, const std::string& text, float width, float height) {
    Glyphs::Fit fit = glyphs.fit(text, width, height);
    std::string found;
    if (fit.size < Glyphs::smallestReadable) found += " size " + std::to_string(fit.size);
    if (fit.breakWords) found += " words broken to fit";
    const auto& lines = glyphs.breakLines(text, fit.size, width, fit.breakWords);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::u32string line = decode(std::string_view(text).substr(lines[n].begin, lines[n].end - lines[n].begin));
        int characters = 0;
        for (char32_t c : line) characters += ideographic(c) && !closingMark(c);
        if (characters == 1 && line.size() <= 2 && lines.size() > 1) found += " one character alone on line " + std::to_string(n);
        if (n == 0 || line.empty()) continue;
        if (closingMark(line.front())) found += " line " + std::to_string(n) + " starts with a closing mark";
        std::u32string before = decode(std::string_view(text).substr(0, lines[n].begin));
        if (lines[n - 1].end == lines[n].begin && !before.empty() && letter(before.back()) && letter(line.front()))
            found += " a word broken before line " + std::to_string(n);
    }
    return found;
}

TEST(TextFit, EveryLabelAndSceneTextReadsWholeInItsRectangle) {
    Glyphs glyphs;
    ASSERT_TRUE(glyphs.loaded());
    std::ifstream in(source + "/data/resources/LabelsData.json");
    nlohmann::json table = nlohmann::json::parse(in);
    std::map<int, std::vector<std::string>> translations;
    for (const auto& label : table.at("labels"))
        for (const auto& t : label.at("translations")) translations[label.at("id").get<int>()].push_back(t.at(1));

    std::set<int> shown;
    for (const Shown& s : everyText()) {
        SCOPED_TRACE(s.where);
        if (!s.text.empty()) {
            EXPECT_EQ(faults(glyphs, s.text, s.width, s.height), "") << s.text;
        }
        for (int id : s.labels) {
            ASSERT_TRUE(translations.count(id)) << "no label " << id;
            shown.insert(id);
            for (const std::string& text : translations[id])
                EXPECT_EQ(faults(glyphs, text, s.width, s.height), "") << "label " << id << ": " << text;
        }
    }
    for (const auto& [id, texts] : translations) EXPECT_TRUE(shown.count(id)) << "label " << id << " is shown nowhere";
}

// The rules themselves, where the game's texts do not show them.
TEST(TextFit, LinesBreakBetweenWordsAndKeepCharactersTogether) {
    Glyphs glyphs;
    ASSERT_TRUE(glyphs.loaded());
    auto wrapped = [&](const std::string& text, int size, float width, bool breakWords = false) {
        std::vector<std::string> out;
        for (const Glyphs::Line& l : glyphs.breakLines(text, size, width, breakWords))
            out.push_back(text.substr(l.begin, l.end - l.begin));
        return out;
    };
    float em = glyphs.glyph(U'码', 20).advance;
    struct Case {
        const char* text;
        float ems;  // the box's width
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"一二三四五六七八九", 8.5f, {"一二三四五六七", "八九"}},   // not 九 alone
        {"一二三四五六七，八", 7.5f, {"一二三四五六", "七，八"}},  // not a line opened by ，
        {"一二三四五六七（八", 7.5f, {"一二三四五六", "七（八"}},  // nor one ended by （
        {"UV灯亮了", 3.2f, {"UV灯", "亮了"}},                       // a Latin word kept whole
    };
    for (const Case& c : cases) EXPECT_EQ(wrapped(c.text, 20, c.ems * em), c.lines) << c.text;
    // A word wider than the box stays whole unless breaking words is asked for.
    EXPECT_EQ(wrapped("Конфиденциальность", 20, 100), std::vector<std::string>{"Конфиденциальность"});
    EXPECT_GT(wrapped("Конфиденциальность", 20, 100, true).size(), 1u);
}

// Shrinking comes before breaking a word, down to the smallest readable size; below it the
// word is broken.
TEST(TextFit, AWordIsBrokenOnlyWhereTheSmallestReadableSizeCannotHoldIt) {
    Glyphs glyphs;
    ASSERT_TRUE(glyphs.loaded());
    const std::string word = "Конфиденциальность";
    float atReadable = 0;
    for (const Glyphs::Line& l : glyphs.breakLines(word, Glyphs::smallestReadable, 0, false)) atReadable = l.width;
    Glyphs::Fit roomy = glyphs.fit(word, atReadable + 1, 60);
    EXPECT_FALSE(roomy.breakWords);
    EXPECT_GE(roomy.size, Glyphs::smallestReadable);
    Glyphs::Fit tight = glyphs.fit(word, atReadable * 0.6f, 60);
    EXPECT_TRUE(tight.breakWords);
    EXPECT_EQ(tight.size, Glyphs::smallestReadable);
}

}  // namespace
