/*
 * Tests the stroke recogniser in two parts. The first builds letters from lines and arcs, stores
 * some as templates and checks that other drawings of them, turned, resized and shaken, are still
 * named by both search variants, and that strokes without length or width do no harm. The second
 * loads template libraries from JSON files in a temporary folder, where a resource file is the
 * source and a copy of it is kept in a save folder. Both parts turn point lists into gestures with
 * makeGesture() before recognising them.
 */
#include "engine/GestureRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr float pi = 3.14159265f;

using Stroke = std::vector<Vec2>;

// Points every `step` units along a polyline, as a finger would leave them.
Stroke along(const Stroke& corners, float step) {
    Stroke out{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        Vec2 a = corners[i - 1], b = corners[i];
        // At least one step, so a segment shorter than `step` still adds its end corner. The count
        // is rounded down and the points spread evenly: 100 units at step 7 give 14 points about
        // 7.14 apart. k starts at 1 because the segment's first point is already in the list.
        int n = std::max(1, int(Vec2::distance(a, b) / step));
        for (int k = 1; k <= n; ++k) out.push_back(a + (b - a) * (float(k) / n));
    }
    return out;
}

// Points on a circle of radius 100 about the origin, with both end angles included. The division
// by count - 1 means count must be at least 2.
Stroke arc(float fromDegrees, float toDegrees, int count) {
    Stroke out;
    for (int i = 0; i < count; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * i / (count - 1)) * pi / 180;
        out.push_back({100 * std::cos(a), 100 * std::sin(a)});
    }
    return out;
}

// Begins and ends at the top, so the last point falls on the first and the ring is closed.
Stroke circle(int count) { return arc(90, 450, count); }
// Runs from upper right over the left side to lower right, leaving the gap on the right.
Stroke letterC(int count) { return arc(60, 300, count); }
Stroke letterL(float step) { return along({{0, 0}, {0, -200}, {120, -200}}, step); }
// One stroke without lifting: down the stem, back up to its middle, out along the upper arm, back,
// and out along the lower arm.
Stroke zigzagK(float step) { return along({{0, 0}, {0, -200}, {0, -100}, {100, 0}, {0, -100}, {100, -200}}, step); }

// Moved, turned about the origin, sized and shaken a little, the way a second drawing differs.
Stroke redrawn(Stroke s, float degrees, float scale, Vec2 offset, float shake) {
    // The order is turn, scale, then move. The shake is added after scaling, so it is in final
    // units and does not grow with the letter; being a sine of the index, it is the same in every
    // run.
    float a = degrees * pi / 180, c = std::cos(a), sn = std::sin(a);
    for (std::size_t i = 0; i < s.size(); ++i) {
        Vec2 p = s[i];
        float jitter = shake * std::sin(float(i) * 2.7f);
        s[i] = Vec2((p.x * c - p.y * sn) * scale + offset.x + jitter, (p.x * sn + p.y * c) * scale + offset.y - jitter);
    }
    return s;
}

// The point counts differ from those in drawings(), for example 40 against 90 for the circle, so a
// match cannot depend on equal sampling.
GestureRecognizer letters() {
    GestureRecognizer recognizer;
    recognizer.addTemplate(GestureRecognizer::makeGesture(circle(40), "o"));
    recognizer.addTemplate(GestureRecognizer::makeGesture(letterC(30), "c"));
    recognizer.addTemplate(GestureRecognizer::makeGesture(letterL(10), "l"));
    recognizer.addTemplate(GestureRecognizer::makeGesture(zigzagK(10), "k"));
    return recognizer;
}

struct Drawn {
    const char* label;
    Stroke stroke;
    const char* expected;
};

// The first four differ from the templates only in how densely they are sampled. The others are
// also turned by up to 120 degrees, scaled from 0.2 to 4 and moved far off, none of which may
// change the name.
std::vector<Drawn> drawings() {
    return {
        {"circle", circle(90), "o"},
        {"C", letterC(55), "c"},
        {"L", letterL(4), "l"},
        {"K", zigzagK(7), "k"},
        {"circle turned and small", redrawn(circle(70), 75, 0.2f, {500, 300}, 1), "o"},
        {"C turned", redrawn(letterC(50), 30, 1.5f, {-40, 900}, 2), "c"},
        {"L turned and large", redrawn(letterL(5), -35, 4, {1000, -1000}, 3), "l"},
        {"K turned", redrawn(zigzagK(6), 120, 0.7f, {10, 10}, 1), "k"},
    };
}

