// Where a texture's pixels come from: its PNG file, else its own description, else a PNG or a
// description of its name under pictures/, else none (drawn as a flat placeholder).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Texture.h"
#include "paint/PictureFiles.h"

namespace {

namespace fs = std::filesystem;

// One row of the table: what the texture is given and the picture that must come out. An empty
// file or paint means that source is not given.
struct Expected {
    const char* texture;
    std::string file, paint;
    int width, height;  // 0 for no picture
    int red, green, blue;
};

TEST(LoadPicture, FileThenOwnDescriptionThenPicturesFolderElseNone) {
    fs::path data = fs::path(testing::TempDir()) / "load_picture_data";
    // Clears what an interrupted earlier run may have left. A failed ASSERT below leaves the test
    // before its final cleanup, so this line matters for the next run.
    fs::remove_all(data);
    fs::create_directories(data / "art");
    fs::create_directories(data / "pictures");
    // The ASSERT inside returns from this lambda, not from the test: a failed write is reported
    // and the test goes on.
    auto png = [](const fs::path& file, int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        Picture picture{width, height, {}};
        // Adds four bytes per pixel, in the order red, green, blue, alpha, with full alpha.
        for (int i = 0; i < width * height; ++i) picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
        ASSERT_EQ(writePng(file.string(), picture), "");
    };
    png(data / "art" / "red.png", 2, 1, 255, 0, 0);
    png(data / "pictures" / "green.png", 1, 3, 0, 255, 0);
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before loadPicture reads it.
    std::ofstream(data / "pictures" / "blue.json") << R"({"size": [4, 4], "background": [0, 0, 1]})";
    const std::string white = R"({"size": [5, 2], "background": [1, 1, 1]})";

    // The sources differ in size as well as colour, so a wrong choice shows at once: the red file
    // is 2 by 1, the white description 5 by 2. In the last row the named file is absent, and the
    // result is no picture; the white description is not used instead.
    for (const Expected& e : {
             Expected{"any", "art/red.png", white, 2, 1, 255, 0, 0},  // the file wins
             Expected{"green", "", white, 5, 2, 255, 255, 255},      // then the record's own description
             Expected{"green", "", "", 1, 3, 0, 255, 0},             // then pictures/NAME.png
             Expected{"blue", "", "", 4, 4, 0, 0, 255},              // then pictures/NAME.json
             Expected{"nothing", "", "", 0, 0, 0, 0, 0},
             Expected{"any", "art/gone.png", white, 0, 0, 0, 0, 0},  // a named file that is not there
         }) {
        SCOPED_TRACE(std::string(e.texture) + " " + e.file + " " + e.paint);
        Texture texture(e.texture);
        texture.file = e.file;
        texture.paint = e.paint;
        std::vector<std::string> problems;
        Picture image = loadPicture(texture, data.string(), problems);
        EXPECT_EQ(image.width, e.width);
        EXPECT_EQ(image.height, e.height);
        // Fatal on purpose, since the lines below read the first pixel. For the 5 by 2 picture the
        // size must be 40 bytes.
        ASSERT_EQ(image.rgba.size(), std::size_t(e.width) * e.height * 4);
        // No picture was expected and none came, so there is no pixel to compare.
        if (image.rgba.empty()) continue;
        EXPECT_EQ(image.rgba[0], e.red);
        EXPECT_EQ(image.rgba[1], e.green);
        EXPECT_EQ(image.rgba[2], e.blue);
    }
    fs::remove_all(data);
}

// What is wrong with a picture is said with its file, its texture and why.
TEST(LoadPicture, AProblemNamesTheFileTheTextureAndWhy) {
    // A folder of its own, so that the cleanup of the other test cannot remove these files.
    fs::path data = fs::path(testing::TempDir()) / "load_picture_problems";
    fs::remove_all(data);
    fs::create_directories(data / "pictures");
    // Cut off inside the strokes list, so it cannot be parsed.
    std::ofstream(data / "pictures" / "broken.json") << R"({"size": [4, 4], "strokes": [)";
    // Two faults in one stroke: 1e39 is larger than a float can hold, about 3.4e38, and the colour
    // has just three digits. Both must be reported, each under its own field.
    std::ofstream(data / "pictures" / "odd.json") << R"({"size": [4, 4], "strokes": [{"circle": [2, 2, 1e39], "fill": "#fff"}]})";
    // The source names where a texture's own description was read from, and the message then
    // starts with it in place of a file under pictures. Each text in said must occur somewhere in
    // the messages.
    struct Case {
        const char* texture;
        std::string file, paint, source;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"broken", "", "", "", {(data / "pictures" / "broken.json").string() + ": malformed JSON (", "parse error"}},
        {"odd", "", "", "", {"odd.json: texture \"odd\", field \"strokes[0].circle\": 1e+39", "field \"strokes[0].fill\""}},
        {"gone", "art/gone.png", "", "", {"texture \"gone\", file art/gone.png: cannot be read as a PNG"}},
        {"own", "", R"({"size": [4, 4], "strokes": [{"squiggle": 1}]})", "scenes/Box.json",
         {"scenes/Box.json: texture \"own\", field \"strokes[0]\": no shape"}},
    };
    for (const Case& c : cases) {
        Texture texture(c.texture);
        texture.file = c.file;
        texture.paint = c.paint;
        texture.source = c.source;
        std::vector<std::string> problems;
        // The returned picture is ignored; this test looks at the messages alone.
        loadPicture(texture, data.string(), problems);
        // Joined into one string, so a fragment may be found in any message and a failure prints
        // them together.
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        for (const std::string& s : c.said) EXPECT_NE(all.find(s), std::string::npos) << c.texture << ": " << s << " in\n" << all;
    }
    fs::remove_all(data);
}

}  // namespace
