/*
 * Drives the main menu as a chain of slides joined by delayed calls by name. start() applies the
 * stored volume, then brings in either the four buttons or the About panel. The Hide methods slide
 * a part out and line up what follows half a second later, several of them choosing it by their
 * param. CheckGuiAnimState() opens the buttons to touches after the last slide in and closes them
 * before they leave. The title fades out for settings and exit, and back in on the way to the
 * buttons.
 */
#include "shell/MenuScr.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/UiImage.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "localization/MultiLangTextUI.h"
#include "shell/Loading.h"

void MenuScr::bind(Binder<MenuScr>& b) {
    b.field("StartButton", &MenuScr::StartButton);
    b.field("SettingsButton", &MenuScr::SettingsButton);
    b.field("MoreGamesButton", &MenuScr::MoreGamesButton);
    b.field("ExitButton", &MenuScr::ExitButton);
    b.field("Settings", &MenuScr::Settings);
    b.field("ResetData", &MenuScr::ResetData);
    b.field("Exit", &MenuScr::Exit);
    b.field("About", &MenuScr::About);
    b.field("Privacy", &MenuScr::Privacy);
    b.field("Privacy2", &MenuScr::Privacy2);
    b.field("sfx", &MenuScr::sfx);
    b.field("music", &MenuScr::music);
    b.field("Audio", &MenuScr::Audio);
    b.field("Music", &MenuScr::Music);
    // The strings this class gives to its own invoke() calls and to oncomplete are names bound
    // here, so both must change together.
    b.method("HideMainButs", &MenuScr::HideMainButs);
    b.method("HideSettings", &MenuScr::HideSettings);
    b.method("HideReset", &MenuScr::HideReset);
    b.method("HideExit", &MenuScr::HideExit);
    b.method("ShowPrivacy2", &MenuScr::ShowPrivacy2);
    b.method("HidePrivacy2", &MenuScr::HidePrivacy2);
    b.method("HidePrivacy", &MenuScr::HidePrivacy);
    b.method("AudioToggle", &MenuScr::AudioToggle);
    b.method("MusicToggle", &MenuScr::MusicToggle);
    b.method("PrivacyText2", &MenuScr::PrivacyText2);
    b.method("Nextlevel", &MenuScr::Nextlevel);
    b.method("ShowMainButs", &MenuScr::ShowMainButs);
    b.method("ShowSettings", &MenuScr::ShowSettings);
    b.method("ShowReset", &MenuScr::ShowReset);
    b.method("ShowExit", &MenuScr::ShowExit);
    b.method("ShowPrivacy", &MenuScr::ShowPrivacy);
    b.method("QuitGame", &MenuScr::QuitGame);
    b.method("CheckGuiAnimState", &MenuScr::CheckGuiAnimState);
}

// ---- helpers

void MenuScr::slideButton(const ObjectRef& button, int x, float time, float delay, bool last) {
    if (!button) return;
    TweenArgs args{{"X", x}, {"time", time}, {"delay", delay}, {"easeType", "linear"}, {"loopType", "none"},
                   {"oncompletetarget", &object()}};
    // Only the slide that ends last asks for the callback, which runs CheckGuiAnimState(true) on
    // this object and opens all four buttons to touches.
    if (last) {
        args.push_back({"oncomplete", "CheckGuiAnimState"});
        args.push_back({"oncompleteparams", true});
    }
    world().tweens().moveTo(*button, args);
}

void MenuScr::slidePanel(const ObjectRef& panel, int y) {
    if (!panel) return;
    // The 0.5 s matches the delay given to invoke() in the Hide methods, so the next part starts
    // when this panel is gone; change them together.
    world().tweens().moveTo(*panel, {{"Y", y}, {"time", 0.5f}, {"delay", 0}, {"easeType", "linear"},
                                     {"loopType", "none"}, {"oncompletetarget", &object()}});
}

void MenuScr::click() {
    if (auto* sound = object().get<AudioSource>()) sound->play();
}

void MenuScr::titleFadeOut() {
    // Both the component and its routine are reached by name; true fades out, false fades in.
    if (Object* title = world().find("Title"))
        if (Component* show = title->get("TitleShow")) show->startRoutine("FadeImage", true);
}

void MenuScr::titleFadeIn() {
    Object* title = world().find("Title");
    if (!title) return;
    // Enabled before the fade starts, since a disabled image would show nothing of it.
    if (auto* image = title->get<UiImage>()) image->setEnabled(true);
    if (Component* show = title->get("TitleShow")) show->startRoutine("FadeImage", false);
}

void MenuScr::setLabel(const ObjectRef& holder, int labelID) {
    if (holder)
        if (auto* label = holder->get<Varnel::MultiLangTextUI>()) label->setLabelID(labelID);
}

// ---- start

void MenuScr::start() {
    AudioCheck();
    world().log().write(world().app().cultureName());
    if (Object* loader = world().find("Loader"))
        if (auto* loading = loader->get<Loading>(); loading && loading->state == 1) loading->invoke("HideMenuLoad", 1);
    // A stored 1 opens the About panel in place of the buttons, which then come in through
    // HidePrivacy().
    if (world().store().getInt("GameOver", 0) == 1) {
        ShowPrivacy();
        return;
    }
    invoke("ShowMainButs", 1);
}

void MenuScr::AudioCheck() {
    float v = world().store().getFloat("Audio", 1);
    world().audio().setVolume(v);
    // Only exactly 1 counts as on: a stored 0.5 would be applied as volume but shown with label
    // 90, the one for off.
    Audio = v == 1;
    setLabel(sfx, Audio ? 89 : 90);
}

