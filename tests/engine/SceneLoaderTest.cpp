/*
 * Loads scenes from the test data folder and checks what they build, how bad ones are refused, and
 * when a switch takes effect. SceneProbe receives the loaded fields and references, while
 * SceneSwitcher requests a scene from within update(). The fixture registers both types before a
 * test opens anything, since scene files refer to components by their registered names. A refused
 * scene must leave the current one in place, and a kept root must survive a switch as the same
 * object.
 */
#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

class SceneProbe : public Component {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    ObjectRef target;
    Ref<SceneProbe> other;
    std::vector<int> numbers;
    std::vector<Vec3> points;
    // Deliberately not bound, so scene data cannot set it; true means that awake() ran.
    bool awoke = false;
    void awake() override { awoke = true; }
    // The strings are the keys scene data may use for this component. A key outside the list is
    // refused, as the "cuont" case below shows.
    static void bind(Binder<SceneProbe>& b) {
        b.field("count", &SceneProbe::count);
        b.field("speed", &SceneProbe::speed);
        b.field("label", &SceneProbe::label);
        b.field("target", &SceneProbe::target);
        b.field("other", &SceneProbe::other);
        b.field("numbers", &SceneProbe::numbers);
        b.field("points", &SceneProbe::points);
    }
};

// Asks for a scene from inside a frame, as game code does.
class SceneSwitcher : public Component {
public:
    std::string next;
    bool async = true;
    void update() override {
        // std::exchange takes the name out before the call, so one request is made. An
        // asynchronous load lets the old scene run another frame, and without this update() would
        // ask again in it.
        if (!next.empty()) world().loadScene(std::exchange(next, ""), async);
    }
    static void bind(Binder<SceneSwitcher>&) {}
};

WorldConfig testData() {
    WorldConfig c;
    c.dataDir = std::string(BOXWORK_SOURCE_DIR) + "/tests/data";
    return c;
}

struct SceneLoaderTest : ::testing::Test {
    // The world member is already constructed when this body runs. That order works because
    // registration only has to come before the first openScene().
    SceneLoaderTest() {
        registry().add<SceneProbe>("SceneProbe");
        registry().add<SceneSwitcher>("SceneSwitcher");
    }
    World world{testData()};
};

TEST_F(SceneLoaderTest, BuildsObjectsFieldsReferencesAndIncludes) {
    ASSERT_TRUE(world.openScene("Good"));
    EXPECT_EQ(world.sceneName(), "Good");
    Object* root = world.find("Root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->tag(), "loader");
    EXPECT_EQ(root->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(root->transform().eulerAngles(), (Vec3{0, 90, 0}));
    auto* p = root->get<SceneProbe>();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->awoke);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "hello");
    // findAny() also reaches inactive objects, which find() skips. The reference therefore has to
    // resolve to a Hand that is switched off.
    EXPECT_EQ(p->target.get(), world.findAny("Root/Arm/Hand"));
    EXPECT_EQ(world.find("Hand"), nullptr);  // inactive in the data
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->points.size(), 1u);
    ASSERT_TRUE(p->other);
    EXPECT_EQ(p->other->object().name(), "Lonely");  // from the included fragment
    EXPECT_FALSE(p->other->enabled());
}

// Each broken scene is opened over a good one. The last log line alone must carry all the listed
// fragments, so that a single message leads to the file and, where one applies, the object,
// component and field.
TEST_F(SceneLoaderTest, ErrorsNameFileObjectComponentAndField) {
    struct Case {
        const char* scene;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {"BadJson", {"BadJson.json", "malformed JSON"}},
        {"UnknownType", {"UnknownType.json", "\"A/B\"", "NoSuchThing", "unknown component type"}},
        {"BadReference", {"BadReference.json", "\"A\"", "SceneProbe", "\"target\"", "Missing/Thing"}},
        {"WrongFieldType", {"WrongFieldType.json", "SceneProbe", "\"count\"", "whole number"}},
        {"UnknownField", {"UnknownField.json", "\"cuont\"", "no such field"}},
        {"Absent", {"Absent.json", "cannot be read"}},
        {"HugeCount", {"HugeCount.json", "\"count\"", "beyond int range"}},
        {"HugeSpeed", {"HugeSpeed.json", "\"speed\"", "beyond float range"}},
        {"BadMesh", {"BadMesh.json", "mesh \"lid\"", "\"parts\"", "each part is an object"}},
        {"UnknownSynth", {"UnknownSynth.json", "audio \"bell\"", "\"synth\"", "unknown kind \"chirp\""}},
    };
    for (const Case& c : cases) {
        // A new world for each case, so neither the log nor a scene error can carry over from the
        // case before.
        World w(testData());
        ASSERT_TRUE(w.openScene("Good"));
        EXPECT_FALSE(w.openScene(c.scene)) << c.scene;
        EXPECT_TRUE(w.sceneError()) << c.scene;
        EXPECT_EQ(w.sceneName(), "Good") << c.scene;  // the refused scene replaced nothing
        // Asserted before back() is called, which is undefined on an empty container.
        ASSERT_FALSE(w.log().lines().empty());
        const std::string& line = w.log().lines().back().text;
        for (const std::string& m : c.mentions) EXPECT_NE(line.find(m), std::string::npos) << c.scene << ": " << line;
    }
}

// The first step makes the request and still ends in "Good"; the second ends in "Next". With async
// off, the request and the switch fall within one step.
TEST_F(SceneLoaderTest, AsynchronousLoadAppliesAtTheEndOfTheNextFrame) {
    ASSERT_TRUE(world.openScene("Good"));
    Object* keeper = world.create("Keeper");
    world.keepAcrossScenes(keeper);
    Object* child = world.create("Kid", keeper);
    world.keepAcrossScenes(child);  // a child is kept with its root only
    // Placed on the kept object, so this pointer is still valid for the second request, after
    // "Next" has replaced the first scene.
    auto* switcher = keeper->add<SceneSwitcher>();
    switcher->next = "Next";
    world.step();  // asks for it
    EXPECT_EQ(world.sceneName(), "Good");
    world.step();  // the old scene runs through the next frame
    EXPECT_EQ(world.sceneName(), "Next");
    EXPECT_TRUE(world.find("Fresh"));
    EXPECT_FALSE(world.find("Root"));
    // Compared by address: the kept object itself must still be there, not a new one of the same
    // name. The same goes for its child.
    EXPECT_EQ(world.find("Keeper"), keeper);
    EXPECT_EQ(world.find("Keeper/Kid"), child);
    switcher->next = "Good";
    switcher->async = false;
    world.step();
    EXPECT_EQ(world.sceneName(), "Good");
}

}  // namespace
