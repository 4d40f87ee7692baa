// What a frame draws, decided with no GL context at all: which objects, in which order, on
// which layer, with which ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "render/DrawList.h"
#include "render/DrawReports.h"
#include "render/Frame.h"

namespace {

// A camera at the origin looking along +z, and cubes placed before it.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() : frame(std::string(BOXWORK_SOURCE_DIR) + "/tests/data", reports) {
        Object* eye = world.create("eye");
        eye->add<Camera>();
        eye->transform().lookAt({0, 0, 1});
    }
    Object* cube(const std::string& name, float z, Color colour, float x = 0) {
        Object* o = world.create(name);
        o->transform().setPosition({x, 0, z});
        o->add<MeshFilter>();
        Material* m = world.assets().get<Material>(name);
        m->setColor(colour);
        o->add<MeshRenderer>()->sharedMaterials = {m};
        return o;
    }
    Object* panel(const std::string& name, int sortOrder, Color colour) {
        Object* o = world.create(name);
        UiRect* rect = o->add<UiRect>();
        rect->size = {100, 100};
        rect->sortOrder = sortOrder;
        o->add<UiImage>()->colour = colour;
        return o;
    }
    // The objects of a list's batches [from, to) by their ids, each once, in the order drawn.
    std::vector<std::string> drawn(const DrawList& list, int from, int to) const {
        std::vector<std::string> names;
        for (int b = from; b < to; ++b) addNames(list, list.batches[b].first, list.batches[b].count, names);
        return names;
    }
    // The objects whose vertices cast the key light's shadow.
    std::vector<std::string> casters(const DrawList& list) const {
        std::vector<std::string> names;
        for (const DrawList::Range& r : list.casters) addNames(list, r.first, r.count, names);
        return names;
    }
    void addNames(const DrawList& list, int first, int count, std::vector<std::string>& names) const {
        for (int v = first; v < first + count; ++v) {
            std::uint8_t rgba[4] = {};
            long id = long(list.vertices[list.indices[v]].id);
            rgba[0] = id & 0xFF, rgba[1] = (id >> 8) & 0xFF, rgba[2] = (id >> 16) & 0xFF;
            const Object* o = Frame::objectOfId(world, rgba);
            std::string name = o ? o->name() : "?";
            if (names.empty() || names.back() != name) names.push_back(name);
        }
    }
    Light* light(const std::string& name, bool directional, float intensity, Vec3 euler) {
        Object* o = world.create(name);
        o->transform().setLocalEulerAngles(euler);
        Light* l = o->add<Light>();
        l->directional = directional;
        l->intensity = intensity;
        return l;
    }
    // The UI's quads by their red channel, in the order drawn.
    static std::vector<float> uiReds(const DrawList& list) {
        std::vector<float> reds;
        for (int b = list.worldBatches; b < int(list.batches.size()); ++b)
            for (int v = list.batches[b].first; v < list.batches[b].first + list.batches[b].count; v += 6)
                reds.push_back(list.vertices[list.indices[v]].r);
        return reds;
    }

    World world;
    DrawReports reports;
    Frame frame;
};

TEST_F(DrawListTest, InactiveObjectsAndDisabledRenderersAreNotDrawn) {
    cube("shown", 5, {1, 0, 0, 1});
    cube("inactive", 5, {0, 1, 0, 1})->setActive(false);
    cube("disabled", 5, {0, 0, 1, 1})->get<MeshRenderer>()->setEnabled(false);
    world.destroy(cube("destroyed", 5, {1, 1, 0, 1}));
    Object* filterless = world.create("filterless");
    filterless->add<MeshRenderer>();
    const DrawList& list = frame.build(world);
    EXPECT_TRUE(list.hasView);
    EXPECT_EQ(drawn(list, list.skyBatches, list.worldBatches), std::vector<std::string>{"shown"});
}

