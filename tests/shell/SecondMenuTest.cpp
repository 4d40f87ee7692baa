/*
 * Drives the 3D menu through its states, TAP, MAIN, OPTS, the exit question and PLAY, by clicking
 * where the camera shows each button. When the state changes, the old group dissolves while the
 * new one appears, and a button takes presses only once its effect has ended, so tests wait 1.5 s
 * between presses. The switch for sound and the notice live in the store, which open fills before
 * the scene starts.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "camera/CameraComponents.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Disintegration.h"
#include "engine/Input.h"
#include "engine/PointerEvents.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Store.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"
#include "localization/LocalizationComponents.h"
#include "shell/MainMenu.h"
#include "shell/ShellComponents.h"

namespace {

// The 3D menu scene with the real label table and a bare box scene to load into.
class SecondMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        registerLocalizationComponents();
        registerShellComponents();
        registerCameraComponents();
        Varnel::LanguageManager::resetRun();
        // The clock is static, so without this a test would inherit the time of the one before it
        // in the same process, and the first tap would no longer have to wait for the sign.
        MainMenu::t = 0;  // a fresh run
        data = fs::temp_directory_path() / ("second-menu-" + std::to_string(::getpid()));
        fs::create_directories(data / "scenes");
        fs::create_directories(data / "resources");
        fs::path source = fs::path(BOXWORK_SOURCE_DIR) / "data";
        fs::copy_file(source / "scenes/SecondMenu.json", data / "scenes/SecondMenu.json",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(source / "resources/LabelsData.json", data / "resources/LabelsData.json",
                      fs::copy_options::overwrite_existing);
        std::ofstream(data / "scenes/baseScene.json") << R"({"objects": [{"name": "Box"}]})";
        // A stored 0 keeps the notice away; with the key absent the notice comes up and the menu
        // is disabled. A test that replaces the whole map has to put this entry back unless it
        // wants the notice.
        ints = {{"PolicyNotShowed", 0}};
    }
    void TearDown() override {
        // The world is destroyed before its data directory is removed.
        world.reset();
        Varnel::LanguageManager::resetRun();
        std::filesystem::remove_all(data);
    }

    void open() {
        WorldConfig config;
        config.dataDir = data.string();
        world = std::make_unique<World>(config);
        for (auto& [key, value] : ints) world->store().setInt(key, value);
        for (auto& [key, value] : floats) world->store().setFloat(key, value);
        ASSERT_TRUE(world->openScene("SecondMenu"));
    }

    // These accessors look their object up on each call, so they still work after a test opens the
    // scene again, where a kept reference would not. They do not check for null.
    MainMenu& menu() { return *world->findAny("Menu3D")->get<MainMenu>(); }
    ZellOrbitCam& orbit() { return *Camera::main(*world)->object().get<ZellOrbitCam>(); }
    Object* button(const std::string& name) { return world->findAny("Menu3D/" + name); }
    // The scale runs from 0, fully shown, to 1, fully dissolved.
    float amount(const std::string& name) { return button(name)->get<Disintegration>()->amount; }
    bool effectOn(const std::string& name) { return button(name)->get<Disintegration>()->enabled(); }
    bool colliderOn(const std::string& name) { return button(name)->get<Collider>()->enabled(); }
    // Reads the object's own flag, whatever the state of its parents.
    bool active(const std::string& name) { return button(name)->activeSelf(); }

    // Two steps, one for the press and one for the release, so whatever takes effect in the next
    // frame is already visible when this returns.
    void click(Vec2 p) {
        world->input().injectMouseMove(p);
        world->input().injectMouseButton(0, true);
        world->step();
        world->input().injectMouseButton(0, false);
        world->step();
    }
    // A press where the camera shows the button; only a button that takes presses is hit.
    void press(const std::string& name) {
        // The collider under the point is compared with the wanted button first, so a button that
        // is covered, or whose collider is off, fails by name. The click is sent all the same.
        Vec3 p = Camera::main(*world)->worldToScreenPoint(button(name)->transform().position());
        Collider* hit = world->pointerEvents().colliderAt({p.x, p.y});
        EXPECT_EQ(hit ? &hit->object() : nullptr, button(name)) << name << " does not take the press";
        click({p.x, p.y});
    }
    void tapUi(const char* path) {
        click(world->findAny(path)->get<UiRect>()->screenRect().center());
    }
    // Open the menu and let its main group settle after the first tap.
    void openOnMain() {
        open();
        world->advance(1.5);
        // This point is not aimed at a button: in the TAP state a click anywhere will do. The 1.5
        // s before it let the sign finish, and the 1.5 s after it let the main buttons settle.
        click({100, 100});
        world->advance(1.5);
        ASSERT_TRUE(menu().mainON);
    }
    // Compares the targets of the orbit, not where the camera is, so it holds right after a press,
    // before the camera has turned. Only the yaw differs between groups: -13 for main, -75 for
    // options and 90 for exit.
    void expectFocus(float yaw) {
        EXPECT_EQ(orbit().CurrentFocus, "Menu3D");
        EXPECT_EQ(orbit().itsTargetRotationLeftRight, yaw);
        EXPECT_EQ(orbit().itsTargetRotationUpDown, -1);
        EXPECT_EQ(orbit().itsTargetZoom, 6);
    }

    std::filesystem::path data;
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::unique_ptr<World> world;
};

TEST_F(SecondMenuTest, FirstTapWaitsForTheSignOnlyOnTheFirstVisitOfARun) {
    open();
    world->advance(1.0);
    click({100, 100});  // the sign is still appearing
    EXPECT_EQ(menu().MenuState, "TAP");
    world->advance(0.5);
    EXPECT_EQ(amount("TapStart"), 0);
    EXPECT_FALSE(effectOn("TapStart"));
    click({100, 100});
    EXPECT_EQ(menu().MenuState, "MAIN");
    // Both groups are active for a while: the sign dissolves as the three buttons appear, and
    // their colliders stay off until they have settled.
    EXPECT_TRUE(effectOn("TapStart"));
    EXPECT_TRUE(active("StartBut") && active("OptBut") && active("ExitBut"));
    EXPECT_FALSE(colliderOn("StartBut"));
    world->advance(1.0);
    expectFocus(-13);
    EXPECT_TRUE(world->findAny("Menu3D")->get<AudioSource>()->isPlaying());

    world->advance(0.5);
    for (const char* name : {"StartBut", "OptBut", "ExitBut"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(amount(name), 0);
        EXPECT_TRUE(colliderOn(name));
        EXPECT_FALSE(effectOn(name));
    }
    EXPECT_FALSE(active("TapStart"));
    // Buttons of the other groups must stay inactive, or they could be hit through the camera.
    for (const char* name : {"SoundBut", "fbBut", "BackBut", "YesBut", "NoBut", "qText"}) EXPECT_FALSE(active(name));

    // The clock outlives the scene: the next visit takes the tap at once.
    ASSERT_TRUE(world->openScene("SecondMenu"));
    // MainMenu::t is deliberately not reset here, and two steps are far less than the sign needs
    // on a first visit.
    world->step();
    world->step();
    click({100, 100});
    EXPECT_EQ(menu().MenuState, "MAIN");
}

TEST_F(SecondMenuTest, OptionsTakePressesOnlyOnceSettledAndGoBack) {
    openOnMain();
    press("OptBut");
    EXPECT_TRUE(world->log().contains("Options"));
    EXPECT_EQ(menu().MenuState, "OPTS");
    expectFocus(-75);
    EXPECT_FALSE(colliderOn("StartBut"));
    EXPECT_TRUE(active("SoundBut") && active("fbBut") && active("BackBut"));

    world->advance(0.5);
    // Calling the handler directly goes round the disabled collider, so this shows that
    // ButtonClicked itself refuses input until the group has settled.
    menu().ButtonClicked("back");  // still appearing
    EXPECT_EQ(menu().MenuState, "OPTS");
    EXPECT_FALSE(colliderOn("BackBut"));

    world->advance(1.0);
    EXPECT_TRUE(menu().optsON);
    EXPECT_FALSE(active("StartBut"));
    for (const char* name : {"SoundBut", "fbBut", "BackBut"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(amount(name), 0);
        EXPECT_TRUE(colliderOn(name));
        EXPECT_FALSE(effectOn(name));
    }
    press("fbBut");
    EXPECT_TRUE(world->log().contains("Open link https://boxwork.example/players"));

    press("BackBut");
    EXPECT_EQ(menu().MenuState, "MAIN");
    expectFocus(-13);
    // Going back dissolves the options and brings the main group in at the same time, so the
    // effect runs on both.
    EXPECT_TRUE(effectOn("SoundBut") && effectOn("StartBut"));
    world->advance(1.5);
    EXPECT_TRUE(menu().mainON);
    EXPECT_FALSE(menu().optsON);
    EXPECT_FALSE(active("SoundBut"));
    EXPECT_EQ(amount("SoundBut"), 1);
}

TEST_F(SecondMenuTest, ExitAsksAndNoReturnsWhileYesQuits) {
    openOnMain();
    press("ExitBut");
    EXPECT_TRUE(world->log().contains("Exit"));
    expectFocus(90);
    // As with the options, the direct call shows that the handler also ignores a yes that comes
    // too early.
    menu().ButtonClicked("yesb");  // still appearing
    EXPECT_FALSE(world->app().quitRequested());

    world->advance(1.5);
    EXPECT_TRUE(menu().exit);
    EXPECT_FALSE(active("StartBut"));
    EXPECT_TRUE(colliderOn("YesBut") && colliderOn("NoBut"));
    // The question is text to read, so unlike YesBut and NoBut it keeps its collider off even
    // after its effect has ended.
    EXPECT_FALSE(colliderOn("qText"));
    EXPECT_FALSE(effectOn("qText"));

    press("NoBut");
    EXPECT_EQ(menu().MenuState, "MAIN");
    EXPECT_TRUE(effectOn("YesBut"));
    world->advance(1.5);
    EXPECT_FALSE(menu().exit);
    EXPECT_FALSE(active("YesBut"));

    // Asking a second time shows that the answer No left the exit group able to appear and take
    // presses again.
    press("ExitBut");
    world->advance(1.5);
    press("YesBut");
    EXPECT_TRUE(world->app().quitRequested());
    EXPECT_TRUE(world->log().contains("Quit"));
}

TEST_F(SecondMenuTest, SoundSwitchIsAppliedByTheNextFrame) {
    openOnMain();
    press("OptBut");
    world->advance(1.5);
    auto* renderer = button("SoundBut")->get<SpriteRenderer>();
    EXPECT_EQ(renderer->sprite->name, "soundOn");

    menu().ButtonClicked("sound");
    // In this menu 1 means sound off. The default passed to getInt is the opposite of the expected
    // value, so a missing key cannot pass for a stored one.
    EXPECT_EQ(world->store().getInt("Audio", 0), 1);
    // The call changes only the store; sprite and volume follow in the next frame.
    EXPECT_EQ(renderer->sprite->name, "soundOn");
    EXPECT_EQ(world->audio().volume(), 1);
    world->step();
    EXPECT_EQ(renderer->sprite->name, "soundOff");
    EXPECT_EQ(world->audio().volume(), 0);

    press("SoundBut");
    // No extra step is needed here, because press has already run two frames.
    EXPECT_EQ(world->store().getInt("Audio", 1), 0);
    EXPECT_EQ(renderer->sprite->name, "soundOn");
    EXPECT_EQ(world->audio().volume(), 1);
}

TEST_F(SecondMenuTest, StoredSoundValueShowsOnAndOff) {
    struct Case {
        const char* what;
        std::map<std::string, int> ints;
        std::map<std::string, float> floats;
        const char* sprite;
        float volume;
    };
    // Only 0 or an absent key reads as on; any other number, 2 and -1 included, reads as off. The
    // last row stores a float under the same key, where 0 is Off for the main menu but shows as on
    // here.
    const Case cases[] = {
        {"absent", {}, {}, "soundOn", 1},
        {"on", {{"Audio", 0}}, {}, "soundOn", 1},
        {"off", {{"Audio", 1}}, {}, "soundOff", 0},
        {"out of range above", {{"Audio", 2}}, {}, "soundOff", 0},
        {"out of range below", {{"Audio", -1}}, {}, "soundOff", 0},
        {"the live menu's float", {}, {{"Audio", 0.f}}, "soundOn", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ints = c.ints;
        // The line above replaced the whole map, and without this entry the notice would hold the
        // menu.
        ints["PolicyNotShowed"] = 0;
        floats = c.floats;
        open();
        world->step();
        EXPECT_EQ(button("SoundBut")->get<SpriteRenderer>()->sprite->name, c.sprite);
        EXPECT_EQ(world->audio().volume(), c.volume);
    }
}

TEST_F(SecondMenuTest, JumpDeletesEveryStoredKey) {
    ints = {{"PolicyNotShowed", 0}, {"CurrentBox", 5}, {"Audio", 1}, {"GameOver", 1}};
    floats = {{"Music", 0.5f}};
    open();
    // Lets the menu start with sound off before the key goes down, so the volume of 1 at the end
    // is a real change.
    world->step();
    world->input().injectKey("space", true);
    world->step();
    // The list covers both int and float keys. PolicyNotShowed is among them, so the notice is due
    // again at the next opening.
    for (const char* key : {"PolicyNotShowed", "CurrentBox", "Audio", "GameOver", "Music"})
        EXPECT_FALSE(world->store().hasKey(key)) << key;
    EXPECT_EQ(world->audio().volume(), 1);  // the deleted switch reads as on from the next frame
}

TEST_F(SecondMenuTest, PlayFadesToWhiteAndLoadsTheBoxScene) {
    openOnMain();
    auto* image = world->findAny("Canvas/LoadingImg")->get<UiImage>();
    EXPECT_EQ(image->colour.a, 0);
    press("StartBut");
    EXPECT_TRUE(world->log().contains("Play"));
    EXPECT_EQ(menu().MenuState, "PLAY");
    // Read after the two frames of the press, so the wait of 2.5 s is counted from the release.
    double pressed = world->time();
    EXPECT_FALSE(colliderOn("StartBut"));

    world->advance(0.5);
    // The fade to white takes about a second, so half way through it alpha is near 0.5 for image
    // and text alike, while the field of view is on its way down to 20.
    EXPECT_NEAR(image->colour.a, 0.5f, 0.05f);
    EXPECT_EQ(image->colour.r, 1);
    EXPECT_NEAR(world->findAny("Canvas/LoadTxt")->get<UiText>()->colour.a, 0.5f, 0.05f);
    EXPECT_FALSE(world->findAny("Canvas/PrivacyBut")->activeSelf());
    float fov = Camera::main(*world)->fieldOfView;
    EXPECT_LT(fov, 65);
    EXPECT_GT(fov, 20);

    world->advance(1.0);
    // By 1.5 s the fade and the zoom have both reached their ends exactly, and the load follows a
    // second later. The image belongs to this scene, so it is not read after the load.
    EXPECT_EQ(image->colour.a, 1);
    EXPECT_EQ(Camera::main(*world)->fieldOfView, 20);
    while (world->sceneName() == "SecondMenu" && world->time() < pressed + 4) world->step();
    EXPECT_EQ(world->sceneName(), "baseScene");
    EXPECT_NEAR(world->time() - pressed, 2.5, 0.05);
}

TEST_F(SecondMenuTest, NoticeHoldsTheMenuUntilConfirmedAndTheSceneLoadsAgain) {
    // With no stored value the notice counts as not yet confirmed.
    ints.clear();
    open();
    world->step();
    EXPECT_TRUE(world->findAny("Canvas/Cookie")->activeSelf());
    EXPECT_TRUE(world->findAny("NullCube")->activeSelf());
    EXPECT_FALSE(world->findAny("Canvas/PrivacyBut")->activeSelf());
    EXPECT_FALSE(menu().enabled());
    // Longer than the sign needs, so the ignored click is down to the disabled menu and not to the
    // wait for the sign.
    world->advance(2.0);
    click({100, 100});
    EXPECT_EQ(menu().MenuState, "TAP");

    // Confirming only writes the key. The panel stays up and the menu stays disabled until the
    // scene is opened again and reads it.
    tapUi("Canvas/Cookie/CookieOk");
    EXPECT_EQ(world->store().getInt("PolicyNotShowed", 1), 0);
    EXPECT_TRUE(world->findAny("Canvas/Cookie")->activeSelf());
    EXPECT_FALSE(menu().enabled());

    ASSERT_TRUE(world->openScene("SecondMenu"));
    world->step();
    EXPECT_FALSE(world->findAny("Canvas/Cookie")->activeSelf());
    EXPECT_FALSE(world->findAny("NullCube")->activeSelf());
    EXPECT_TRUE(world->findAny("Canvas/PrivacyBut")->activeSelf());
    EXPECT_TRUE(menu().enabled());
    // Long enough for the sign to appear in full, whether or not the clock ran while the menu was
    // disabled.
    world->advance(1.5);
    click({100, 100});
    EXPECT_EQ(menu().MenuState, "MAIN");
}

}  // namespace