// ---- main buttons

void MenuScr::ShowMainButs() {
    // Delay plus time ends the slides at 0.5, 0.7, 0.9 and 1.1 s, so ExitButton is last and
    // carries the callback. Keep it the last to finish if these numbers change.
    int w = world().input().screenWidth();
    slideButton(StartButton, w, 0.5f, 0, false);
    slideButton(SettingsButton, w, 0.4f, 0.3f, false);
    slideButton(MoreGamesButton, w, 0.3f, 0.6f, false);
    slideButton(ExitButton, w, 0.2f, 0.9f, true);
}

void MenuScr::HideMainButs(std::string param) {
    // Closed before the slide, so a second press can't start another branch while the buttons
    // leave.
    CheckGuiAnimState(false);
    int w = world().input().screenWidth();
    // Half a screen beyond the resting place: at a width of 1080 the buttons go from 1080 to 1620.
    // They leave together, the slowest in 0.5 s.
    int out = w + w / 2;
    slideButton(StartButton, out, 0.5f, 0, false);
    slideButton(SettingsButton, out, 0.4f, 0, false);
    slideButton(MoreGamesButton, out, 0.3f, 0, false);
    slideButton(ExitButton, out, 0.2f, 0, false);
    // No scene is loaded here; the loader is told to show itself and then to change the stage
    // information. A param outside these three just hides the buttons.
    if (param == "newgame") {
        if (StartButton)
            if (auto* sound = StartButton->get<AudioSource>()) sound->play();
        if (Object* loader = world().find("Loader")) {
            if (auto* loading = loader->get<Loading>()) {
                loading->ShowLoader();
                loading->changeStageInfo();
            }
            if (auto* musicSource = loader->get<AudioSource>()) musicSource->stop();
            titleFadeOut();
        }
        world().log().write("NewGame");
    } else if (param == "settings") {
        world().log().write("Settings");
        click();
        invoke("ShowSettings", 0.5);
    } else if (param == "exit") {
        click();
        invoke("ShowExit", 0.5);
    }
}

void MenuScr::CheckGuiAnimState(bool param) {
    for (const ObjectRef* button : {&StartButton, &SettingsButton, &MoreGamesButton, &ExitButton})
        if (*button)
            if (auto* rect = (*button)->get<UiRect>()) rect->raycastTarget = param;
}

// ---- panels

void MenuScr::ShowSettings() {
    // Panels rest at half the screen height and hide at twice the height: 960 and 3840 on a screen
    // 1920 high.
    slidePanel(Settings, world().input().screenHeight() / 2);
    titleFadeOut();
}

void MenuScr::HideSettings(std::string param) {
    slidePanel(Settings, 2 * world().input().screenHeight());
    // The title stays faded on the way to the reset panel. An empty param only slides the panel
    // away, which is what the privacy methods use.
    if (param == "resetdata") {
        click();
        invoke("ShowReset", 0.5);
    } else if (param == "main") {
        click();
        titleFadeIn();
        invoke("ShowMainButs", 0.5);
    }
}

void MenuScr::ShowReset() { slidePanel(ResetData, world().input().screenHeight() / 2); }

void MenuScr::HideReset() {
    slidePanel(ResetData, 2 * world().input().screenHeight());
    titleFadeIn();
    invoke("ShowMainButs", 0.5);
    click();
}

void MenuScr::ShowExit() {
    slidePanel(Exit, world().input().screenHeight() / 2);
    titleFadeOut();
}

void MenuScr::HideExit(std::string param) {
    slidePanel(Exit, 2 * world().input().screenHeight());
    titleFadeIn();
    click();
    // Quitting waits too, which leaves time for the panel to slide out.
    if (param == "main") invoke("ShowMainButs", 0.5);
    else if (param == "exit") invoke("QuitGame", 0.5);
}

void MenuScr::ShowPrivacy() {
    // The panel brought in is About, not Privacy. Settings is sent out with no follow-up, in case
    // it was up.
    slidePanel(About, world().input().screenHeight() / 2);
    HideSettings("");
}

void MenuScr::ShowPrivacy2() {
    int h = world().input().screenHeight();
    slidePanel(Privacy, 2 * h);
    slidePanel(Privacy2, h / 2);
    HideSettings("");
}

void MenuScr::HidePrivacy2() {
    slidePanel(Privacy2, 2 * world().input().screenHeight());
    // Leads back to the About panel.
    invoke("ShowPrivacy", 0.5);
}

void MenuScr::HidePrivacy() {
    slidePanel(About, 2 * world().input().screenHeight());
    // Left at 1, the flag would make the next start() open About again.
    world().store().setInt("GameOver", 0);
    titleFadeIn();
    invoke("ShowMainButs", 0.5);
}

// ---- switches and the rest

void MenuScr::AudioToggle() {
    Audio = !Audio;
    world().audio().setVolume(Audio ? 1.f : 0.f);
    // The stored value and the label follow the volume read back from the engine; AudioCheck()
    // applies that value at the next start.
    float volume = world().audio().volume();
    world().store().setFloat("Audio", volume);
    setLabel(sfx, volume == 1 ? 89 : 90);
}

void MenuScr::MusicToggle() {
    Music = !Music;
    setLabel(music, Music ? 89 : 90);
}

void MenuScr::Nextlevel() { world().loadScene("baseScene", true); }

void MenuScr::QuitGame() {
    world().app().quit();
    world().log().write("quit");
}