TEST_F(DrawListTest, BlendedThingsComeAfterTheOpaqueOnesFarthestFirst) {
    cube("near glass", 3, {1, 1, 1, 0.5f});
    cube("wall", 8, {1, 1, 1, 1});
    cube("far glass", 6, {1, 1, 1, 0.5f});
    cube("middle glass", 4, {1, 1, 1, 0.5f}, 2);
    const DrawList& list = frame.build(world);
    EXPECT_EQ(drawn(list, list.skyBatches, list.worldBatches),
              (std::vector<std::string>{"wall", "far glass", "middle glass", "near glass"}));
    for (int b = list.skyBatches; b < list.worldBatches; ++b)
        EXPECT_EQ(list.batches[b].blend, b != list.skyBatches) << b;
}

TEST_F(DrawListTest, ScreenLayersGoLowestSortOrderFirstThenInSceneOrder) {
    panel("over", 5, {0.5f, 0, 0, 1});
    panel("base", 0, {0.1f, 0, 0, 1});
    panel("under", -2, {0.2f, 0, 0, 1});
    panel("base too", 0, {0.3f, 0, 0, 1});
    panel("hidden", 9, {0.9f, 0, 0, 1})->setActive(false);
    const DrawList& list = frame.build(world);
    EXPECT_EQ(uiReds(list), (std::vector<float>{0.2f, 0.1f, 0.3f, 0.5f}));
}

TEST_F(DrawListTest, TheIdListHasTheWorldAloneAndEachIdNamesItsObject) {
    Object* left = cube("left", 5, {1, 0, 0, 1}, -2);
    Object* right = cube("right", 5, {0, 1, 0, 0.5f}, 2);
    panel("panel", 0, {1, 1, 1, 1});
    const DrawList& list = frame.buildObjectIds(world);
    EXPECT_TRUE(list.objectIds);
    EXPECT_EQ(list.worldBatches, int(list.batches.size())) << "no screen UI in the id list";
    EXPECT_EQ(drawn(list, 0, list.worldBatches), (std::vector<std::string>{"left", "right"}));
    // An id stays its object's while objects before it go.
    world.destroy(left);
    world.step();
    const DrawList& later = frame.buildObjectIds(world);
    EXPECT_EQ(drawn(later, 0, later.worldBatches), std::vector<std::string>{"right"});
    EXPECT_EQ(later.vertices.front().id, float(right->order() + 1));
    const std::uint8_t none[4] = {0, 0, 0, 0};
    EXPECT_EQ(Frame::objectOfId(world, none), nullptr);
}

// Opaque lit parts cast the key light's shadow, moved or not; what glows, what is seen through
// and what is stood on casts none. The key light's view holds every caster.
TEST_F(DrawListTest, OpaqueLitPartsCastTheKeyLightsShadow) {
    cube("box", 5, {1, 1, 1, 1});
    cube("glass", 5, {1, 1, 1, 0.5f}, 2);
    cube("lamp", 5, {1, 0, 0, 1}, -2)->get<MeshRenderer>()->sharedMaterials[0]->enableKeyword("_EMISSION");
    cube("floor", 7, {1, 1, 1, 1})->get<MeshRenderer>()->castShadows = false;
    Object* lid = cube("lid", 5, {1, 1, 1, 1}, 4);
    const DrawList& list = frame.build(world);
    ASSERT_TRUE(list.shadow);
    EXPECT_EQ(casters(list), (std::vector<std::string>{"box", "lid"}));
    auto inView = [&](const DrawList& l) {
        for (const DrawList::Range& r : l.casters)
            for (int v = r.first; v < r.first + r.count; ++v) {
                const DrawList::Vertex& p = l.vertices[l.indices[v]];
                Vec4 c = l.shadowViewProjection.multiply({p.x, p.y, p.z, 1});
                if (std::abs(c.x) > 1 || std::abs(c.y) > 1 || std::abs(c.z) > 1) return false;
            }
        return true;
    };
    EXPECT_TRUE(inView(list));
    lid->transform().setPosition({4, 3, 9});
    const DrawList& moved = frame.build(world);
    EXPECT_EQ(casters(moved), (std::vector<std::string>{"box", "lid"}));
    EXPECT_TRUE(inView(moved)) << "the key light's view follows a moving part";
}