TEST(GestureRecognition, BothVariantsNameTheDrawnLetter) {
    const GestureRecognizer recognizer = letters();
    // The flag chooses how the best angle is found: false for the golden section search, true for
    // the angular comparison. Both must agree on every drawing.
    for (bool protractor : {false, true})
        for (const Drawn& d : drawings()) {
            SCOPED_TRACE(std::string(d.label) + (protractor ? " (angular)" : " (golden section)"));
            GestureResult result = recognizer.recognize(GestureRecognizer::makeGesture(d.stroke), protractor);
            EXPECT_EQ(result.name, d.expected);
            EXPECT_GT(result.score, 0.5f);
            EXPECT_LE(result.score, 1.0f);
        }
}

TEST(GestureRecognition, TemplateItselfScoresNearlyOne) {
    const GestureRecognizer recognizer = letters();
    for (bool protractor : {false, true}) {
        GestureResult result = recognizer.recognize(GestureRecognizer::makeGesture(zigzagK(10)), protractor);
        EXPECT_EQ(result.name, "k");
        EXPECT_GT(result.score, 0.99f);  // the search stops within 2 degrees of the best angle
    }
}

TEST(GestureRecognition, NormalisedGestureIsCentredAndSquare) {
    Gesture g = GestureRecognizer::makeGesture(redrawn(letterC(20), 33, 7, {300, -80}, 0));
    ASSERT_EQ(g.points.size(), std::size_t(GestureRecognizer::sampleCount));
    // The vector holds x and y of each sample, hence twice the count.
    ASSERT_EQ(g.vector.size(), 2u * GestureRecognizer::sampleCount);
    Vec2 sum, low = g.points[0], high = g.points[0];
    for (Vec2 p : g.points) {
        sum += p;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    EXPECT_NEAR(sum.x / g.points.size(), 0, 1e-3f);
    EXPECT_NEAR(sum.y / g.points.size(), 0, 1e-3f);
    // The stroke was drawn 7 times larger and far from the origin, yet its bounding box must come
    // out as 250 on both sides with its centroid at zero.
    EXPECT_NEAR(high.x - low.x, 250, 1e-2f);
    EXPECT_NEAR(high.y - low.y, 250, 1e-2f);
    float length = 0;
    for (float v : g.vector) length += v * v;
    // The sum of squares is compared without a root, since a unit vector gives 1 either way.
    EXPECT_NEAR(length, 1, 1e-4f);
}

TEST(GestureRecognition, StrokesWithoutLengthMatchNothing) {
    const GestureRecognizer recognizer = letters();
    // No points, one point, and thirty points on the same spot: in each the path length is zero,
    // so resampling has no distance to divide into steps.
    const Stroke cases[] = {{}, {{5, 5}}, Stroke(30, Vec2(7, -3))};
    for (const Stroke& s : cases)
        for (bool protractor : {false, true}) {
            SCOPED_TRACE(s.size());
            GestureResult result = recognizer.recognize(GestureRecognizer::makeGesture(s), protractor);
            EXPECT_EQ(result.name, "");
            EXPECT_EQ(result.score, 0);
        }
}

TEST(GestureRecognition, StraightLinesGiveNoNaN) {
    GestureRecognizer recognizer = letters();
    // A vertical line has no width, so scaling its box to a square would divide by zero or by next
    // to nothing.
    recognizer.addTemplate(GestureRecognizer::makeGesture({{0, 0}, {0, -100}}, "line"));
    for (bool protractor : {false, true}) {
        // A vertical line, a horizontal one, and one that doubles back to where it began. Each
        // must still get a real score and some name, even when no template is a good match.
        const Stroke strokes[] = {{{3, 3}, {3, 90}}, {{0, 0}, {50, 0}, {100, 0}}, {{0, 0}, {10, 10}, {0, 0}}};
        for (const Stroke& s : strokes) {
            GestureResult result = recognizer.recognize(GestureRecognizer::makeGesture(s), protractor);
            EXPECT_FALSE(std::isnan(result.score));
            EXPECT_FALSE(result.name.empty());
        }
        // The template runs down for 100 units and this stroke runs up for 87, so neither
        // direction nor length may matter.
        EXPECT_EQ(recognizer.recognize(GestureRecognizer::makeGesture({{3, 3}, {3, 90}}), protractor).name, "line");
    }
}

TEST(GestureRecognition, EmptyLibraryMatchesNothing) {
    GestureRecognizer recognizer;
    GestureResult result = recognizer.recognize(GestureRecognizer::makeGesture(circle(40)), false);
    EXPECT_EQ(result.name, "");
    EXPECT_EQ(result.score, 0);
}

// Gives each test its own temporary folder with a library of three templates in resources. load()
// passes both folders to the recogniser, and TearDown removes the whole tree.
class GestureLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp() writes the final name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/gesturetest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        resources = root / "resources";
        // Only named here, not created: the loader has to make the folder when it stores its copy.
        save = root / "save";
        fs::create_directories(resources);
        // "o" is there twice on purpose, since several templates may share a name and all must be
        // kept, in file order.
        write(resources / "shapes.json", library({{"l", letterL(10)}, {"o", circle(40)}, {"o", circle(12)}}));
    }
    void TearDown() override { fs::remove_all(root); }

    // Names go into the JSON without escaping, so they must not contain quotes or backslashes.
    static std::string library(const std::vector<std::pair<std::string, Stroke>>& templates) {
        std::ostringstream out;
        out << "[";
        for (std::size_t t = 0; t < templates.size(); ++t) {
            out << (t ? "," : "") << "{\"name\":\"" << templates[t].first << "\",\"points\":[";
            const Stroke& s = templates[t].second;
            for (std::size_t i = 0; i < s.size(); ++i) out << (i ? "," : "") << "[" << s[i].x << "," << s[i].y << "]";
            out << "]}";
        }
        out << "]";
        return out.str();
    }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test loads it.
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string read(const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool load(GestureRecognizer& r, bool renew, const std::string& name = "shapes") {
        return r.loadLibrary(name, resources.string(), save.string(), renew);
    }
    std::vector<std::string> names(const GestureRecognizer& r) {
        std::vector<std::string> out;
        for (const Gesture& g : r.templates()) out.push_back(g.name);
        return out;
    }

    fs::path root, resources, save;
};

