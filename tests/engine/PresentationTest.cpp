/*
 * Opens one small scene, written to a temporary folder, and checks the parts of the engine that
 * concern looks and sound: materials, sprites, textures, animation, audio, lines and the sky.
 * Assets are asked for by name, and a name without a record still yields an asset with plain
 * defaults. Several tests feed further records into the same asset table and compare the problems
 * it returns. Others move time on with world.advance and look at what is still playing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Animation.h"
#include "engine/AnimationClip.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSettings.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Texture.h"
#include "engine/World.h"

namespace {

// The scene every test here opens: assets by record, and a few objects that use them.
const char* kScene = R"({
  "assets": {
    "material": {"Red": {"colour": [1, 0, 0, 1], "floats": {"_Glossiness": 0.5}, "keywords": ["_EMISSION"],
                         "renderQueue": 2450}},
    "sprite": {"tip": {"texture": "atlas", "rect": [10, 20, 64, 32], "pixelsPerUnit": 32}},
    "audio": {"click": {"length": 0.5}},
    "animation": {
      "open_door": {"length": 2, "keys": [
        {"path": "Door", "time": 0, "position": [0, 0, 0], "euler": [0, 0, 0]},
        {"path": "Door", "time": 2, "position": [4, 0, 0], "euler": [0, 90, 0]},
        {"path": "Door/Spark", "time": 1, "active": true}]},
      "close_door": {"length": 0.5}
    }
  },
  "objects": [
    {"name": "CubeA", "components": [{"type": "MeshRenderer", "sharedMaterials": ["Red", "Plain"]},
                                     {"type": "MeshFilter", "mesh": "cube"}]},
    {"name": "CubeB", "components": [{"type": "MeshRenderer", "sharedMaterials": ["Red"]}]},
    {"name": "Tip", "components": [{"type": "SpriteRenderer", "sprite": "tip"}]},
    {"name": "Speaker", "components": [{"type": "AudioSource", "clip": "click"}]},
    {"name": "Cabinet", "components": [{"type": "Animation", "clip": "open_door",
                                        "clips": ["open_door", "close_door"]}],
     "children": [{"name": "Door", "children": [{"name": "Spark", "active": false}]}]}
  ]
})";

struct PresentationTest : ::testing::Test {
    // The members, world included, are set up before this body runs, so the scene file must be
    // written here before it is opened. The stream is a temporary and closes at the end of its
    // statement. EXPECT_TRUE is used because the ASSERT macros return from the function, which a
    // constructor does not allow.
    PresentationTest() {
        std::filesystem::create_directories(dataDir / "scenes");
        std::ofstream(dataDir / "scenes" / "Presentation.json") << kScene;
        EXPECT_TRUE(world.openScene("Presentation"));
    }
    ~PresentationTest() override { std::filesystem::remove_all(dataDir); }

    // Static and given the folder as an argument, so it depends on no member while the fixture is
    // still being initialised. It only names the folder; the constructor's body creates it.
    static WorldConfig config(const std::filesystem::path& dir) {
        WorldConfig c;
        c.dataDir = dir.string();
        return c;
    }
    // Looks the object up and returns its component by reference. The object must be in the scene
    // and carry a T; the expectations put the object's name into the output when one is absent.
    template <class T>
    T& component(const char* object) {
        Object* o = world.findAny(object);
        EXPECT_TRUE(o) << object;
        T* t = o ? o->get<T>() : nullptr;
        EXPECT_TRUE(t) << object;
        return *t;
    }

    // The process id and the test's name together keep tests that run side by side out of each
    // other's files. It is declared before world, whose initialiser reads it.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() /
        ("boxwork-presentation-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    World world{config(dataDir)};
};

TEST_F(PresentationTest, AssetsComeFromTheRecordsOrPlainDefaults) {
    Material* red = component<MeshRenderer>("CubeA").sharedMaterials.at(0);
    EXPECT_EQ(red->name, "Red");
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(red->getFloat("_Glossiness"), 0.5f);
    EXPECT_TRUE(red->isKeywordEnabled("_EMISSION"));
    EXPECT_EQ(red->renderQueue, 2450);
    // The same name is the same asset wherever it is used.
    EXPECT_EQ(component<MeshRenderer>("CubeB").sharedMaterials.at(0), red);

    // "Plain" has no record in the scene, so these values are the defaults, and a float that was
    // never set reads as 0.
    Material* plain = component<MeshRenderer>("CubeA").sharedMaterials.at(1);
    EXPECT_EQ(plain->name, "Plain");
    EXPECT_EQ(plain->color(), Color::white());
    EXPECT_EQ(plain->renderQueue, 2000);
    EXPECT_EQ(plain->getFloat("_Mode"), 0);

    // The cube has no record either, yet it comes with a size of one unit along each axis.
    Mesh* cube = component<MeshFilter>("CubeA").mesh;
    EXPECT_EQ(cube->name, "cube");
    EXPECT_EQ(cube->boundsSize, Vec3::one());

    Sprite* tip = component<SpriteRenderer>("Tip").sprite;
    EXPECT_EQ(tip->texture, "atlas");
    EXPECT_EQ(tip->rect.y, 20);
    // The size in units is the pixel rect divided by pixelsPerUnit: 64 / 32 is 2 and 32 / 32 is 1.
    EXPECT_EQ(tip->boundsSize().x, 2);
    EXPECT_EQ(tip->boundsSize().y, 1);

    EXPECT_EQ(component<AudioSource>("Speaker").clip->length, 0.5f);
    // Unrecorded clips last 1 second, while an unrecorded sprite has no extent.
    EXPECT_EQ(world.assets().get<AudioClip>("unknown")->length, 1);
    EXPECT_EQ(world.assets().get<AnimationClip>("unknown")->length, 1);
    EXPECT_EQ(world.assets().get<Sprite>("unknown")->boundsSize().x, 0);
}

// A family gives a material its smoothness and metallic, the record's own values win, and a
// family the table does not know, or an unusable value, leaves the plain defaults and is named.
TEST_F(PresentationTest, AMaterialsFamilyGivesItsSurfaceUnlessTheRecordSetsIt) {
    // These records join the assets the scene has already loaded, and the call returns the
    // complaints as text.
    std::vector<std::string> problems = world.assets().addRecords(nlohmann::json::parse(R"({"material": {
      "plain": {},
      "brass": {"family": "brass"},
      "dull brass": {"family": "brass", "smoothness": 0.2},
      "painted steel": {"family": "steel", "metallic": 0},
      "glass": {"family": "glass"},
      "oak": {"family": "wood"},
      "marble": {"family": "stonework"},
      "odd": {"smoothness": "high", "metallic": 3}
    }})"));
    struct Case {
        const char* material;
        float smoothness, metallic;
    };
    // Dull brass keeps its own smoothness of 0.2 and takes metallic 1 from its family; painted
    // steel does the reverse, with 0.6 from the family and its own 0. Odd's smoothness is not a
    // number and falls back to 0.3, but its metallic of 3 reads back as 1, the top of the range,
    // and is still reported.
    const Case cases[] = {
        {"plain", 0.3f, 0},         {"brass", 0.7f, 1}, {"dull brass", 0.2f, 1}, {"painted steel", 0.6f, 0},
        {"glass", 0.9f, 0},         {"oak", 0.3f, 0},   {"marble", 0.3f, 0},     {"odd", 0.3f, 1},
    };
    for (const Case& c : cases) {
        const Material* m = world.assets().get<Material>(c.material);
        EXPECT_EQ(m->smoothness(), c.smoothness) << c.material;
        EXPECT_EQ(m->metallic(), c.metallic) << c.material;
    }
    // Joined into one text so that the order of the problems does not matter.
    std::string said;
    for (const std::string& p : problems) said += p + "\n";
    for (const char* named : {"material \"marble\", field \"family\"", "material \"odd\", field \"smoothness\"",
                              "material \"odd\", field \"metallic\""})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in\n" << said;
    // The exact count shows that the valid records brought no complaint.
    EXPECT_EQ(problems.size(), 3u) << said;
}

// A material's record names its textures; the texture's own record may come later.
TEST_F(PresentationTest, MaterialsHoldTheTexturesTheirRecordsName) {
    // The material names "oak" before its record is read. Both go through the same named asset, so
    // the width and height reach the texture that the material already holds.
    std::vector<std::string> problems = world.assets().addRecords(nlohmann::json::parse(R"({
      "material": {"grain": {"textures": {"_MainTex": "oak"}, "tiling": 2.5}},
      "texture": {"oak": {"width": 8, "height": 4}}
    })"));
    EXPECT_TRUE(problems.empty());
    Material* grain = world.assets().get<Material>("grain");
    Texture* oak = world.assets().get<Texture>("oak");
    EXPECT_EQ(grain->texture("_MainTex"), oak);
    EXPECT_EQ(oak->width, 8);
    EXPECT_EQ(grain->tiling, 2.5f);
    // A later record for the material, read into the same asset, names another.
    world.assets().addRecords(nlohmann::json::parse(R"({"material": {"grain": {"textures": {"_MainTex": "ash"}}}})"));
    // The old pointer shows the new texture, so the asset was updated in place and those who hold
    // it stay valid.
    EXPECT_EQ(grain->texture("_MainTex"), world.assets().get<Texture>("ash"));
    // The second record does not mention tiling, and the value goes back to 0 instead of keeping
    // 2.5: a record replaces the earlier settings and does not merge with them.
    EXPECT_EQ(grain->tiling, 0);
}

TEST_F(PresentationTest, IllTypedRecordEntriesKeepTheDefaultsAndAreNamed) {
    // The entries here have the wrong type or an unusable value, such as a queue that is not a
    // whole number.
    std::vector<std::string> problems = world.assets().addRecords(nlohmann::json::parse(R"({
      "sprite": {"odd": {"texture": 3, "rect": [1, "two", 3, 4], "pixelsPerUnit": 0}},
      "material": {"odd": {"colour": "red", "floats": {"_Mode": "two"}, "renderQueue": 3000.5,
                           "textures": {"_MainTex": 5}, "tiling": "dense"}},
      "audio": {"odd": {"length": "long"}}
    })"));
    Sprite* sprite = world.assets().get<Sprite>("odd");
    EXPECT_EQ(sprite->texture, "");
    // Only the bad number is lost: "two" becomes 0, and the other three values are kept.
    EXPECT_EQ(sprite->rect, (PixelRect{1, 0, 3, 4}));
    // A zero would be the divisor when the sprite's size is worked out, so it is refused and a
    // positive default stays.
    EXPECT_GT(sprite->pixelsPerUnit, 0);
    Material* material = world.assets().get<Material>("odd");
    EXPECT_EQ(material->color(), Color::white());
    EXPECT_EQ(material->getFloat("_Mode"), 0);
    EXPECT_EQ(material->renderQueue, 2000);
    EXPECT_EQ(material->texture("_MainTex"), nullptr);
    EXPECT_EQ(material->tiling, 0);
    EXPECT_EQ(world.assets().get<AudioClip>("odd")->length, 1);
    std::string said;
    for (const std::string& p : problems) said += p + "\n";
    for (const char* named : {"sprite \"odd\", field \"texture\"", "sprite \"odd\", field \"rect\"",
                              "sprite \"odd\", field \"pixelsPerUnit\"", "material \"odd\", field \"colour\"",
                              "material \"odd\", field \"floats\"", "material \"odd\", field \"renderQueue\"",
                              "material \"odd\", field \"textures\"", "material \"odd\", field \"tiling\"",
                              "audio \"odd\", field \"length\""})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in\n" << said;
}

TEST_F(PresentationTest, EachRendererGetsItsOwnInstanceWhileSharedChangesReachEveryUser) {
    MeshRenderer& a = component<MeshRenderer>("CubeA");
    MeshRenderer& b = component<MeshRenderer>("CubeB");
    Material* red = a.sharedMaterial();

    // The first call copies the shared material and puts the copy into the renderer's slot. From
    // then on sharedMaterial() returns that copy too, so red has to be fetched beforehand.
    Material* mine = a.material();
    ASSERT_NE(mine, red);
    EXPECT_EQ(mine->name, "Red (Instance)");
    EXPECT_EQ(mine->color(), red->color());
    EXPECT_EQ(a.material(), mine);  // made once
    EXPECT_EQ(a.sharedMaterial(), mine);
    // Recolours the copy alone: the asset stays red, and so does CubeB, which still uses it.
    mine->setColor({0, 0, 1, 1});
    EXPECT_EQ(red->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.sharedMaterial()->color(), (Color{1, 0, 0, 1}));

    Texture* english = world.assets().get<Texture>("poster_en");
    // A change to the shared asset reaches its other user and the asset table, which hold the same
    // pointer.
    red->setTexture("_MainTex", english);
    EXPECT_EQ(b.sharedMaterial()->texture("_MainTex"), english);
    EXPECT_EQ(world.assets().get<Material>("Red")->texture("_MainTex"), english);
    EXPECT_EQ(mine->texture("_MainTex"), nullptr);  // a copy taken before the change

    // Makes copies only for slots that have none. Slot 0 keeps the instance made above, slot 1
    // gets its first, and a second call returns the same pointers.
    std::vector<Material*> all = a.materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], mine);
    EXPECT_EQ(all[1]->name, "Plain (Instance)");
    EXPECT_EQ(a.materials(), all);
}

TEST_F(PresentationTest, AssignedMaterialsAreUsedAsTheyAre) {
    MeshRenderer& a = component<MeshRenderer>("CubeA");
    Material* green = world.assets().get<Material>("Green");
    // An assigned material counts as the renderer's own, so material() returns it without a copy
    // and the name stays "Green". Only the first slot is replaced; the second remains.
    a.setMaterial(green);
    EXPECT_EQ(a.material(), green);
    EXPECT_EQ(a.material()->name, "Green");
    EXPECT_EQ(a.sharedMaterials.size(), 2u);

    Material* semi1 = world.assets().get<Material>("Semi1");
    Material* semi2 = world.assets().get<Material>("Semi2");
    a.setMaterials({semi1, semi2});
    EXPECT_EQ(a.materials(), (std::vector<Material*>{semi1, semi2}));

    // A renderer with no slots has nothing to copy and returns null or an empty list. Assigning a
    // material then creates the first slot.
    MeshRenderer& bare = *world.create("Bare")->add<MeshRenderer>();
    EXPECT_EQ(bare.material(), nullptr);
    EXPECT_TRUE(bare.materials().empty());
    bare.setMaterial(green);
    EXPECT_EQ(bare.material(), green);
}

TEST_F(PresentationTest, TransparentSwitchSettingsReadBack) {
    // Works on CubeB's own instance, so that the shared "Red" can be compared at the end.
    Material* m = component<MeshRenderer>("CubeB").material();
    m->enableKeyword("_ALPHATEST_ON");
    m->setFloat("_Mode", 2);
    m->setInt("_SrcBlend", 5);
    m->setInt("_DstBlend", 10);
    m->setInt("_ZWrite", 0);
    m->disableKeyword("_ALPHATEST_ON");
    m->enableKeyword("_ALPHABLEND_ON");
    // This keyword was never on; switching it off must leave it off.
    m->disableKeyword("_ALPHAPREMULTIPLY_ON");
    m->renderQueue = 3000;

    EXPECT_EQ(m->getFloat("_Mode"), 2);
    EXPECT_EQ(m->getInt("_SrcBlend"), 5);
    EXPECT_EQ(m->getFloat("_SrcBlend"), 5);  // one number per property, whichever way written
    EXPECT_EQ(m->getInt("_DstBlend"), 10);
    EXPECT_EQ(m->getInt("_ZWrite"), 0);
    EXPECT_FALSE(m->isKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_TRUE(m->isKeywordEnabled("_ALPHABLEND_ON"));
    EXPECT_FALSE(m->isKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_TRUE(m->isKeywordEnabled("_EMISSION"));  // from the record, untouched
    EXPECT_EQ(m->renderQueue, 3000);
    // The shared material keeps its opaque settings.
    EXPECT_EQ(component<MeshRenderer>("CubeA").sharedMaterial()->renderQueue, 2450);
}

TEST_F(PresentationTest, AnimationPlaysForItsLengthAndHoldsTheEndPose) {
    Animation& anim = component<Animation>("Cabinet");
    Object* door = world.findAny("Cabinet/Door");
    Object* spark = world.findAny("Cabinet/Door/Spark");
    EXPECT_FALSE(anim.isPlaying());

    // Without a name, play() starts the component's own clip, here "open_door".
    ASSERT_TRUE(anim.play());
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_TRUE(anim.isPlaying("open_door"));
    world.advance(1);
    EXPECT_TRUE(anim.isPlaying());
    // Halfway through the 2 s clip the values lie midway between the keys: x from 0 to 4 gives 2,
    // and the turn from 0 to 90 gives 45. Spark's key at 1 s is already due, so Spark has been
    // switched on.
    EXPECT_FLOAT_EQ(door->transform().localPosition().x, 2);
    EXPECT_NEAR(door->transform().localEulerAngles().y, 45, 1e-3);
    EXPECT_TRUE(spark->activeSelf());

    // 1.75 s in, the clip still runs; the next 0.25 s brings it to its full 2 s, where it stops
    // and leaves the door at the last key.
    world.advance(0.75);
    EXPECT_TRUE(anim.isPlaying());
    world.advance(0.25);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(door->transform().localPosition(), (Vec3{4, 0, 0}));
    EXPECT_NEAR(door->transform().localEulerAngles().y, 90, 1e-3);

    // Once ended the clip lets go: the game may move the door again.
    door->transform().setLocalPosition({1, 1, 1});
    world.advance(1);
    // Had the clip gone on holding its end pose, the door would have been put back at {4, 0, 0}.
    EXPECT_EQ(door->transform().localPosition(), (Vec3{1, 1, 1}));
}

TEST_F(PresentationTest, AnimationByNameRestartsAndReplacesTheClipPlaying) {
    Animation& anim = component<Animation>("Cabinet");
    anim.play("open_door");
    world.advance(1.5);
    anim.play("open_door");
    // Three seconds have passed since the first play, more than the clip's 2, so it can still be
    // running only because the second call started it over.
    world.advance(1.5);
    EXPECT_TRUE(anim.isPlaying());  // 1.5 s into the restarted 2 s clip

    // One clip plays at a time: starting this one ends the other, and it finishes after its own
    // 0.5 s.
    anim.play("close_door");
    EXPECT_FALSE(anim.isPlaying("open_door"));
    EXPECT_TRUE(anim.isPlaying("close_door"));
    world.advance(0.5);
    EXPECT_FALSE(anim.isPlaying());

    // An unknown name starts nothing; the call returns false and logs the clip and the object by
    // name.
    EXPECT_FALSE(anim.play("no_such_clip"));
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_TRUE(world.log().contains("no animation clip no_such_clip on Cabinet"));

    // With no clip set, there is nothing for a nameless play() to start.
    Animation& bare = *world.create("Bare")->add<Animation>();
    EXPECT_FALSE(bare.play());
    EXPECT_FALSE(bare.isPlaying());
}

TEST_F(PresentationTest, AudioPlaysForTheClipLengthRestartsStopsAndLoops) {
    AudioSource& source = component<AudioSource>("Speaker");
    EXPECT_FALSE(source.isPlaying());  // playOnAwake is off unless the scene says so

    source.play();
    EXPECT_TRUE(source.isPlaying());
    world.advance(0.25);
    source.play();  // from the start again
    // 0.625 s after the first play, longer than the 0.5 s clip, but only 0.375 s after the
    // restart. The further 0.125 s reaches exactly 0.5 and ends it.
    world.advance(0.375);
    EXPECT_TRUE(source.isPlaying());
    world.advance(0.125);
    EXPECT_FALSE(source.isPlaying());

    source.play();
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.loop = true;
    source.play();
    // Six times the clip's length; a looping source ends only when it is stopped.
    world.advance(3);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.play();
    // Changing the clip also ends the sound in progress, even though loop is still on.
    source.setClip(world.assets().get<AudioClip>("music"));
    EXPECT_FALSE(source.isPlaying());  // a new clip waits for play
    source.setClip(nullptr);
    // Playing without a clip is allowed and does nothing.
    source.play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(PresentationTest, PlayOnAwakeStartsWhenTheObjectWakes) {
    // Created inactive, so that the clip and the flag are in place before the object wakes.
    // Activating it is what starts the sound.
    Object* speaker = world.create("Late", nullptr, false);
    AudioSource& source = *speaker->add<AudioSource>();
    source.clip = world.assets().get<AudioClip>("click");
    source.playOnAwake = true;
    EXPECT_FALSE(source.isPlaying());
    speaker->setActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(PresentationTest, LinePositionsStayInsideTheLine) {
    LineRenderer& line = *world.create("Trail")->add<LineRenderer>();
    // New points start at the origin, and the valid indices are 0 and 1.
    line.setPositionCount(2);
    line.setPosition(1, {1, 2, 3});
    // An index past the end is dropped with a log line and does not lengthen the line; a negative
    // one leaves the points alone as well.
    line.setPosition(2, {9, 9, 9});
    line.setPosition(-1, {9, 9, 9});
    EXPECT_EQ(line.positions, (std::vector<Vec3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_TRUE(world.log().contains("line position 2 outside Trail's 2 points"));
    line.setPositionCount(-3);
    // A negative count is taken as 0.
    EXPECT_EQ(line.positionCount(), 0);
}

TEST_F(PresentationTest, SkyIsOnePerSceneAndStartsEmpty) {
    RenderSettings& settings = RenderSettings::of(world);
    EXPECT_EQ(settings.skybox, nullptr);
    settings.skybox = world.assets().get<Material>("sky_stage2");
    // The same object comes back for the same world, so the sky set through the reference is seen
    // by whoever asks next.
    EXPECT_EQ(&RenderSettings::of(world), &settings);
    EXPECT_EQ(RenderSettings::of(world).skybox->name, "sky_stage2");

    // Opening a scene, even the same one, starts with no sky. The settings are asked for anew
    // afterwards and not read through the old reference.
    ASSERT_TRUE(world.openScene("Presentation"));
    EXPECT_EQ(RenderSettings::of(world).skybox, nullptr);
}

}  // namespace
