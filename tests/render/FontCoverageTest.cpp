// Every text the game can show has its glyphs in the game's fonts: each label in each of its
// languages, and each text of the screens and pictures in the data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "paint/FontFaces.h"
#include "paint/Utf8.h"

namespace {

const std::string source = BOXWORK_SOURCE_DIR;

// The characters of the text that no face has, or "" when every one is there.
std::string uncovered(const FontFaces& faces, const std::string& text) {
    std::string missing;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t begin = i;
        char32_t c = utf8::next(text, i);
        if (c != '\n' && c != ' ' && !faces.has(c)) missing += text.substr(begin, i - begin);
    }
    return missing;
}

// Every "text" value anywhere in a JSON document.
void collectTexts(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "text" && it->is_string()) out.push_back(it->get<std::string>());
            else collectTexts(*it, out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) collectTexts(e, out);
    }
}

TEST(FontCoverage, EveryLabelInEveryLanguageHasItsGlyphs) {
    FontFaces faces;
    ASSERT_TRUE(faces.loaded());
    std::ifstream in(source + "/data/resources/LabelsData.json");
    nlohmann::json table = nlohmann::json::parse(in);
    int checked = 0;
    for (const auto& label : table.at("labels"))
        for (const auto& translation : label.at("translations")) {
            std::string language = translation.at(0), text = translation.at(1);
            EXPECT_EQ(uncovered(faces, text), "") << "label " << label.at("id") << " in " << language;
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

TEST(FontCoverage, EveryTextOfTheScenesAndPicturesHasItsGlyphs) {
    FontFaces faces;
    ASSERT_TRUE(faces.loaded());
    for (const char* folder : {"data", "boxes", "levelzero"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source + "/" + folder)) {
            if (entry.path().extension() != ".json" || entry.path().filename() == "LabelsData.json") continue;
            std::ifstream in(entry.path());
            std::vector<std::string> texts;
            collectTexts(nlohmann::json::parse(in), texts);
            for (const std::string& text : texts)
                EXPECT_EQ(uncovered(faces, text), "") << entry.path().string() << ": " << text;
        }
}

}  // namespace
