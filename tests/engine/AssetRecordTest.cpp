// Bad numbers in records: a message naming the field, a value the code can use, never a crash.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/AssetRecord.h"
#include "engine/AudioClip.h"
#include "engine/World.h"

namespace {

// Puts all messages into one text, so a single find() covers them and no problems at all gives an
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(AssetRecord, ANumberOutOfRangeIsClampedAndOneBeyondAnyRangeKeepsTheFallback) {
    struct Case {
        nlohmann::json record;
        float expected;
        const char* said;  // "" for none
    };
    // Every case reads "v" with fallback 7 and range 0..10. A missing field takes the fallback
    // silently and a wrong type takes it with a message. 1e39 is too big for a float but finite as
    // a double, so it is clamped to 10; infinity and NaN have no nearest value and give 7.
    const Case cases[] = {
        {{{"v", 3}}, 3, ""},
        {nlohmann::json::object(), 7, ""},
        {{{"v", -5}}, 0, "-5 is outside 0..10; 0 used"},
        {{{"v", 1e39}}, 10, "1e+39 is outside 0..10; 10 used"},
        {{{"v", INFINITY}}, 7, "a number beyond range; 7 used"},
        {{{"v", NAN}}, 7, "a number beyond range; 7 used"},
        {{{"v", "far"}}, 7, "expected a number"},
    };
    for (const Case& c : cases) {
        // Never passed to number(): problems reach it because it is alive during the call. It must
        // therefore be made first, and a new one per case keeps the messages apart.
        assetRecord::Check check;
        EXPECT_EQ(assetRecord::number(c.record, "v", 7, 0, 10), c.expected) << c.record;
        std::string said = joined(check.problems);
        if (*c.said) EXPECT_NE(said.find(std::string("field \"v\": ") + c.said), std::string::npos) << said;
        else EXPECT_EQ(said, "") << c.record;
    }
    assetRecord::Check check;
    // The value needs more than 32 bits, so the range has to be checked before any narrowing;
    // otherwise the message could not quote it.
    EXPECT_EQ(assetRecord::whole(nlohmann::json::parse(R"({"n": 99999999999})"), "n", 1, 0, 100), 100);
    EXPECT_NE(joined(check.problems).find("99999999999 is outside 0..100"), std::string::npos);
}

TEST(AssetRecord, BadSoundRecordsAreNamedAndTheirSamplesStayInBounds) {
    struct Case {
        const char* record;
        const char* said;
    };
    // Each record has one bad field, and the expected text stops after the field or its value,
    // leaving the rest of the message free to change.
    const Case cases[] = {
        {R"({"length": 1, "synth": "chime", "notes": [76, 83], "spacing": -0.5})", "field \"spacing\": -0.5"},
        {R"({"length": 1, "synth": "pickup", "notes": [72, 79], "step": -0.07})", "field \"step\": -0.07"},
        {R"({"length": 2, "synth": "music", "chords": [0, 1e10]})", "field \"chords\": 1e+10"},
        {R"({"length": 1e6, "synth": "hum"})", "field \"length\": 1e+06"},
        {R"({"length": 1, "synth": "chime", "notes": [1e39]})", "field \"notes\": 1e+39"},
        {R"({"length": 1, "synth": "music", "mode": "lydian"})", "field \"mode\""},
    };
    for (const Case& c : cases) {
        World world;
        auto problems = world.assets().addRecords({{"audio", {{"clip", nlohmann::json::parse(c.record)}}}});
        std::string said = joined(problems);
        EXPECT_NE(said.find(std::string("audio \"clip\", ") + c.said), std::string::npos) << c.record << "\n" << said;
        // A record with problems is still added, so the clip must exist and be playable.
        const AudioClip& clip = *world.assets().get<AudioClip>("clip");
        EXPECT_LE(clip.length, AudioClip::maxLength);
        for (const std::vector<float>& take : clip.sound().takes) {
            // Bounds the samples themselves: no take may hold more than maxLength seconds at the
            // clip's rate, even when the record asks for 1e6 seconds.
            EXPECT_LE(take.size(), std::size_t(AudioClip::maxLength * clip.rate()));
            for (float v : take) ASSERT_TRUE(std::isfinite(v)) << c.record;
        }
    }
}

}  // namespace
