#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/GameComponents.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Mesh.h"
#include "engine/MeshFilter.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/Physics.h"
#include "engine/PlayScript.h"
#include "engine/SpriteRenderer.h"
#include "engine/Store.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"
#include "shell/ImageFade.h"
#include "shell/StageSurface.h"
#include "render/DrawReports.h"
#include "render/Renderer.h"
#include "desktop/Shot.h"

namespace {

const std::string source = BOXWORK_SOURCE_DIR;

// Into a box from the menu, past its loading screen, as the box walkthroughs start.
const char* const intoTheBox = "wait 3\ntap ui:StartButton\nwait 4\ntap px:640,200\nwait 3\n";

struct Pixel {
    int r = 0, g = 0, b = 0;
    int distance(Pixel o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
    bool black() const { return r < 16 && g < 16 && b < 16; }
    bool white() const { return r > 235 && g > 235 && b > 235; }
};

// Frames drawn offscreen on the software GL and read back; probed at screen points, which
// count from the bottom as taps do.
class Drawing : public ::testing::Test {
protected:
    void start(const std::string& language, int box = 0) {
        registerGameComponents();
        Varnel::LanguageManager::resetRun();  // a run of its own: the language found anew
        WorldConfig config;
        config.dataDir = source + "/data";
        config.language = language;
        world = std::make_unique<World>(config);
        world->store().setInt("CurrentBox", box);
        ASSERT_TRUE(world->openScene("MainMenu"));
    }
    void play(const std::string& script) {
        PlayScript p(*world, stderr);
        ASSERT_TRUE(p.run(script, "drawing"));
    }
    // A walkthrough's lines up to and with the first that starts with `last`.
    static std::string walkthroughUpTo(const std::string& file, const std::string& last) {
        std::ifstream in(source + "/" + file);
        std::string line, lines;
        while (std::getline(in, line)) {
            lines += line + "\n";
            if (line.rfind(last, 0) == 0) return lines;
        }
        ADD_FAILURE() << file << " has no line " << last;
        return lines;
    }
    std::optional<Vec2> target(const std::string& what) { return PlayScript(*world, stderr).target(what); }
    void capture(bool ids = false) { ASSERT_EQ(shot::capture(*world, frame, ids), ""); }
    const std::uint8_t* bytesAt(Vec2 p) const {
        int w = world->config().screenWidth, h = world->config().screenHeight;
        int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(h - 1 - int(p.y), 0, h - 1);
        return &frame[(std::size_t(y) * w + x) * 4];
    }
    Pixel at(Vec2 p) const {
        const std::uint8_t* b = bytesAt(p);
        return {b[0], b[1], b[2]};
    }
    // The pixels of a screen rectangle, row by row.
    std::vector<Pixel> pixelsIn(const ScreenRect& r) const {
        std::vector<Pixel> out;
        for (int y = int(r.y); y < int(r.y + r.height); ++y)
            for (int x = int(r.x); x < int(r.x + r.width); ++x) out.push_back(at({float(x), float(y)}));
        return out;
    }
    // The share of a grid of points over the screen for which `is` holds.
    template <class Test>
    float shareOfScreen(Test is) const {
        int w = world->config().screenWidth, h = world->config().screenHeight, yes = 0, all = 0;
        for (int gy = 1; gy < 10; ++gy)
            for (int gx = 1; gx < 16; ++gx, ++all) yes += is(at({float(w * gx / 16), float(h * gy / 10)}));
        return float(yes) / float(all);
    }

