/*
 * Restores the stored box when the scene starts, then walks a finished box through a chain of
 * timed steps to the next one. CallLevelComplete advances nextBox and stores it, LevelComplete
 * shows the panel, the NEXT button leads through NextLevel to NextBox, and LoadNextBox swaps the
 * boxes behind the white cover drawn by FadeImage. The steps are joined by name through invoke and
 * tween follow-ups, so their delays have to fit the length of the fades. completionPending and
 * nextTaken stay set from the first step until the cover has gone. The other buttons mostly slide
 * panels between a shown and a parked position.
 */
#include "shell/ImageFade.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Store.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "shell/InventoryScript.h"
#include "shell/ShellLinks.h"
#include "shell/Tavisk_IngameAds.h"

namespace {

// Boxes 3, 7 and 10 open a stage: title and music.
bool opensStage(int box) { return box >= 0 && box <= 10 && ((0x488 >> box) & 1); }
// An interstitial after every second box: 1, 3, 5, 7, 9 and 11.
bool showsInterstitial(int box) { return box >= 0 && box <= 11 && ((0xAAA >> box) & 1); }

// Compares whole names by content, so "b5" does not cover "b5_1" and each variant needs its own
// entry in the list.
bool isOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

// The order matters: currentBox has to be settled before nextBox, the sky and the starting items
// are taken from it.
void ImageFade::start() {
    AudioCheck();
    // Finishing the last of fourteen boxes stores 14; the clamp below turns that into 13, so the
    // last box opens again on the next start.
    currentBox = world().store().getInt("CurrentBox", 0);
    // A stored index outside the list would point at no box; keep it on the road.
    if (!Boxes.empty()) currentBox = std::clamp(currentBox, 0, int(Boxes.size()) - 1);
    if (box(currentBox)) box(currentBox)->setActive(true);
    // CallLevelComplete adds one to nextBox, so the two must be equal while a box is being played.
    nextBox = currentBox;
    ChangeSkyBox();
    // The starting items are handed out here and not in LoadNextBox: a player who walks on from
    // box to box keeps what is already in the slots.
    if (auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr) inventory->CheckItems(currentBox);
}

// Gives null for an index outside the list, which happens once the last box is passed, so callers
// test the result before using it.
Object* ImageFade::box(int index) const {
    if (index < 0 || index >= int(Boxes.size())) return nullptr;
    return Boxes[index].get();
}

// With nothing stored the volume is 1, so sound starts on. The exact comparison with 1 fits
// AudioToggle, which sets the volume to either 0 or 1; a value in between would count as off.
void ImageFade::AudioCheck() {
    float volume = world().store().getFloat("Audio", 1);
    world().audio().setVolume(volume);
    Audio = volume == 1;
    setSoundLabel(volume);
}

void ImageFade::setSoundLabel(float volume) { setLabel(sfx.get(), volume == 1 ? 89 : 90); }

// Chooses by the name of the box's root object, not by its index, so renaming a root can change
// its sky. A root called "b9" gives sky 3, and a name in none of the lists gives sky 0.
void ImageFade::ChangeSkyBox() {
    Object* root = box(currentBox);
    std::string name = root ? root->name() : "";
    std::size_t sky = 0;
    if (isOneOf(name, {"b5_1", "b5", "b4", "b5_2"})) sky = 1;
    else if (isOneOf(name, {"b6", "b9", "b10", "b11"})) sky = 3;
    else if (isOneOf(name, {"b7", "b8", "b8_1"})) sky = 2;
    // If SkyBoxes is too short for the chosen number, the present sky stays.
    if (sky < SkyBoxes.size()) setSky(world(), SkyBoxes[sky]);
}

// First step of the road. Input is blocked and the buttons and inventory are put away at once,
// while the panel follows two seconds later.
void ImageFade::CallLevelComplete() {
    // The flag is cleared at the end of FadeImage(true, "NEXT"). Without this test a second call
    // would advance nextBox again and skip a box.
    if (completionPending) return;
    completionPending = true;
    disableColliders();
    if (UIHolder) UIHolder->setActive(false);
    unFocusCamera(world());
    if (auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr) inventory->HideInventoryPanel();
    // From here until LoadNextBox, nextBox is one ahead of currentBox. Storing it now means that
    // leaving the game at the panel resumes on the new box, and Loading::changeStageInfo later
    // reads the same entry to choose the stage.
    nextBox += 1;
    world().store().setInt("CurrentBox", nextBox);
    invoke("LevelComplete", 2);
}

// lComplete tells the EXIT and RESUME_PAUSE buttons that this panel, not the pause panel, is the
// one to move. Its shown X is the screen width and its parked X is twice that.
void ImageFade::LevelComplete() {
    lComplete = true;
    panelX(completePanel, screenWidth(world()));
}

// NextBox is passed as the tween's follow-up, so the white fade belongs after the panel's slide
// and not beside it.
void ImageFade::NextLevel() {
    if (completePanel)
        moveTween(*completePanel, "X", float(2 * screenWidth(world())), object(), "NextBox");
}

// Reached from NextLevel's tween or from CallNext. Starts the cover and brings the loader to
// mid-screen while the old box is still active.
void ImageFade::NextBox() {
    if (imgBack) imgBack->object().setActive(true);
    startRoutine(FadeImage(false, "NEXT"));
    if (Object* loader = world().find("Loader"))
        moveTween(*loader, "Y", float(screenHeight(world()) / 2), object(), "", 0.2f);
    // Matches the two seconds that FadeImage(false, "NEXT") runs, with full white reached after
    // about one, so the swap happens under the cover. Changing one duration means changing the
    // other.
    invoke("LoadNextBox", 2);
}

// Swaps the boxes under the cover. The old root is switched off before currentBox moves on,
// because box(currentBox) is the way to reach it.
void ImageFade::LoadNextBox() {
    lComplete = false;
    if (Object* old = box(currentBox)) old->setActive(false);
    currentBox = nextBox;
    // With fourteen boxes, finishing box 13 makes currentBox 14: no box is switched on, and sky,
    // stage title and items are left alone.
    if (currentBox >= int(Boxes.size())) {
        world().log().write("End Game");
        return;
    }
    unFocusCamera(world());
    if (Object* root = box(currentBox)) root->setActive(true);
    ChangeSkyBox();
    if (Object* loader = world().find("Loader"); loader && opensStage(currentBox)) {
        // changeStageInfo sets the title's label from the stored CurrentBox, so it has to come
        // before the text is copied from Stage_Info into stageInfo.
        callByName(loader, "Loading", "changeStageInfo");
        if (Object* title = world().find("Stage_Info"); title && stageInfo)
            if (auto* text = title->get<UiText>()) stageInfo->text = text->text;
        startRoutine("FadeStageInfo", false);
        callByName(loader, "MusicController", "MusicFadeControl", false);
    }
    auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr;
    // Box 1's prize has no icon and no later use; held for the rest of the run it would leave
    // box 9 a slot short of the four items it needs at once.
    if (inventory && currentBox == 2) inventory->UseItemFromInventory("box_3");
    // Clears the item if it is still held and does nothing otherwise. Matching is by containment,
    // but "paperC_Item" does not contain "paper_Item" and stays.
    if (inventory && currentBox == 4) inventory->UseItemFromInventory("paper_Item");
    if (inventory && currentBox == 10) inventory->UseItemFromInventory("scroll_Item");
}

// Sets the tint to white with the given alpha but does not enable the image; FadeImage does that
// when it raises the cover.
void ImageFade::setLoadingColour(float alpha) {
    if (Object* loading = world().find("Loading"))
        if (auto* image = loading->get<UiImage>()) image->colour = {1, 1, 1, alpha};
}

// fadeAway false raises the white cover and true removes it. NEXT raises it and then starts its
// own removal; OVER leaves it up behind the game over panel.
Routine ImageFade::FadeImage(bool fadeAway, std::string state) {
    // A state other than NEXT or OVER ends the routine before it touches the screen.
    if (state != "NEXT" && state != "OVER") co_return;
    bool next = state == "NEXT";
    if (!fadeAway) {
        if (Object* loading = world().find("Loading"))
            if (auto* image = loading->get<UiImage>()) image->setEnabled(true);
        float t = 0;
        // The test comes after the wait, so the step at t = 0 is drawn as well. t serves as the
        // alpha: it reaches 1 after about one second, and the second one holds the cover while the
        // swap is due.
        do {
            // Repeated each frame, so buttons that something else shows during the fade are hidden
            // again on the next step.
            if (UIHolder) UIHolder->setActive(false);
            // Box 9 has whitened the screen itself before completing.
            if (!next || currentBox != 9) setLoadingColour(t);
            co_await nextFrame();
            t += world().deltaTime();
        } while (t <= 2);
        if (next) {
            // The removal starts once the loop is over, and the loader is sent off screen at the
            // same moment.
            startRoutine(FadeImage(true, "NEXT"));
            if (Object* loader = world().find("Loader"))
                moveTween(*loader, "Y", float(2 * screenHeight(world())), object());
        }
        co_return;
    }
    float a = 1;
    do {
        setLoadingColour(a);
        co_await nextFrame();
        a -= world().deltaTime();
    } while (a >= 0);
    if (imgBack) imgBack->object().setActive(false);
    if (UIHolder) UIHolder->setActive(true);
    // Input and both flags are released last, when the cover has gone, so that a new completion
    // cannot start in the middle of a transition. This is the one place that clears them.
    if (next) {
        enableColliders();
        completionPending = false;
        nextTaken = false;
    }
}

// Fades the stage title in over 1.5 seconds, leaves it for five through the invoke, then fades it
// out in about one: roughly 7.5 seconds in total.
Routine ImageFade::FadeStageInfo(bool fadeAway) {
    // Backdrop and text share one alpha, black behind white, so they appear and vanish together.
    auto colour = [this](float a) {
        if (stageFade) stageFade->colour = {0, 0, 0, a};
        if (stageInfo) stageInfo->colour = {1, 1, 1, a};
    };
    if (!fadeAway) {
        if (stageFade) stageFade->setEnabled(true);
        if (stageInfo) stageInfo->setEnabled(true);
        float t = 0;
        do {
            colour(t);
            co_await nextFrame();
            t += world().deltaTime();
        } while (t <= 1.5f);
        invoke("HideStageInfo", 5);
        co_return;
    }
    float a = 1;
    do {
        colour(a);
        co_await nextFrame();
        a -= world().deltaTime();
    } while (a >= 0);
    // Disabled only after the ramp down, otherwise the title would vanish at once.
    if (stageFade) stageFade->setEnabled(false);
    if (stageInfo) stageInfo->setEnabled(false);
}

void ImageFade::HideStageInfo() { startRoutine("FadeStageInfo", true); }

// Switches the collider of the object BLOCKER. If the object or its collider is absent nothing
// changes.
void ImageFade::setBlocker(bool blocked) {
    if (Object* blocker = world().find("BLOCKER"))
        if (Component* collider = blocker->get("BoxCollider")) collider->setEnabled(blocked);
}

// The names are the wrong way round, but every caller knows them so.
void ImageFade::disableColliders() { setBlocker(true); }
void ImageFade::enableColliders() { setBlocker(false); }

// For most panels Y = H / 2 is the shown place and 2 * H the parked one: 540 and 2160 on a screen
// 1080 high. No follow-up method is given.
void ImageFade::panelY(const ObjectRef& panel, int y) {
    if (panel) moveTween(*panel, "Y", float(y), object());
}

void ImageFade::panelX(const ObjectRef& panel, int x) {
    if (panel) moveTween(*panel, "X", float(x), object());
}

void ImageFade::closePlayPanel(const ObjectRef& panel) {
    // While a completion is on its way the road brings the buttons back, not the panel.
    if (!completionPending) {
        if (UIHolder) UIHolder->setActive(true);
        enableColliders();
    }
    panelY(panel, 2 * screenHeight(world()));
    // Undoes the flip made when HINT or PAUSE opened the panel.
    TutSwitcher();
}

// Dispatches on the name the button sends; an unknown name does nothing. The panels have no open
// or closed flag, so each branch must move both the panel that leaves and the one that replaces
// it.
void ImageFade::OnButtonClick(std::string state) {
    const int W = screenWidth(world());
    const int H = screenHeight(world());
    if (state == "HINT" || state == "PAUSE") {
        if (UIHolder) UIHolder->setActive(false);
        disableColliders();
        panelY(state == "HINT" ? hintPanel : pausePanel, H / 2);
        TutSwitcher();
    } else if (state == "GET_HINT") {
        if (Object* camera = mainCamera(world()))
            if (auto* ads = camera->get<Tavisk_IngameAds>()) ads->VideoAd(currentBox);
    } else if (state == "CLOSE_HINTS") {
        closePlayPanel(hintPanel);
    } else if (state == "PAUSE_MAIN") {
        closePlayPanel(pausePanel);
    } else if (state == "RELOAD") {
        panelY(restartPanel, 2 * H);
        // The delay of one second gives the panel time to slide away before the loader's own fade
        // begins.
        invoke("RestartLevel", 1);
    } else if (state == "EXIT_FINAL") {
        panelY(exitPanel, 2 * H);
        invoke("ToMainMenu", 1);
        // This exit can also be taken from the game over screen, whose panel then has to go too.
        if (gameOver && gameOver->activeInHierarchy()) HideGameOver();
    } else if (state == "RELOAD_ASK") {
        panelY(pausePanel, 2 * H);
        panelY(restartPanel, H / 2);
    } else if (state == "EXIT") {
        panelY(exitPanel, H / 2);
        // The exit question can be asked from the completion panel or from the pause panel.
        // lComplete decides which one gives way, and RESUME_PAUSE uses the same test to bring that
        // one back.
        if (lComplete) panelX(completePanel, 2 * W);
        else panelY(pausePanel, 2 * H);
    } else if (state == "RESUME_PAUSE") {
        panelY(exitPanel, 2 * H);
        if (lComplete) panelX(completePanel, W);
        else panelY(pausePanel, H / 2);
    } else if (state == "RESUME_RELOAD") {
        panelY(restartPanel, 2 * H);
        panelY(pausePanel, H / 2);
    } else if (state == "RESET_ALL") {
        startRoutine(FadeImage(true, "RESET_ALL"));
        startRoutine(FadeImage(false, "RESET_ALL"));
    } else if (state == "NEXT") {
        // A second press while the panel slides would start another tween, and with it a second
        // NextBox.
        if (nextTaken) return;
        nextTaken = true;
        // currentBox is still the finished box here, since LoadNextBox has not run yet.
        if (currentBox == 6) callByName(box(6), "Level_5_2", "callCamAnim");
        NextLevel();
        // Also judged by the finished box: after box 1, 0xAAA >> 1 ends in a 1 bit and the advert
        // is called; after box 2 it ends in 0 and none is.
        if (showsInterstitial(currentBox))
            if (Object* camera = mainCamera(world()))
                if (auto* ads = camera->get<Tavisk_IngameAds>()) ads->CallInterstitial();
    } else if (state == "EXIT_GC") {
        world().app().quit();
    }
}

// Flips by what is seen in the hierarchy, not by a flag of its own. Opening and closing a panel
// must therefore call it once each; the restart and exit questions in between leave it alone.
void ImageFade::TutSwitcher() {
    if (TutBlock) TutBlock->setActive(!TutBlock->activeInHierarchy());
}

// The volume is read back and stored, so AudioCheck restores the same setting on the next start.
void ImageFade::AudioToggle() {
    bool wasOn = Audio;
    Audio = !Audio;
    world().audio().setVolume(wasOn ? 0 : 1);
    float volume = world().audio().volume();
    world().store().setFloat("Audio", volume);
    setSoundLabel(volume);
}

void ImageFade::FinalButton(std::string but) {
    if (but == "exit") {
        world().app().quit();
    } else if (but == "reset") {
        // Empties the whole store, the sound setting as well as CurrentBox. The running scene
        // keeps its values; the defaults, box 0 and volume 1, apply at the next start.
        world().store().deleteAll();
        world().log().write("ClearPrefs");
        if (loadText) loadText->object().setActive(true);
    }
}

void ImageFade::ToMainMenu() {
    // Without the loader (the scene opened on its own) go straight to the menu.
    Object* loader = world().find("Loader");
    Component* loading = loader ? loader->get("Loading") : nullptr;
    // Loading::ToMenu fades to black and loads the menu scene itself, so nothing is loaded here on
    // this path.
    if (loading) loading->invoke("ToMenu", 1);
    else world().loadScene("MainMenu");
}

// Loading reloads the box scene after its fade, and start() then opens whichever box CurrentBox
// names.
void ImageFade::RestartLevel() {
    Object* loader = world().find("Loader");
    Component* loading = loader ? loader->get("Loading") : nullptr;
    if (loading) loading->invoke("ShowLoaderRestart", 1);
    else world().loadScene("baseScene");
}

// Game over runs in two waits of two seconds: first the play buttons go, then the white cover
// rises, and about four seconds in the panel slides to the middle.
void ImageFade::GameOver() {
    if (Object* loader = world().find("Loader")) setLoaderGameOver(*loader);
    if (UIHolder) UIHolder->setActive(false);
    invoke("GameOverScreen", 2);
}

void ImageFade::GameOverScreen() {
    startRoutine(FadeImage(false, "OVER"));
    if (gameOver) gameOver->setActive(true);
    invoke("CallGameOver", 2);
}

void ImageFade::CallGameOver() { panelY(gameOver, screenHeight(world()) / 2); }

void ImageFade::HideGameOver() { panelY(gameOver, 2 * screenHeight(world())); }

// Goes to NextBox without the completion panel. It does not advance nextBox, so which box comes
// next depends on whether CallLevelComplete has already done so.
void ImageFade::CallNext() {
    if (UIHolder) UIHolder->setActive(false);
    unFocusCamera(world());
    if (auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr) inventory->HideInventoryPanel();
    invoke("NextBox", 2);
}

// Shows one given root directly. All are switched off first because the root may itself be in
// Boxes; currentBox, nextBox and the stored index do not follow.
void ImageFade::LoadBox(Object* root) {
    for (ObjectRef& b : Boxes)
        if (b) b->setActive(false);
    if (root) root->setActive(true);
    if (imgBack) imgBack->object().setActive(false);
}

// Differs from NextLevel by one letter's case: this one loads a scene by name and has no part in
// the road between boxes.
void ImageFade::Nextlevel(std::string Level) {
    TutSwitcher();
    world().loadScene(Level);
}

// The strings used with invoke, the tween follow-ups and startRoutine refer to these names, so a
// renamed entry must be changed at those calls too.
void ImageFade::bind(Binder<ImageFade>& b) {
    b.field("Boxes", &ImageFade::Boxes);
    b.field("SkyBoxes", &ImageFade::SkyBoxes);
    b.field("currentBox", &ImageFade::currentBox);
    b.field("nextBox", &ImageFade::nextBox);
    b.field("lComplete", &ImageFade::lComplete);
    b.field("Audio", &ImageFade::Audio);
    b.field("UIHolder", &ImageFade::UIHolder);
    b.field("Inventory", &ImageFade::Inventory);
    b.field("imgBack", &ImageFade::imgBack);
    b.field("completePanel", &ImageFade::completePanel);
    b.field("stageInfo", &ImageFade::stageInfo);
    b.field("stageFade", &ImageFade::stageFade);
    b.field("sfx", &ImageFade::sfx);
    b.field("hintPanel", &ImageFade::hintPanel);
    b.field("pausePanel", &ImageFade::pausePanel);
    b.field("restartPanel", &ImageFade::restartPanel);
    b.field("exitPanel", &ImageFade::exitPanel);
    b.field("gameOver", &ImageFade::gameOver);
    b.field("TutBlock", &ImageFade::TutBlock);
    b.field("loadText", &ImageFade::loadText);
    b.method("AudioCheck", &ImageFade::AudioCheck);
    b.method("ChangeSkyBox", &ImageFade::ChangeSkyBox);
    b.method("CallLevelComplete", &ImageFade::CallLevelComplete);
    b.method("LevelComplete", &ImageFade::LevelComplete);
    b.method("NextLevel", &ImageFade::NextLevel);
    b.method("NextBox", &ImageFade::NextBox);
    b.method("LoadNextBox", &ImageFade::LoadNextBox);
    b.method("HideStageInfo", &ImageFade::HideStageInfo);
    b.method("disableColliders", &ImageFade::disableColliders);
    b.method("enableColliders", &ImageFade::enableColliders);
    b.method("OnButtonClick", &ImageFade::OnButtonClick);
    b.method("TutSwitcher", &ImageFade::TutSwitcher);
    b.method("AudioToggle", &ImageFade::AudioToggle);
    b.method("FinalButton", &ImageFade::FinalButton);
    b.method("ToMainMenu", &ImageFade::ToMainMenu);
    b.method("RestartLevel", &ImageFade::RestartLevel);
    b.method("GameOver", &ImageFade::GameOver);
    b.method("GameOverScreen", &ImageFade::GameOverScreen);
    b.method("CallGameOver", &ImageFade::CallGameOver);
    b.method("HideGameOver", &ImageFade::HideGameOver);
    b.method("CallNext", &ImageFade::CallNext);
    b.method("LoadBox", &ImageFade::LoadBox);
    b.method("Nextlevel", &ImageFade::Nextlevel);
    // Started by name, hence bound as a routine. FadeImage is started from a direct call and has
    // no entry.
    b.routine("FadeStageInfo", &ImageFade::FadeStageInfo);
}
