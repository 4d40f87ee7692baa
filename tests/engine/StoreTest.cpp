/*
 * Tests a typed key-value store in memory and through its prefs.json file. The file tests write
 * with one Store and read with a second, so that values must travel through the disk, and they
 * share one log to count warnings. A write or an effective delete marks the store dirty, and
 * flush() clears the mark only when it succeeds. Damaged files are moved aside rather than
 * overwritten, and each fixture test gets a temporary folder of its own.
 */
#include "engine/Store.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads the same as one without content, so tests that care about
// existence ask fs::exists() separately.
std::string readText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is on file before the next
// line opens a Store. It replaces earlier content but does not create folders.
void writeText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

class StoreFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp() replaces the X characters in place. A pointer to the
        // literal would not do.
        char pattern[] = "/tmp/storetest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Only named here, not created, so tests can see whether and when the store makes the
        // folder.
        folder = root / "save";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path prefs() const { return folder / "prefs.json"; }

    // Declared before log, which is constructed from it.
    double clock = 0;
    Log log{clock};
    fs::path root;
    fs::path folder;
};

// Reads never convert between types: a key holding the int 3 gives getFloat() its fallback of -1,
// not 3.0. Fallbacks differ from the stored values, so the two cannot be confused.
TEST(StoreValues, ReadOfOtherTypeOrMissingKeyGivesFallback) {
    double clock = 0;
    Log log(clock);
    Store store("", log);
    store.setInt("i", 3);
    store.setFloat("f", 2.5f);
    store.setString("s", "text");

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"i", 3, -1.0f, "none"},
        {"f", -1, 2.5f, "none"},
        {"s", -1, -1.0f, "text"},
        {"missing", -1, -1.0f, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.getInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.getFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.getString(c.key, "none"), c.asString);
    }
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_TRUE(store.hasKey("f"));
    EXPECT_FALSE(store.hasKey("missing"));
}

// A key has one value of one type. After the string "four" is written, the earlier int 4 is gone
// and getInt() returns its fallback.
TEST(StoreValues, WriteReplacesValueAndType) {
    double clock = 0;
    Log log(clock);
    Store store("", log);
    store.setInt("CurrentBox", 3);
    store.setInt("CurrentBox", 4);
    EXPECT_EQ(store.getInt("CurrentBox"), 4);
    store.setString("CurrentBox", "four");
    EXPECT_EQ(store.getInt("CurrentBox", -1), -1);
    EXPECT_EQ(store.getString("CurrentBox"), "four");
    store.setFloat("CurrentBox", 4.5f);
    EXPECT_EQ(store.getString("CurrentBox", "gone"), "gone");
    EXPECT_EQ(store.getFloat("CurrentBox"), 4.5f);
}

TEST(StoreValues, DeletesMarkDirtyOnlyWhenSomethingGoes) {
    double clock = 0;
    Log log(clock);
    Store store("", log);
    store.deleteAll();
    store.deleteKey("nothing");
    EXPECT_FALSE(store.dirty());

    store.setInt("a", 1);
    store.setInt("b", 2);
    // Clears the mark left by the two writes, so that the dirty state checked next can only come
    // from deleteKey().
    store.flush();
    store.deleteKey("a");
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(store.hasKey("b"));
    store.flush();
    store.deleteAll();
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(store.hasKey("b"));
}