    std::unique_ptr<World> world;
    std::vector<std::uint8_t> frame;
};

TEST_F(Drawing, TheStartButtonIsDrawnWhereItsTapLands) {
    start("en");
    play("wait 3\n");
    Object* button = world->find("StartButton");
    ASSERT_TRUE(button);
    std::optional<Vec2> tap = target("ui:StartButton");
    ASSERT_TRUE(tap);
    ScreenRect r = button->get<UiRect>()->screenRect();
    Vec2 beside{r.x - 40, r.center().y};  // the menu's background, left of the button
    capture();
    Pixel shown = at(*tap), besideShown = at(beside);
    button->setActive(false);
    capture();
    EXPECT_GT(shown.distance(at(*tap)), 30) << "the button's picture is not under its tap";
    EXPECT_LT(besideShown.distance(at(beside)), 4) << "the button is drawn beside its rectangle";
}

// A picture that has neither a file nor a description is drawn flat in its texture's colour,
// and said once however often it is drawn.
TEST_F(Drawing, APictureWithoutPixelsIsItsColourAndIsSaidOnce) {
    WorldConfig config;
    config.dataDir = source + "/tests/data";
    world = std::make_unique<World>(config);
    ASSERT_TRUE(world->openScene("Placeholder"));
    capture();
    capture();
    for (Vec2 p : {Vec2{320, 360}, Vec2{960, 360}}) {
        Pixel shown = at(p);
        EXPECT_EQ(shown.distance({255, 0, 0}), 0) << p.x;
    }
    int said = 0;
    for (const std::string& line : shot::reports().said()) said += line == "missing picture: ghost";
    EXPECT_EQ(said, 1);
    for (const auto& line : world->log().lines()) EXPECT_EQ(line.text.find("missing picture"), std::string::npos);
}

TEST_F(Drawing, ACutSceneHasBlackBarsTopAndBottom) {
    start("en", 0);
    play(walkthroughUpTo("boxes/stage12/box00/box00.play", "expect focus focus_doors_cut"));
    capture();
    int w = world->config().screenWidth, h = world->config().screenHeight;
    for (int x = 20; x < w; x += w / 8) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(at({float(x), float(h - 4)}).black());
        EXPECT_TRUE(at({float(x), 4}).black());
    }
    EXPECT_LT(shareOfScreen([](Pixel p) { return p.black(); }), 0.6f) << "the box is not seen between the bars";
}

// The box change fades the screen white over everything the box scene shows, its backdrop
// and panels included, and the next box comes out of the white.
TEST_F(Drawing, TheBoxChangeFadesThroughWhite) {
    start("en", 0);
    world->store().deleteKey("CurrentBox");  // a first run, as the walkthrough expects
    play(walkthroughUpTo("boxes/stage12/box00/box00.play", "expect panel CompletePanel shown"));
    play("tap ui:NextBut\nwait 1.5\n");
    capture();
    EXPECT_GT(shareOfScreen([](Pixel p) { return p.white(); }), 0.9f);
    play("wait 3\nexpect active b2\n");
    capture();
    EXPECT_LT(shareOfScreen([](Pixel p) { return p.white(); }), 0.1f);
}

// The pause panel comes over the open inventory: its title shows the same with the bar open
// or gone, while the bar's slots reach into the title's rectangle.
TEST_F(Drawing, ThePausePanelComesOverTheOpenInventory) {
    start("ru", 1);
    play(std::string(intoTheBox) + "tap ui:InvBut\nwait 1\ntap ui:PauseBut\nwait 1\n");
    Object* title = world->find("GUI/PausePanel/PauseTitle");
    Object* bar = world->find("GUI/Inventory/InvPanel");
    ASSERT_TRUE(title && bar);
    ScreenRect r = title->get<UiRect>()->screenRect();
    ScreenRect slot = world->find("GUI/Inventory/InvPanel/Slot1")->get<UiRect>()->screenRect();
    ASSERT_LT(slot.y, r.max().y) << "the slots do not reach the title";
    capture();
    std::vector<Pixel> withBar = pixelsIn(r);
    bar->setActive(false);
    capture();
    std::vector<Pixel> withoutBar = pixelsIn(r);
    int changed = 0;
    for (std::size_t i = 0; i < withBar.size(); ++i) changed += withBar[i].distance(withoutBar[i]) > 12;
    EXPECT_EQ(changed, 0) << "the open inventory is drawn over the pause panel's title";
}

// Box 9 whitens the screen itself before it completes: its complete panel comes over the white.
TEST_F(Drawing, TheCompletePanelComesOverBoxNinesWhite) {
    start("en", 9);
    play(walkthroughUpTo("boxes/stage34/box09/box09.play", "expect panel CompletePanel shown"));
    capture();
    std::optional<Vec2> next = target("ui:NextBut");
    ASSERT_TRUE(next);
    EXPECT_FALSE(at(*next).white()) << "the NEXT button is under the white";
    EXPECT_LT(shareOfScreen([](Pixel p) { return p.white(); }), 0.1f) << "the panel is under the white";
}

// The box's developer key goes straight to the ending's light portal and its white fade.
TEST_F(Drawing, TheEndingsFadeWhitensTheScreen) {
    start("en", 13);
    play(intoTheBox);
    capture();
    EXPECT_LT(shareOfScreen([](Pixel p) { return p.white(); }), 0.1f);
    play("key 0\nwait 8\n");
    capture();
    EXPECT_GT(shareOfScreen([](Pixel p) { return p.white(); }), 0.8f);
}

// Box 12's letters are drawn on a side seen from close by: the finger's trail shows over that
// side all along the stroke while it is drawn.
TEST_F(Drawing, BoxTwelvesLetterTrailShowsOverTheSide) {
    start("en", 12);
    play(walkthroughUpTo("boxes/stage34/box12/box12.play", "expect focus focus_sideL"));
    const Vec2 stroke[] = {{631, 480}, {604, 472}, {571, 448}, {549, 413}, {541, 371}, {548, 330}, {569, 294}};
    std::string script = "press px:631,480\n";
    for (Vec2 p : stroke) script += "move px:" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "\n";
    play(script);
    capture();
    const Pixel trail{0, 171, 255};
    for (std::size_t i = 1; i + 1 < std::size(stroke); ++i) EXPECT_LT(at(stroke[i]).distance(trail), 90) << i;
    play("release\n");
}

// The start button's label in two languages: its glyph pixels are where the frame changes
// when its text is off.
TEST_F(Drawing, AChineseLabelHoldsItsOwnGlyphs) {
    std::vector<std::vector<bool>> masks;
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        start(language);
        play("wait 3\n");
        Object* label = world->find("StartButtonText");
        ASSERT_TRUE(label);
        ScreenRect r = label->get<UiRect>()->screenRect();
        capture();
        std::vector<Pixel> withText = pixelsIn(r);
        label->get<UiText>()->setEnabled(false);
        capture();
        std::vector<Pixel> without = pixelsIn(r);
        std::vector<bool> mask(withText.size());
        int glyphPixels = 0;
        for (std::size_t i = 0; i < mask.size(); ++i) glyphPixels += mask[i] = withText[i].distance(without[i]) > 60;
        EXPECT_GT(glyphPixels, int(mask.size()) / 50) << "no glyphs in " << label->get<UiText>()->text;
        masks.push_back(mask);
    }
    ASSERT_EQ(masks[0].size(), masks[1].size());
    int differ = 0, either = 0;
    for (std::size_t i = 0; i < masks[0].size(); ++i) {
        differ += masks[0][i] != masks[1][i];
        either += masks[0][i] || masks[1][i];
    }
    EXPECT_GT(differ, either / 3) << "the Chinese label draws the English glyphs";
}