TEST_F(DrawListTest, NothingToCastNoShadow) {
    cube("glass", 5, {1, 1, 1, 0.5f});
    EXPECT_FALSE(frame.build(world).shadow);
}

// The scene's strongest directional light is the key light, first among the lights; a scene
// without one gets a key light from above.
TEST_F(DrawListTest, TheKeyLightIsTheStrongestDirectionalLight) {
    cube("box", 5, {1, 1, 1, 1});
    light("lamp", false, 5, {0, 0, 0});
    light("fill", true, 0.5f, {30, 0, 0});
    Light* sun = light("sun", true, 2, {60, 20, 0});
    const DrawList& list = frame.build(world);
    ASSERT_EQ(list.lights.size(), 3u);
    Vec3 along = sun->transform().forward();
    EXPECT_NEAR(list.lights[0].place[0], along.x, 1e-5f);
    EXPECT_NEAR(list.lights[0].place[1], along.y, 1e-5f);
    EXPECT_NEAR(list.lights[0].place[2], along.z, 1e-5f);
    EXPECT_EQ(list.lights[0].place[3], 0);
    sun->setEnabled(false);
    world.findAny("fill")->setActive(false);
    const DrawList& made = frame.build(world);
    ASSERT_EQ(made.lights.size(), 2u);
    EXPECT_EQ(made.lights[0].place[3], 0) << "a directional key light";
    EXPECT_LT(made.lights[0].place[1], -0.5f) << "shining down";
    EXPECT_TRUE(made.shadow);
}

TEST_F(DrawListTest, WithNoCameraOnlyTheScreenIsDrawn) {
    world.findAny("eye")->setActive(false);
    cube("cube", 5, {1, 0, 0, 1});
    panel("panel", 0, {0.4f, 0, 0, 1});
    const DrawList& list = frame.build(world);
    EXPECT_FALSE(list.hasView);
    EXPECT_EQ(list.skyBatches, list.worldBatches);
    EXPECT_EQ(uiReds(list), std::vector<float>{0.4f});
}

// A line whose material is in the overlay queue shows over the world: drawn last, with no
// depth test, though the wall before it is nearer.
TEST_F(DrawListTest, ALineOfTheOverlayQueueIsDrawnLastOverTheWorld) {
    auto line = [&](const std::string& name, int queue) {
        Object* o = world.create(name);
        o->transform().setPosition({0, 0, 10});
        LineRenderer* l = o->add<LineRenderer>();
        l->positions = {{-1, 0, 10}, {1, 0, 10}};
        l->material = world.assets().get<Material>(name);
        l->material->renderQueue = queue;
    };
    line("over", 4000);
    cube("wall", 3, {1, 1, 1, 1});
    cube("glass", 4, {1, 1, 1, 0.5f});
    line("behind", 2000);
    const DrawList& list = frame.build(world);
    EXPECT_EQ(drawn(list, list.skyBatches, list.worldBatches),
              (std::vector<std::string>{"wall", "glass", "behind", "over"}));
    for (int b = list.skyBatches; b < list.worldBatches; ++b)
        EXPECT_EQ(list.batches[b].overScene, b == list.worldBatches - 1) << b;
}