// Uses values that are easily lost in text: the ends of the number ranges, 0.1f, which has no
// exact binary form, NaN and infinity, which JSON numbers cannot express, and a string with
// quotes, a newline and a non-ASCII letter.
TEST_F(StoreFiles, RoundTripsEveryTypeThroughTheFile) {
    {
        Store store(folder.string(), log);
        EXPECT_EQ(store.filePath(), prefs().string());
        store.setInt("CurrentBox", 3);
        store.setInt("Low", INT_MIN);
        store.setFloat("Volume", 0.1f);
        store.setFloat("Huge", std::numeric_limits<float>::max());
        store.setFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
        store.setFloat("Below", -std::numeric_limits<float>::infinity());
        store.setString("Language", "Español \"quoted\"\n");
        store.setString("Empty", "");
        store.flush();  // also makes the missing folder
        EXPECT_FALSE(store.dirty());
    }
    EXPECT_TRUE(fs::exists(prefs()));
    auto json = nlohmann::json::parse(readText(prefs()));
    // Pins the file layout: each key maps to an object whose single member names the type, here
    // {"CurrentBox":{"int":3}}. Changing it would make existing files unreadable.
    EXPECT_EQ(json["CurrentBox"], nlohmann::json({{"int", 3}}));

    Store again(folder.string(), log);
    EXPECT_EQ(again.getInt("CurrentBox"), 3);
    EXPECT_EQ(again.getInt("Low"), INT_MIN);
    EXPECT_EQ(again.getFloat("Volume"), 0.1f);
    EXPECT_EQ(again.getFloat("Huge"), std::numeric_limits<float>::max());
    // NaN is unequal even to itself, hence isnan(). The fallback of 1 makes sure that the NaN came
    // from the file.
    EXPECT_TRUE(std::isnan(again.getFloat("NotANumber", 1.0f)));
    EXPECT_EQ(again.getFloat("Below"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.getString("Language"), "Español \"quoted\"\n");
    // hasKey() is needed because getString() alone could not tell a stored blank from a missing
    // key.
    EXPECT_TRUE(again.hasKey("Empty"));
    EXPECT_FALSE(again.dirty());
    EXPECT_TRUE(log.lines().empty());
}

// The first flush puts "a" on disk, so the second has to write out the now empty store. Treating
// "nothing left" as "nothing to write" would bring the key back.
TEST_F(StoreFiles, DeleteAllReachesTheFile) {
    {
        Store store(folder.string(), log);
        store.setInt("a", 1);
        store.flush();
        store.deleteAll();
        store.flush();
    }
    Store again(folder.string(), log);
    EXPECT_FALSE(again.hasKey("a"));
}

TEST_F(StoreFiles, LeftoverTempFileFromAKillIsIgnored) {
    {
        Store store(folder.string(), log);
        store.setInt("CurrentBox", 5);
        store.flush();
    }
    // The stray file is cut off in mid-value. The store must neither read it nor be hindered by it
    // at the next flush, which the value 6 below confirms.
    writeText(folder / "prefs.json.tmp", "{\"CurrentBox\":{\"int\":");  // killed halfway through a write

    Store store(folder.string(), log);
    EXPECT_EQ(store.getInt("CurrentBox"), 5);
    EXPECT_TRUE(log.lines().empty());
    store.setInt("CurrentBox", 6);
    store.flush();
    Store again(folder.string(), log);
    EXPECT_EQ(again.getInt("CurrentBox"), 6);
}

// For each damaged text the store must start without the key, keep the original bytes in
// prefs.json.bad, log one warning, and still be able to save. One bad entry condemns the whole
// file. The range cases exceed their types: 99999999999 is above 2147483647, and 1e300 is above
// the float limit of about 3.4e38.
TEST_F(StoreFiles, UnreadableFileIsSetAsideWithAWarning) {
    const char* contents[] = {
        "",
        "{\"CurrentBox\":{\"int\":3}",          // cut short
        "[1, 2, 3]",                            // not an object
        "{\"CurrentBox\": 3}",                  // entry without its type
        "{\"CurrentBox\":{\"int\":\"three\"}}",  // value of the wrong type
        "{\"CurrentBox\":{\"int\":1.5}}",
        "{\"CurrentBox\":{\"int\":99999999999}}",  // beyond int
        "{\"Volume\":{\"float\":1e300}}",          // beyond float
        "{\"CurrentBox\":{\"bool\":true}}",
        "{\"CurrentBox\":{\"int\":3,\"string\":\"3\"}}",
    };
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        fs::create_directories(folder);
        writeText(prefs(), text);
        // The log is shared by all the cases, so the check is for one line more than before, not
        // for a total.
        std::size_t before = log.lines().size();

        Store store(folder.string(), log);
        EXPECT_FALSE(store.hasKey("CurrentBox"));
        EXPECT_FALSE(fs::exists(prefs()));
        EXPECT_EQ(readText(folder / "prefs.json.bad"), text);
        ASSERT_EQ(log.lines().size(), before + 1);
        EXPECT_NE(log.lines().back().text.find("prefs.json.bad"), std::string::npos);

        store.setInt("CurrentBox", 2);
        store.flush();
        EXPECT_EQ(Store(folder.string(), log).getInt("CurrentBox"), 2);
        // Removes the .bad file too, so the next case cannot pass on the copy left by this one.
        fs::remove_all(folder);
    }
}

TEST_F(StoreFiles, WritesOnlyWhenChanged) {
    Store store(folder.string(), log);
    store.flush();
    EXPECT_FALSE(fs::exists(folder));

    store.setInt("CurrentBox", 1);
    store.flush();
    // The file is deleted behind the store's back, so that its return would give away a needless
    // write.
    fs::remove(prefs());
    store.flush();
    store.setInt("CurrentBox", 1);  // same value: no change
    EXPECT_FALSE(store.dirty());
    store.flush();
    EXPECT_FALSE(fs::exists(prefs()));

    // A real change must write again and recreate the file, even though the store had saved once
    // before.
    store.setInt("CurrentBox", 2);
    store.flush();
    EXPECT_TRUE(fs::exists(prefs()));
}

TEST_F(StoreFiles, FailedWriteStaysDirtyAndLogsOnce) {
    // A plain file occupies the folder's path, so the folder cannot be created and each flush
    // fails.
    writeText(root / "blocked", "a file where the folder should be");
    Store store((root / "blocked").string(), log);
    store.setInt("CurrentBox", 1);
    store.flush();
    store.flush();
    // Still dirty, so the value is not taken for saved and a later flush can try again. Two
    // failures give one log line, which keeps a flush repeated every frame from flooding the log.
    EXPECT_TRUE(store.dirty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("cannot write"), std::string::npos);
}

TEST(StoreMemory, EmptyFolderKeepsEverythingInMemory) {
    double clock = 0;
    Log log(clock);
    Store store("", log);
    EXPECT_EQ(store.filePath(), "");
    store.setInt("CurrentBox", 1);
    EXPECT_TRUE(store.dirty());
    store.flush();
    // The mark is cleared although no prefs.json appears in the working directory, and the value
    // can still be read afterwards.
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.getInt("CurrentBox"), 1);
    EXPECT_FALSE(fs::exists("prefs.json"));
}

}  // namespace