// A small lit scene of its own: a white key light shining along +z from behind the camera,
// no light from the sky, swatches facing the light, and a post standing on a floor.
class Lit : public Drawing {
protected:
    void SetUp() override {
        WorldConfig config;
        config.dataDir = source + "/tests/data";
        world = std::make_unique<World>(config);
        ASSERT_TRUE(world->openScene("Lighting"));
    }
    Vec2 screenOf(Vec3 p) const {
        Vec3 s = world->mainCamera()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    Vec2 screenOf(const std::string& object) const { return screenOf(world->find(object)->transform().position()); }
};

TEST_F(Lit, AMaterialComesOutAtItsColourUnderAWhiteLight) {
    capture();
    Pixel swatch = at(screenOf("Swatch"));
    Pixel expected{191, 140, 102};  // the material's colour, [0.75, 0.55, 0.4]
    EXPECT_LE(std::abs(swatch.r - expected.r), 5) << swatch.r;
    EXPECT_LE(std::abs(swatch.g - expected.g), 5) << swatch.g;
    EXPECT_LE(std::abs(swatch.b - expected.b), 5) << swatch.b;
    Pixel glowing = at(screenOf("Glowing"));
    EXPECT_GT(glowing.r + glowing.g + glowing.b, swatch.r + swatch.g + swatch.b + 60)
        << "a glowing material shines over the light it takes";
}

// Along a row through a tilted square, the pixels its edges cross are mixed from the square
// and the sky behind it.
TEST_F(Lit, ASilhouetteEdgeHoldsInBetweenColours) {
    capture();
    Vec2 centre = screenOf("Tilted");
    Pixel face = at(centre), sky = at({centre.x, centre.y + 150});
    ASSERT_GT(face.distance(sky), 150);
    float span[3] = {float(face.r - sky.r), float(face.g - sky.g), float(face.b - sky.b)};
    float length2 = span[0] * span[0] + span[1] * span[1] + span[2] * span[2];
    int between = 0;
    for (int x = int(centre.x) - 120; x <= int(centre.x) + 120; ++x) {
        Pixel p = at({float(x), centre.y});
        float d[3] = {float(p.r - sky.r), float(p.g - sky.g), float(p.b - sky.b)};
        float t = (d[0] * span[0] + d[1] * span[1] + d[2] * span[2]) / length2;
        float off = 0;
        for (int k = 0; k < 3; ++k) off += std::abs(d[k] - t * span[k]);
        between += t > 0.15f && t < 0.85f && off < 20;
    }
    EXPECT_GE(between, 2) << "the edges step straight from the sky to the square";
}

// The post on the floor, lit from high on its left: the floor on its right is in its shadow,
// darker than the floor on its left, and the shadow goes where the post goes.
TEST_F(Lit, APostsShadowDarkensTheFloorBesideItAndMovesWithIt) {
    Object* key = world->find("Key");
    key->transform().setLocalEulerAngles({50, 90, 0});
    Vec3 along = key->transform().forward();
    Object* post = world->find("Post");
    Vec3 centre = post->transform().position();
    const float floorTop = -1.45f;
    Vec3 shaded = centre + along * ((centre.y - floorTop) / -along.y);
    Vec3 lit{2 * centre.x - shaded.x, floorTop, 2 * centre.z - shaded.z};
    auto sum = [](Pixel p) { return p.r + p.g + p.b; };
    capture();
    Pixel inShadow = at(screenOf(shaded)), inLight = at(screenOf(lit));
    EXPECT_GT(sum(inLight), 200) << "the floor in the light";
    EXPECT_LT(sum(inShadow), sum(inLight) * 6 / 10) << "no shadow beside the post";
    post->transform().setPosition(centre + Vec3{0, 0, 3});
    capture();
    EXPECT_GT(sum(at(screenOf(shaded))), sum(inLight) * 8 / 10) << "the shadow stays where the post was";
}

// What you see is what you tap: at the screen point of every drawn collider's centre in a
// box's start view, the object drawn there is the one the ray hits (or its parent or child,
// where the picture and the collider sit on related objects).
class DrawnIsTapped : public Drawing, public ::testing::WithParamInterface<int> {};

bool drawn(const Object& o) {
    if (!o.activeInHierarchy()) return false;
    auto* mesh = o.get<MeshRenderer>();
    auto* sprite = o.get<SpriteRenderer>();
    if ((mesh && mesh->enabled()) || (sprite && sprite->enabled())) return true;
    for (const Object* child : o.children())
        if (drawn(*child)) return true;
    return false;
}

// The same object, one above the other, or side by side under one parent (a body's shell
// drawn beside the walls that take its taps).
bool related(const Object* a, const Object* b) {
    if (a->parent() && a->parent() == b->parent()) return true;
    for (const Object* p = a; p; p = p->parent())
        if (p == b) return true;
    for (const Object* p = b; p; p = p->parent())
        if (p == a) return true;
    return false;
}

// Colliders whose centre shows another object, each with why.
struct Known {
    int box;
    const char* collider;
    const char* why;
};
const Known byDesign[] = {
    {0, "b1/blackfill", "the dark fill just under the closed lid takes the lid's taps"},
    {0, "b1/shtft_Item", "inside the closed box, under its lid"},
    {0, "b1/Key1_Item", "inside the closed box, under its lid"},
    {2, "b3/paper_Item", "inside the closed box, under its lid"},
};

TEST_P(DrawnIsTapped, InTheBoxesStartView) {
    int box = GetParam();
    start("en", box);
    play(intoTheBox);
    capture(true);
    const Camera* camera = world->mainCamera();
    ASSERT_TRUE(camera);
    int w = world->config().screenWidth, h = world->config().screenHeight;
    std::vector<std::string> invisible, behindFocus, mismatches;
    int probed = 0;
    for (const Collider* c : world->physics().colliders()) {
        if (!c->inPhysics() || c->isTrigger) continue;  // rays go through triggers
        const Object& o = c->object();
        if (!drawn(o)) {
            invisible.push_back(o.path());
            continue;
        }
        Vec3 s = camera->worldToScreenPoint(c->shape().center);
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) continue;  // not in view
        Vec2 p{s.x, s.y};
        std::optional<RaycastHit> hit = world->physics().raycastFromScreen(p);
        Object* seen = Renderer::objectOfId(*world, bytesAt(p));
        ++probed;
        if (hit && seen && related(seen, hit->object)) continue;
        // A focus point takes the taps over its side until the view is focused there.
        if (hit && !drawn(*hit->object) && hit->object->name().rfind("focus_", 0) == 0) {
            behindFocus.push_back(o.path() + " (" + hit->object->name() + ")");
            continue;
        }
        auto known = std::find_if(std::begin(byDesign), std::end(byDesign),
                                  [&](const Known& k) { return k.box == box && o.path() == k.collider; });
        if (known != std::end(byDesign)) {
            std::printf("box %d: %s shows another object: %s\n", box, known->collider, known->why);
            continue;
        }
        mismatches.push_back(o.path() + ": the ray hits " + (hit ? hit->object->path() : "nothing") +
                             ", the picture shows " + (seen ? seen->path() : "nothing"));
    }
    std::string list;
    for (const std::string& name : invisible) list += " " + name;
    std::printf("box %d: %d drawn colliders probed; invisible hit areas left out:%s\n", box, probed, list.c_str());
    list.clear();
    for (const std::string& name : behindFocus) list += " " + name;
    if (!list.empty()) std::printf("box %d: under a focus point until focused:%s\n", box, list.c_str());
    for (const std::string& m : mismatches) ADD_FAILURE() << "box " << box << ": " << m;
}