// Each particle system in its own colour and size; a glowing one adds its light.
TEST_F(DrawListTest, ParticlesTakeTheirSystemsColourSizeAndGlow) {
    struct Case {
        const char* name;
        Color colour;
        float size;
        bool additive;
    };
    const Case cases[] = {{"water", {0.3f, 0.6f, 0.95f, 0.8f}, 0.04f, false}, {"portal", {1, 0.95f, 0.8f, 0.5f}, 0.6f, true}};
    for (const Case& c : cases) {
        Object* o = world.create(c.name);
        o->transform().setPosition({0, 0, 5});
        ParticleSystem* ps = o->add<ParticleSystem>();
        ps->startColour = c.colour;
        ps->startSize = c.size;
        ps->additive = c.additive;
        ps->play();
    }
    world.advance(3);
    const DrawList& list = frame.build(world);
    int seen = 0;
    for (int b = list.skyBatches; b < list.worldBatches; ++b)
        for (int v = list.batches[b].first; v < list.batches[b].first + list.batches[b].count; v += 6) {
            const DrawList::Vertex* q = &list.vertices[list.indices[v]];  // a quad's four corners
            const Case& c = cases[q[0].r > 0.5f];
            SCOPED_TRACE(c.name);
            ++seen;
            EXPECT_EQ(list.batches[b].additive, c.additive);
            EXPECT_NEAR(q[0].g, c.colour.g, 1e-5f);
            EXPECT_NEAR(q[0].b, c.colour.b, 1e-5f);
            EXPECT_LE(q[0].a, c.colour.a);
            // Corners 0 and 2 are the particle's diagonal: at most its size, at least half.
            float across = std::abs(q[2].x - q[0].x);
            EXPECT_LE(across, c.size + 1e-4f);
            EXPECT_GE(across, c.size / 2 - 1e-4f);
        }
    EXPECT_EQ(seen, 2 * ParticleSystem().count);
}

// A frame sliced in nine keeps its edges' pixels on an element of another shape and stretches
// its middle; on an element smaller than its edges they shrink alike, here to no middle row.
TEST_F(DrawListTest, ASlicedFrameKeepsItsEdgesOnAnyShape) {
    Sprite* sprite = world.assets().get<Sprite>("frame");
    sprite->rect = {0, 0, 360, 80};
    const float border[4] = {24, 24, 24, 36};
    std::copy(border, border + 4, sprite->border);
    Object* o = panel("button", 0, {1, 1, 1, 1});
    o->get<UiImage>()->sprite = sprite;
    struct Case {
        Vec2 size;
        std::vector<float> xs, ys;  // the parts' edges
        int parts;
    };
    for (const Case& c : {Case{{600, 70}, {-300, -276, 276, 300}, {-35, -11, -1, 35}, 9},
                          Case{{60, 40}, {-30, -14, 14, 30}, {-20, -4, 20}, 6}}) {
        SCOPED_TRACE(c.size.x);
        o->get<UiRect>()->size = c.size;
        const DrawList& list = frame.build(world);
        std::set<float> xs, ys;
        float uLow = 1e9f, uHigh = -1e9f, leftColumn = 0;
        int parts = 0;
        for (int b = list.worldBatches; b < int(list.batches.size()); ++b)
            for (int v = list.batches[b].first; v < list.batches[b].first + list.batches[b].count; v += 6, ++parts) {
                const DrawList::Vertex* q = &list.vertices[list.indices[v]];  // a quad's four corners
                xs.insert({std::round(q[0].x), std::round(q[2].x)});
                ys.insert({std::round(q[0].y), std::round(q[2].y)});
                uLow = std::min(uLow, q[0].u);
                uHigh = std::max(uHigh, q[2].u);
                if (std::round(q[0].x) == c.xs[0]) leftColumn = q[2].u - q[0].u;
            }
        // The left column shows the picture's left edge: 24 of its 360 pixels.
        EXPECT_NEAR(leftColumn / (uHigh - uLow), 24.0f / 360, 1e-5f);
        EXPECT_EQ(parts, c.parts);
        EXPECT_EQ(std::vector<float>(xs.begin(), xs.end()), c.xs);
        EXPECT_EQ(std::vector<float>(ys.begin(), ys.end()), c.ys);
    }
}