TEST_F(GestureLibrary, FirstLoadKeepsACopyAndLaterLoadsReadIt) {
    GestureRecognizer recognizer;
    ASSERT_TRUE(load(recognizer, false)) << recognizer.error();
    EXPECT_EQ(names(recognizer), (std::vector<std::string>{"l", "o", "o"}));
    EXPECT_EQ(read(save / "shapes.json"), read(resources / "shapes.json"));
    EXPECT_EQ(recognizer.recognize(GestureRecognizer::makeGesture(circle(50)), true).name, "o");

    // Gives the copy different contents from the resource, so the names that come back tell which
    // file was read.
    write(save / "shapes.json", library({{"k", zigzagK(10)}}));
    GestureRecognizer fromCopy;
    ASSERT_TRUE(load(fromCopy, false));
    EXPECT_EQ(names(fromCopy), std::vector<std::string>{"k"});

    GestureRecognizer renewed;
    // Renewing passes over the existing copy, reads the resource and writes the copy afresh.
    ASSERT_TRUE(load(renewed, true));
    EXPECT_EQ(names(renewed), (std::vector<std::string>{"l", "o", "o"}));
    EXPECT_EQ(read(save / "shapes.json"), read(resources / "shapes.json"));
}

TEST_F(GestureLibrary, BrokenCopyIsMadeAgain) {
    fs::create_directories(save);
    // Cut off in the middle of a point, so it does not parse. The load must fall back to the
    // resource and replace this file.
    write(save / "shapes.json", "[{\"name\":\"l\",\"points\":[[0,");
    GestureRecognizer recognizer;
    ASSERT_TRUE(load(recognizer, false)) << recognizer.error();
    EXPECT_EQ(names(recognizer).size(), 3u);
    EXPECT_EQ(read(save / "shapes.json"), read(resources / "shapes.json"));
}

TEST_F(GestureLibrary, UnusableLibrariesAreRefused) {
    struct Case {
        const char* name;
        const char* text;  // written as resources/<name>.json when given
    };
    // The first has no file and the second is a name that leads out of the folder. The rest are
    // files that are not JSON, not a list, lack a name, or hold a point with one coordinate or
    // with text.
    const Case cases[] = {
        {"missing", nullptr},
        {"../shapes", nullptr},
        {"garbage", "not json"},
        {"object", "{\"name\":\"l\",\"points\":[]}"},
        {"nameless", "[{\"points\":[[0,0],[1,1]]}]"},
        {"badpoint", "[{\"name\":\"l\",\"points\":[[0,0],[1]]}]"},
        {"textpoint", "[{\"name\":\"l\",\"points\":[[0,\"x\"]]}]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) write(resources / (std::string(c.name) + ".json"), c.text);
        GestureRecognizer recognizer;
        EXPECT_FALSE(load(recognizer, false, c.name));
        EXPECT_FALSE(recognizer.error().empty());
        // The bad point in "badpoint" comes after a good one, so nothing read before the error may
        // be left behind.
        EXPECT_TRUE(recognizer.templates().empty());
    }
    // Where a copy of "../shapes" would land if the name were simply joined to the save folder.
    EXPECT_FALSE(fs::exists(root / "shapes.json"));
}

TEST_F(GestureLibrary, WithoutASaveFolderReadsTheResource) {
    GestureRecognizer recognizer;
    ASSERT_TRUE(recognizer.loadLibrary("shapes", resources.string(), "", false));
    EXPECT_EQ(names(recognizer).size(), 3u);
    EXPECT_FALSE(fs::exists(save));
}

}  // namespace