INSTANTIATE_TEST_SUITE_P(EveryBox, DrawnIsTapped, ::testing::Range(0, 14));


// What each box stands on: its stage's surface alone is shown, its top at the box's lowest
// drawn point and reaching past the box on every side. It is dressing with no collider, so a
// tap on any pixel of it meets nothing, or the box.
class StandsOnItsSurface : public Drawing, public ::testing::WithParamInterface<int> {};

// The bounds of the meshes drawn at and under an object.
struct Bounds {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
void addDrawn(const Object& o, Bounds& b) {
    if (!o.activeInHierarchy()) return;
    const MeshRenderer* renderer = o.get<MeshRenderer>();
    const MeshFilter* filter = o.get<MeshFilter>();
    if (renderer && renderer->enabled() && filter && filter->mesh) {
        auto add = [&](const Mat4& box) {
            for (int i = 0; i < 8; ++i) {
                Vec3 p = box.multiplyPoint({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
                for (int a = 0; a < 3; ++a) b.lo[a] = std::min(b.lo[a], p[a]), b.hi[a] = std::max(b.hi[a], p[a]);
            }
        };
        Mat4 toWorld = o.transform().localToWorld();
        const Mesh& mesh = *filter->mesh;
        if (mesh.parts.empty()) add(toWorld * Mat4::trs(mesh.boundsCenter, Quat::identity(), mesh.boundsSize));
        for (const MeshPart& p : mesh.parts) add(toWorld * Mat4::trs(p.center, Quat::euler(p.euler), p.size));
    }
    for (const Object* child : o.children()) addDrawn(*child, b);
}

bool within(const Object* o, const Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

TEST_P(StandsOnItsSurface, UnderTheBoxWithNoColliderOrTap) {
    int box = GetParam();
    const char* expected = box <= 2 ? "Workbench" : box <= 6 ? "LabTable" : box <= 9 ? "Sandstone" : "Desk";
    start("en", box);
    play(intoTheBox);
    capture(true);
    const Object* root = world->find("GUI")->get<ImageFade>()->Boxes.at(box).get();
    ASSERT_TRUE(root && root->activeInHierarchy());

    std::vector<const Object*> shown;
    for (const Component* c : world->componentsOfType<StageSurface>())
        if (c->object().activeInHierarchy() && c->object().get<MeshRenderer>()->enabled()) shown.push_back(&c->object());
    ASSERT_EQ(shown.size(), 1u);
    const Object& surface = *shown[0];
    EXPECT_EQ(surface.name(), expected);
    EXPECT_EQ(surface.getInChildren<Collider>(), nullptr);

    Bounds onTop, under;
    addDrawn(*root, onTop);
    addDrawn(surface, under);
    EXPECT_NEAR(under.hi.y, onTop.lo.y, 1e-4f);
    for (int a : {0, 2}) {
        EXPECT_LT(under.lo[a], onTop.lo[a]) << "axis " << a;
        EXPECT_GT(under.hi[a], onTop.hi[a]) << "axis " << a;
    }

    int w = world->config().screenWidth, h = world->config().screenHeight, seen = 0, probed = 0;
    for (int y = 4; y < h; y += 8)
        for (int x = 4; x < w; x += 8, ++probed) {
            Vec2 p{float(x), float(y)};
            if (Renderer::objectOfId(*world, bytesAt(p)) != &surface) continue;
            ++seen;
            std::optional<RaycastHit> hit = world->physics().raycastFromScreen(p);
            if (hit && !within(hit->object, root)) ADD_FAILURE() << "a tap on the surface at " << x << "," << y << " meets " << hit->object->path();
        }
    EXPECT_GT(seen, probed / 10) << "the surface is in view";
}

INSTANTIATE_TEST_SUITE_P(EveryBox, StandsOnItsSurface, ::testing::Range(0, 14));

}  // namespace