// A texture made to repeat keeps its size in the world over parts of any size; others span
// each face once.
TEST_F(DrawListTest, RepeatingTexturesKeepTheirScaleOnPartsOfAnySize) {
    world.assets().addRecords(nlohmann::json::parse(R"({
      "texture": {"grain": {"paint": {"size": [2, 2], "tile": true, "background": "#ffffff"}}}})"));
    Texture* grain = world.assets().get<Texture>("grain");
    struct Case {
        const char* name;
        Vec3 scale;
        float tiling;
        float uSpan, vSpan;  // over all its vertices
    };
    const Case cases[] = {
        {"unit", {1, 1, 1}, 2, 2, 2},
        {"plank", {4, 2, 1}, 2, 8, 4},
        {"stretched", {4, 2, 1}, 0, 1, 1},
    };
    float x = -4;
    for (const Case& c : cases) {
        Object* o = cube(c.name, 8, {1, 1, 1, 1}, x += 4);
        o->transform().setLocalScale(c.scale);
        Material* m = o->get<MeshRenderer>()->sharedMaterials[0];
        m->setTexture("_MainTex", grain);
        m->tiling = c.tiling;
    }
    const DrawList& list = frame.build(world);
    for (const Case& c : cases) {
        float id = float(world.findAny(c.name)->order() + 1);
        float u0 = 1e9f, u1 = -1e9f, v0 = 1e9f, v1 = -1e9f;
        for (const DrawList::Vertex& v : list.vertices)
            if (v.id == id) u0 = std::min(u0, v.u), u1 = std::max(u1, v.u), v0 = std::min(v0, v.v), v1 = std::max(v1, v.v);
        // Less the rounded edges, a few hundredths.
        EXPECT_NEAR(u1 - u0, c.uSpan, 0.1f) << c.name;
        EXPECT_NEAR(v1 - v0, c.vSpan, 0.1f) << c.name;
    }
}

}  // namespace

// Software GL shades the hidden far sides of a part as dearly as the near ones, so closed parts
// seen from outside show only their outward sides; from within a part, or with see-through or
// flat shapes, both.
TEST_F(DrawListTest, ClosedPartsSeenFromOutsideShowOnlyTheirOutwardSides) {
    cube("box", 5, {1, 1, 1, 1});
    cube("mirrored", 5, {1, 1, 1, 1}, 2)->transform().setLocalScale({-1, 1, 1});
    cube("glass", 5, {1, 1, 1, 0.5f}, -2);
    cube("room", 0, {1, 1, 1, 1})->transform().setLocalScale({10, 10, 10});
    cube("touching", 0.6f, {1, 1, 1, 1});  // its near side 0.1 before the eye: within the near plane's reach
    Object* card = cube("card", 5, {1, 1, 1, 1}, 6);
    Mesh* flat = world.assets().get<Mesh>("card");
    flat->shape = "plane";
    card->get<MeshFilter>()->mesh = flat;
    world.objectAt(0)->get<Camera>()->nearClip = 0.3f;
    const DrawList& list = frame.build(world);
    auto facesOf = [&](const std::string& name) {
        for (int b = list.skyBatches; b < list.worldBatches; ++b) {
            std::vector<std::string> names;
            addNames(list, list.batches[b].first, list.batches[b].count, names);
            if (std::find(names.begin(), names.end(), name) != names.end()) return int(list.batches[b].faces);
        }
        return -1;
    };
    const std::pair<const char*, DrawList::Faces> cases[] = {
        {"box", DrawList::Outward},       {"mirrored", DrawList::OutwardMirrored}, {"glass", DrawList::BothSides},
        {"room", DrawList::BothSides},    {"touching", DrawList::BothSides},       {"card", DrawList::BothSides},
    };
    for (auto [name, faces] : cases) EXPECT_EQ(facesOf(name), int(faces)) << name;
}
