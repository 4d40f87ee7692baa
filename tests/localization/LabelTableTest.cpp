/*
 * Checks the label file against the project: ids are unique and have three translations, ids used
 * in sources and scenes exist in the file, and malformed tables are refused with a message. The
 * used ids come from scanning the text of those files with regular expressions, topped up in the
 * test with ids that are shown by fixed number.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "localization/LabelsData.h"

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Varnel::LabelsData table() {
    Varnel::LabelsData data;
    std::string error;
    EXPECT_TRUE(Varnel::LabelsData::parse(read(std::string(BOXWORK_SOURCE_DIR) + "/data/resources/LabelsData.json"),
                                          data, error))
        << error;
    return data;
}

// Every id the game's code or scenes set, by the forms they set them in.
std::set<int> idsInUse() {
    // Takes the number after a setter or an assignment: setLabelID(42), setLabel(text, 42) and
    // labelID = 42 each give 42. The comparison labelID == 42 doesn't match, nor does an id held
    // in a variable, nor a setLabel whose first argument contains parentheses.
    const std::regex code(
        R"re((?:(?:setLabelID|setLabel\([^,()]+,|SetLabelId",|Stage\{)\s*\(?|(?:ShowHint|labelID)\s*=)\s*(\d+))re");
    const std::regex scene(R"re("(?:labelID|ShowHint)"\s*:\s*(\d+))re");
    std::set<int> ids;
    for (const char* folder : {"shell", "camera", "localization", "boxes", "levelzero", "data/scenes"}) {
        fs::path root = fs::path(BOXWORK_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            std::string ext = entry.path().extension().string();
            const std::regex* form = ext == ".json" ? &scene : (ext == ".cpp" || ext == ".h") ? &code : nullptr;
            if (!form) continue;
            std::string text = read(entry.path());
            for (std::sregex_iterator m(text.begin(), text.end(), *form), end; m != end; ++m)
                ids.insert(std::stoi((*m)[1]));
        }
    }
    return ids;
}

TEST(LabelTableTest, EveryLabelHasItsThreeLanguagesOnce) {
    Varnel::LabelsData data = table();
    std::set<int> seen;
    for (Varnel::Label& label : data._labels) {
        EXPECT_TRUE(seen.insert(label.id()).second) << "label " << label.id() << " twice";
        EXPECT_EQ(label.translations.size(), 3u) << label.ToString();
        for (Varnel::Language l : {Varnel::Language::English, Varnel::Language::Russian, Varnel::Language::Chinese})
            EXPECT_FALSE(label.Get(l).empty()) << label.ToString();
    }
}

TEST(LabelTableTest, EveryIdTheGameSetsIsInTheTable) {
    std::set<int> present;
    // The loop binds to a member of the table returned by value, which keeps that temporary alive
    // until the loop ends.
    for (Varnel::Label& label : table()._labels) present.insert(label.id());
    std::set<int> used = idsInUse();
    // The ids the loader, the menu, the hints and the inventory show by fixed number.
    for (int id : {16, 110, 117, 107, 120, 108, 109, 89, 90, 92, 23, 24, 26, 27, 28, 40, 41, 42, 43, 44, 45, 46,
                   47, 48, 86, 93, 94, 95, 96, 97, 98, 99})
        used.insert(id);
    for (int id = 51; id <= 83; ++id) used.insert(id);
    for (int id = 100; id <= 106; ++id) used.insert(id);
    for (int id = 111; id <= 115; ++id) used.insert(id);
    used.erase(0);  // a text the code fills in later
    // An EXPECT in a loop carries on after a failure, so one run names all the missing ids.
    for (int id : used) EXPECT_TRUE(present.count(id)) << "label " << id << " is set but not in LabelsData.json";
}

TEST(LabelTableTest, MalformedTablesAreRefused) {
    // In order: a root that isn't an object, labels that isn't a list, a label without an id, an
    // unknown language, and text that isn't JSON.
    const char* bad[] = {"[]", R"({"labels": 3})", R"({"labels": [{"translations": []}]})",
                         R"({"labels": [{"id": 1, "translations": [["Klingon", "x"]]}]})", "not json"};
    for (const char* text : bad) {
        Varnel::LabelsData data;
        std::string error;
        EXPECT_FALSE(Varnel::LabelsData::parse(text, data, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
