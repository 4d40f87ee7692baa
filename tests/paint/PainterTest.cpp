/*
 * Paints small pictures from JSON descriptions and checks the resulting pixels: colours, shapes,
 * text, seeded patterns, tiling and the handling of malformed or extreme values. Descriptions go
 * through Painter, and the tests read the RGBA bytes back by position, by covered area or by
 * counting visible pixels. Messages arrive by a side route: an assetRecord::Check that is alive
 * during painting collects them without being passed to the painter, so it must be declared before
 * the call. Exact values are compared where a pixel is fully covered, and tolerances are used for
 * blended or edge pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "paint/Painter.h"

namespace {

// Channels are held as int, so that they print as numbers and differences between them can be
// negative.
struct Pixel {
    int r, g, b, a;
};

Pixel at(const Picture& p, int x, int y) {
    // Rows are stored from the top, four bytes per pixel. In a picture 20 wide, pixel (5, 5)
    // starts at (5 * 20 + 5) * 4 = 420. There is no bounds check, so a test that might get an
    // empty picture asserts its size first.
    const unsigned char* c = &p.rgba[(size_t(y) * p.width + x) * 4];
    return {c[0], c[1], c[2], c[3]};
}

// The text must be well-formed JSON, as parse throws otherwise. Descriptions that are valid JSON
// but wrong in content reach the painter.
Picture paint(const char* description) {
    Painter painter;
    return painter.paint(nlohmann::json::parse(description));
}

// Pixels of the picture whose alpha is above half.
int inked(const Picture& p) {
    int n = 0;
    // Index 3 is the first pixel's alpha, and steps of 4 stay on alpha. The comparison adds 0 or
    // 1.
    for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] > 127;
    return n;
}

}  // namespace

TEST(Painter, SizeOutOfRangeOrMissingGivesEmptyPicture) {
    // The bad sizes are a missing one, a zero side, a single number, a side that is too long and a
    // string; the last description is not an object at all. Each gives width 0 and no bytes.
    for (const char* d : {R"({})", R"({"size": [0, 10]})", R"({"size": [10]})", R"({"size": [100000, 10]})",
                          R"({"size": "big"})", R"([1, 2])"}) {
        Picture p = paint(d);
        EXPECT_EQ(p.width, 0) << d;
        EXPECT_TRUE(p.rgba.empty()) << d;
    }
}

TEST(Painter, BackgroundColourFormsAndGradient) {
    // The last two digits are alpha, and 80 in hexadecimal is 128. Green still reads 128 at half
    // alpha, so the stored colour is not multiplied by alpha.
    Picture hex = paint(R"({"size": [4, 4], "background": "#ff800080"})");
    ASSERT_EQ(hex.width, 4);
    Pixel c = at(hex, 1, 1);
    EXPECT_EQ(c.r, 255);
    EXPECT_NEAR(c.g, 128, 1);
    EXPECT_EQ(c.b, 0);
    EXPECT_NEAR(c.a, 128, 1);

    // The array form uses 0 to 1 instead of 0 to 255, and with three numbers alpha is full.
    Picture array = paint(R"({"size": [2, 2], "background": [0, 0, 1]})");
    EXPECT_EQ(at(array, 0, 0).b, 255);
    EXPECT_EQ(at(array, 0, 0).a, 255);

    // From black at the top to white at the bottom.
    Picture g = paint(R"({"size": [2, 100], "background": {"from": "#000000", "to": "#ffffff"}})");
    // Over 100 rows the ramp is about 2.5 percent of 255 in row 2, which is 6, about 129 in row 50
    // and about 249 in row 97.
    EXPECT_LT(at(g, 0, 2).r, 10);
    EXPECT_NEAR(at(g, 0, 50).r, 128, 4);
    EXPECT_GT(at(g, 0, 97).r, 245);
}

TEST(Painter, FilledShapesCoverTheirAreaWithSoftEdges) {
    struct Case {
        const char* stroke;
        double area;
    };
    // The expected areas follow from the shapes: a 40 by 40 rect with radius 20 is a circle of
    // radius 20, the ellipse is pi * 40 * 10, the triangle 60 * 60 / 2, and the arc is a filled
    // quarter of a circle of radius 40, pi * 1600 / 4.
    const Case cases[] = {
        {R"({"rect": [10, 10, 40, 20], "fill": "#ffffff"})", 800},
        {R"({"rect": [10, 10, 40, 40], "radius": 20, "fill": "#ffffff"})", 3.14159 * 400},
        {R"({"circle": [50, 50, 30], "fill": "#ffffff"})", 3.14159 * 900},
        {R"({"ellipse": [50, 50, 40, 10], "fill": "#ffffff"})", 3.14159 * 400},
        {R"({"polygon": [[0, 0], [60, 0], [0, 60]], "fill": "#ffffff"})", 1800},
        {R"({"arc": [50, 50, 40, 0, 90], "fill": "#ffffff"})", 3.14159 * 400},
    };
    for (const Case& c : cases) {
        std::string d = std::string(R"({"size": [100, 100], "strokes": [)") + c.stroke + "]}";
        Picture p = paint(d.c_str());
        double sum = 0;
        // Partly covered pixels count by their alpha, so the sum approximates the true area even
        // with soft edges.
        for (size_t i = 3; i < p.rgba.size(); i += 4) sum += p.rgba[i] / 255.0;
        // Allows 2 percent plus 4 pixels; for the area of 800 that is 20.
        EXPECT_NEAR(sum, c.area, c.area * 0.02 + 4) << c.stroke;
    }
    // Turned a quarter about its middle, a wide bar stands upright.
    Picture bar = paint(R"({"size": [100, 100], "strokes": [{"rect": [10, 40, 80, 20], "angle": 90, "fill": "#ffffff"}]})");
    // The bar spans x 10 to 90 and y 40 to 60. Turned about (50, 50) it spans x 40 to 60 and y 10
    // to 90, so (50, 15) is now inside and (20, 50) outside.
    EXPECT_EQ(at(bar, 50, 15).a, 255);
    EXPECT_EQ(at(bar, 20, 50).a, 0);

    // A circle's rim is partly covered: antialiased, not stair-stepped.
    Picture circle = paint(R"({"size": [100, 100], "strokes": [{"circle": [50, 50, 30.5], "fill": "#ffffff"}]})");
    int partial = 0;
    // Counts pixels that are clearly neither empty nor full. The rim is about 2 * pi * 30.5 = 192
    // pixels long, so more than 60 is a modest demand.
    for (size_t i = 3; i < circle.rgba.size(); i += 4) partial += circle.rgba[i] > 20 && circle.rgba[i] < 235;
    EXPECT_GT(partial, 60);
}

TEST(Painter, LinesHaveTheirWidthAndOutlinesLeaveTheInsideClear) {
    Picture p = paint(R"({"size": [100, 40], "strokes": [{"polyline": [[10, 20], [90, 20]], "line": "#ff0000", "width": 6}]})");
    // A width of 6 reaches 3 pixels to either side of y = 20, that is from 17 to 23. Row 18 is
    // therefore solid, and rows 12 and 28 are clear.
    EXPECT_EQ(at(p, 50, 20).r, 255);
    EXPECT_EQ(at(p, 50, 18).a, 255);
    EXPECT_EQ(at(p, 50, 12).a, 0);
    EXPECT_EQ(at(p, 50, 28).a, 0);
    EXPECT_EQ(at(p, 3, 20).a, 0);  // round ends reach 3 px past the points, no further

    Picture ring = paint(R"({"size": [100, 100], "strokes": [{"circle": [50, 50, 30], "line": "#00ff00", "width": 4}]})");
    // Without a fill the middle stays transparent. The line of width 4 covers distances 28 to 32
    // from the centre, and (80, 50) lies about 30 away.
    EXPECT_EQ(at(ring, 50, 50).a, 0);
    EXPECT_EQ(at(ring, 80, 50).g, 255);
    EXPECT_GT(at(ring, 80, 50).a, 200);

    Picture arc = paint(R"({"size": [100, 100], "strokes": [{"arc": [50, 50, 30, 0, 90], "line": "#0000ff", "width": 4}]})");
    EXPECT_GT(at(arc, 50, 80).a, 200);  // 90 degrees is straight down
    EXPECT_EQ(at(arc, 50, 20).a, 0);
}

TEST(Painter, LaterStrokesGoOverEarlierOnes) {
    Picture p = paint(R"({"size": [20, 20], "background": "#000000", "strokes": [
        {"rect": [0, 0, 20, 20], "fill": "#ff0000"},
        {"rect": [0, 0, 10, 20], "fill": [0, 0, 1, 0.5]}]})");
    Pixel left = at(p, 5, 5), right = at(p, 15, 5);
    // Blue at alpha 0.5 over opaque red leaves half of each, about 128. The right half is outside
    // the second rect and stays pure red.
    EXPECT_NEAR(left.r, 128, 2);
    EXPECT_NEAR(left.b, 128, 2);
    EXPECT_EQ(right.r, 255);
    EXPECT_EQ(right.a, 255);

    // A cut shape makes a hole through everything under it.
    Picture holed = paint(R"({"size": [20, 20], "background": "#ffffff", "strokes": [
        {"circle": [10, 10, 5], "fill": "#000000", "cut": true}]})");
    // A cut removes alpha, so the background disappears too and the black fill does not show.
    EXPECT_EQ(at(holed, 10, 10).a, 0);
    EXPECT_EQ(at(holed, 1, 1).a, 255);
}

TEST(Painter, TextDrawsGlyphsInEveryScriptAndAligns) {
    for (const char* text : {"Play", "Играть", "开始游戏"}) {
        nlohmann::json d = {{"size", {300, 80}},
                            {"strokes", {{{"text", text}, {"at", {150, 40}}, {"size", 40}, {"colour", "#ffffff"},
                                          {"align", "center"}}}}};
        Painter painter;
        Picture p = painter.paint(d);
        // Needed besides the position checks: with nothing drawn, left 300 and right -1 would
        // average 149.5 and pass the centre test, and so would top and bottom.
        EXPECT_GT(inked(p), 200) << text;
        // Starts with reversed limits, so that the first visible pixel sets all four.
        int left = p.width, right = -1, top = p.height, bottom = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (at(p, x, y).a > 127) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        // The tolerances leave room for glyphs whose visible shape is not centred in their advance
        // or line height.
        EXPECT_NEAR((left + right) / 2.0, 150, 8) << text;
        EXPECT_NEAR((top + bottom) / 2.0, 40, 10) << text;
    }
    // Right-aligned text ends at its point; a long line shrinks to its maximum width.
    Picture right = paint(R"({"size": [300, 60], "strokes": [{"text": "Exit", "at": [200, 30], "size": 30, "colour": "#ffffff", "align": "right"}]})");
    int last = -1;
    for (int y = 0; y < right.height; ++y)
        for (int x = 0; x < right.width; ++x)
            if (at(right, x, y).a > 127) last = std::max(last, x);
    // Text ending at x = 200 has its last visible column near 199.
    EXPECT_NEAR(last, 199, 4);
    Picture fit = paint(R"({"size": [300, 60], "strokes": [{"text": "A very long line of words indeed", "at": [10, 30], "size": 30, "colour": "#ffffff", "align": "left", "maxWidth": 100}]})");
    // From x = 10, a maximum width of 100 ends at 110. Checking from 115 leaves a few pixels for
    // soft edges, and the count after the loop shows that the text was shrunk and not dropped.
    for (int y = 0; y < fit.height; ++y)
        for (int x = 115; x < fit.width; ++x) ASSERT_EQ(at(fit, x, y).a, 0);
    EXPECT_GT(inked(fit), 50);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(Painter, MalformedStrokesAreSkippedAndNamed) {
    // Collects the problems reported while it is alive, so it has to stand before the paint call.
    assetRecord::Check check;
    // Skipped strokes keep their place in the count: the bare 7 is strokes[5], and the valid rect
    // after it is strokes[6].
    Picture p = paint(R"({"size": [20, 20], "strokes": [
        {"rect": [0, 0, 20], "fill": "#ffffff"},
        {"circle": [10, 10, 5], "fill": "#fff"},
        {"polygon": [[0, 0], [20, 0]], "fill": "#ffffff"},
        {"text": 5, "at": [0, 0], "colour": "#ffffff"},
        {"squiggle": [1, 2]}, 7,
        {"rect": [5, 5, 2, 2], "fill": "#ffffff"}]})");
    ASSERT_EQ(p.width, 20);
    // The last stroke covers columns and rows 5 and 6, so a solid pixel at (6, 6) shows that
    // painting went on after the bad strokes.
    EXPECT_EQ(at(p, 6, 6).a, 255);
    EXPECT_EQ(at(p, 15, 15).a, 0);
    std::string said = joined(check.problems);
    for (const char* named : {"\"strokes[0].rect\"", "\"strokes[1].fill\"", "\"strokes[3].text\"", "\"strokes[4]\"",
                              "\"strokes[5]\""})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in\n" << said;

    // Broken UTF-8 (which only code can hand over) draws replacement marks, not garbage reads.
    nlohmann::json broken = {{"size", {60, 30}},
                             {"strokes", {{{"text", std::string("a\xff\xe4\xb8")}, {"at", {5, 15}}, {"size", 12}, {"colour", "#ffffff"}}}}};
    // The byte ff cannot occur in UTF-8, and e4 b8 begins a three-byte character whose last byte
    // is absent, so the text also ends in the middle of a character.
    Painter painter;
    EXPECT_GT(inked(painter.paint(broken)), 5);
}

// Numbers far beyond the picture (beyond float range, even) are held to the shape's reach:
// the picture paints, and the field is named.
TEST(Painter, NumbersBeyondRangeAreNamedAndNeverCrash) {
    struct Case {
        const char* stroke;
        const char* named;
    };
    // A float ends at about 3.4e38, so 1e39 does not fit. The value 3e38 does fit, but the
    // distance from -3e38 to 3e38 does not, which is why that polygon is a case of its own.
    const Case cases[] = {
        {R"({"arc": [32, 32, 20, 0, 1e39], "fill": "#ffffff"})", "\"strokes[0].arc\": 1e+39"},
        {R"({"polygon": [[0, 0], [1e39, 10], [10, 40]], "fill": "#ffffff"})", "\"strokes[0].polygon\": 1e+39"},
        {R"({"polygon": [[-3e38, 0], [3e38, 30], [3e38, -3e38]], "fill": "#ffffff"})", "\"strokes[0].polygon\": -3e+38"},
        {R"({"polyline": [[0, 0], [60, 60]], "line": "#ffffff", "width": 1.3e14})", "\"strokes[0].width\": 1.3e+14"},
        {R"({"circle": [32, 32, 1e39], "fill": "#ffffff", "angle": -1e39})", "\"strokes[0].circle\": 1e+39"},
        {R"({"text": "A", "at": [1e39, 32], "size": 1e39, "colour": "#ffffff"})", "\"strokes[0].at\": 1e+39"},
    };
    for (const Case& c : cases) {
        // A new Check for each case, so a message from one stroke cannot satisfy the next.
        assetRecord::Check check;
        Picture p = paint((std::string(R"({"size": [64, 64], "strokes": [)") + c.stroke + "]}").c_str());
        // The bad number does not cost the whole picture: it keeps its size.
        EXPECT_EQ(p.width, 64) << c.stroke;
        std::string said = joined(check.problems);
        EXPECT_NE(said.find(c.named), std::string::npos) << c.stroke << "\n" << said;
    }
}

// A picture asking for far more drawing than any the game makes stops at a cap, and says so.
TEST(Painter, WorkBeyondTheCapIsLeftOutWithAMessage) {
    // One full rect here is 4096 * 4096, about 16.8 million pixels, so a thousand of them ask for
    // nearly 17 billion.
    nlohmann::json d = {{"size", {4096, 4096}}, {"strokes", nlohmann::json::array()}};
    for (int i = 0; i < 1000; ++i)
        d["strokes"].push_back({{"rect", {0, 0, 4096, 4096}}, {"fill", "#ffffff10"}});
    assetRecord::Check check;
    Painter painter;
    Picture p = painter.paint(d);
    // Reaching the cap still returns a picture of the full size; the message tells that drawing
    // was left out.
    EXPECT_EQ(p.width, 4096);
    std::string said = joined(check.problems);
    EXPECT_NE(said.find("more drawing than a picture may take"), std::string::npos) << said;
}

// Surface textures: a pattern paints the same pixels for the same seed and others for another,
// has some contrast, and runs on over the picture's edges as smoothly as between any two
// neighbouring pixels, so the texture repeats without a seam.
TEST(Painter, PatternsAreSeededAndRepeatWithoutASeam) {
    const char* patterns[] = {
        R"({"pattern": "noise", "scale": [3, 2], "octaves": 5})",
        R"({"pattern": "noise", "scale": [1, 24], "octaves": 3})",
        R"({"pattern": "rings", "rings": 5, "warp": 0.8, "scale": [2, 3]})",
        R"({"pattern": "cells", "scale": 5})",
        R"({"pattern": "cells", "scale": [4, 3], "edges": true})",
    };
    // One painter serves all patterns and seeds, so the equality below also requires that earlier
    // paintings leave no trace in it.
    Painter painter;
    for (const char* pattern : patterns) {
        // Adds the colours and seed to the pattern's own fields. Black to white makes red alone
        // enough to measure brightness.
        auto picture = [&](int seed) {
            nlohmann::json fill = nlohmann::json::parse(pattern);
            fill["from"] = "#000000";
            fill["to"] = "#ffffff";
            fill["seed"] = seed;
            return painter.paint({{"size", {120, 90}}, {"background", fill}});
        };
        Picture p = picture(3);
        ASSERT_EQ(p.width, 120) << pattern;
        EXPECT_EQ(p.rgba, picture(3).rgba) << pattern;
        EXPECT_NE(p.rgba, picture(4).rgba) << pattern;

        int darkest = 255, lightest = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) darkest = std::min(darkest, at(p, x, y).r), lightest = std::max(lightest, at(p, x, y).r);
        // Guards the seam test below, which a flat picture would pass without effort.
        EXPECT_GT(lightest - darkest, 80) << pattern;

        // The mean step from each column to the next, and from the last column round to the first.
        auto step = [&](int x0, int y0, int x1, int y1) { return std::abs(at(p, x0, y0).r - at(p, x1, y1).r); };
        // The sums across and down run over neighbours inside the picture: 119 * 90 steps across.
        // The other two take one step per row or column, from the last pixel round to the first.
        double across = 0, aroundX = 0, down = 0, aroundY = 0;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x + 1 < p.width; ++x) across += step(x, y, x + 1, y);
            aroundX += step(p.width - 1, y, 0, y);
        }
        for (int x = 0; x < p.width; ++x) {
            for (int y = 0; y + 1 < p.height; ++y) down += step(x, y, x, y + 1);
            aroundY += step(x, p.height - 1, x, 0);
        }
        across /= (p.width - 1) * p.height, aroundX /= p.height;
        down /= (p.height - 1) * p.width, aroundY /= p.width;
        // The step over the edge may be up to twice the mean inner step, plus 1 for patterns so
        // smooth that rounding matters. With a mean of 3, the seam must stay below 7.
        EXPECT_LT(aroundX, 2 * across + 1) << pattern;
        EXPECT_LT(aroundY, 2 * down + 1) << pattern;
    }
}

TEST(Painter, PatternRangeSharpensAndUnknownKindsAreSkipped) {
    // A narrow range leaves mostly the two ends: specks on a ground.
    Picture specks = paint(R"({"size": [64, 64], "background": {"pattern": "noise", "scale": 32, "octaves": 1,
        "from": "#000000", "to": "#ffffff", "range": [0.6, 0.62]}})");
    // Noise below 0.6 becomes black and above 0.62 white, with a thin band of greys between. At
    // least 3687 of the 4096 pixels must be near an end, and white must be present but cover less
    // than half.
    int ends = 0, white = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ends += at(specks, x, y).r < 10 || at(specks, x, y).r > 245, white += at(specks, x, y).r > 245;
    EXPECT_GT(ends, 64 * 64 * 9 / 10);
    EXPECT_GT(white, 20);
    EXPECT_LT(white, 64 * 64 / 2);

    assetRecord::Check check;
    // Two different faults: a pattern kind that is not known, and a known kind without its second
    // colour.
    Picture unknown = paint(R"({"size": [8, 8], "background": {"pattern": "plaid", "from": "#000000", "to": "#ffffff"},
        "strokes": [{"rect": [0, 0, 8, 8], "fill": {"pattern": "noise", "from": "#000000"}}]})");
    ASSERT_EQ(unknown.width, 8);
    // Neither the background nor the rect is painted, so the pixel stays transparent.
    EXPECT_EQ(at(unknown, 4, 4).a, 0);
    std::string said = joined(check.problems);
    for (const char* named : {"\"background.pattern\"", "\"strokes[0].fill\""})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in\n" << said;

    // Absurd numbers are held to what can be painted, and named.
    for (const char* kind : {"noise", "rings", "cells"}) {
        nlohmann::json fill = {{"pattern", kind}, {"from", "#000000"}, {"to", "#ffffff"}, {"scale", {1e12, -1e12}},
                               {"octaves", 1e12}, {"gain", -3}, {"seed", -1e15}, {"rings", 1e30}, {"warp", 1e39}};
        // The outer check is still alive here, but the problems of this painting go to the newer
        // one.
        assetRecord::Check absurd;
        Painter painter;
        Picture p = painter.paint({{"size", {16, 16}}, {"background", fill}});
        ASSERT_EQ(p.width, 16) << kind;
        // An opaque pixel shows that the pattern is still painted with the limited numbers, where
        // the unknown kind above left nothing.
        EXPECT_EQ(at(p, 8, 8).a, 255) << kind;
        std::string told = joined(absurd.problems);
        for (const char* named : {"\"background.scale\"", "\"background.octaves\"", "\"background.seed\""})
            EXPECT_NE(told.find(named), std::string::npos) << kind << ": " << named << " in\n" << told;
    }
}

// A tiling picture brings a shape over its edge back in on the other side, and says it tiles.
TEST(Painter, TilingPicturesWrapShapesRoundTheirEdges) {
    // The circle spans x 32 to 44 and y -4 to 8 in a picture of 40 by 30, so it crosses the right
    // and top edges.
    const char* strokes = R"("strokes": [{"circle": [38, 2, 6], "fill": "#ffffff"}])";
    Picture plain = paint((std::string(R"({"size": [40, 30], )") + strokes + "}").c_str());
    Picture tiled = paint((std::string(R"({"size": [40, 30], "tile": true, )") + strokes + "}").c_str());
    EXPECT_FALSE(plain.tiles);
    EXPECT_TRUE(tiled.tiles);
    EXPECT_EQ(at(plain, 1, 28).a, 0);
    // Shifted by -40 and +30, the circle has a copy centred at (-2, 32). The pixel's middle, (1.5,
    // 28.5), is about 5 away, inside the radius of 6.
    EXPECT_EQ(at(tiled, 1, 28).a, 255);  // past both the right and the top edge
    EXPECT_EQ(at(tiled, 37, 2).a, 255);
    // Far from the circle and its copies, so wrapping has not filled the whole picture.
    EXPECT_EQ(at(tiled, 20, 15).a, 0);
}
