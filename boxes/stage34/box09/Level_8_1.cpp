/*
 * Drives the pyramid puzzle as a chain of timed steps that hand over through named invoke calls
 * and tween callbacks. update keeps the camera focus and the last collider under the pointer, and
 * CheckItemAndSlot judges a dropped item against that collider and the door flags, which
 * PyramideRot sets as the top turns. canBeFlipped is the shared lock: it goes off while an item is
 * working and comes back in the matching complete method. Those methods and the air grid all lead
 * to checkLightPortal, which starts the ending.
 */
#include "boxes/stage34/box09/Level_8_1.h"

#include <array>

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box09/Bottle.h"
#include "boxes/stage34/box09/PuzzleCross.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tweens.h"
#include "engine/UiImage.h"
#include "engine/World.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/MusicController.h"

namespace {

const std::array<FocusEntry, 8> focusTable = {{
    {"focus_top", false, 1.5f, 90, 45, 0},
    {"focus_air", false, 1.5f, 270, 20, 0},
    {"focus_water", false, 1.5f, 33, 35, 0},
    {"focus_earth", false, 1.5f, 172, 35, 0},
    {"focus_fire", false, 1.5f, 85, 25, 0},
    {"focus_sand", false, 1.5f, 33, 60, 0},
    {"focus_arrow_cut", true, 3, 270, 25, 2.5f},
    {"focus_top_cut", true, 3, 78, 5, 15},
}};

// The white fade runs this long before the box completes.
const float whiteFadeSeconds = 2;

// A missing object or component makes this and the helpers below do nothing, so an unset scene
// reference costs the effect while the puzzle state still advances.
void playDefaultClip(Object* holder) {
    if (holder)
        if (auto* animation = holder->get<Animation>()) animation->play();
}

void playClip(Object* holder, const std::string& clip) {
    if (holder)
        if (auto* animation = holder->get<Animation>()) animation->play(clip);
}

void playParticles(Object* holder) {
    if (holder)
        if (auto* particles = holder->get<ParticleSystem>()) particles->play();
}

void setActive(Object* object, bool on) {
    if (object) object->setActive(on);
}

void showSprite(const Ref<SpriteRenderer>& renderer, Sprite* sprite) {
    if (renderer) renderer->sprite = sprite;
}

}  // namespace

void Level_8_1::start() { showHint(100); }

void Level_8_1::update() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) CurrentFocus = camera->CurrentFocus;
    // The last collider hit is kept while the pointer is over nothing, so CheckItemAndSlot can
    // still read a slot after the pointer has left it.
    if (Collider* hit = colliderUnderPointer(world())) DraggedToSlot = hit;

    if (StonePlaced) {
        // The blend starts from the sprite's current colour in every frame while t also grows, so
        // the fade speeds up: one second in, t is 0.1 and a frame covers a tenth of what is left
        // to white.
        t += 0.1f * world().deltaTime();
        if (auto* sprite = Pointer ? Pointer->get<SpriteRenderer>() : nullptr)
            sprite->colour = Color::lerp(sprite->colour, Color::white(), t);
    }

    // A point whose collider went off during a close-up can be tapped again once there is no
    // focus. FocusMid and FocusTopCut are not listed; callFocusMid and checkLightPortal go to
    // them.
    if (CurrentFocus.empty())
        for (const ObjectRef* point : {&FocusTop, &FocusAir, &FocusEarth, &FocusWater, &FocusFire, &FocusSand})
            EnableBoxCollider(point->get());
}

void Level_8_1::FocusOnElement(Object* focus) {
    if (focus) focusByTable(world(), *focus, CurrentFocus, focusTable);
}

// An item is spent only when its name, the slot and, for the three element items, the open door
// all fit. Air has no item, since its grid is solved by taps.
void Level_8_1::CheckItemAndSlot(std::string item) {
    const Collider* slot = DraggedToSlot.get();
    if (item == "Stone_Item" && droppedOn(slot, "Stone_Slot")) {
        setActive(WhiteStone.get(), true);
        useItem(item);
        playDefaultClip(WhiteStone.get());
        startRoutine(PlaySFX(1, "InsertAudio"));
        // Timeline from the drop: the sound is due at 1 second, the camera moves at 2, and
        // callStonePlaced unlocks the top at 4, because callFocusMid adds 2 more.
        invoke("callFocusMid", 2);
        showHint(101);
    }
    if (item == "Matches_Item" && droppedOn(slot, "Oil") && FireDoorOpened) {
        useItem(item);
        setActive(Spichka.get(), true);
        playDefaultClip(Spichka.get());
        startRoutine(PlaySFX(0, "MatchAudio"));
        // Locked so that no new tap can start a turn that would shut the fire door under the
        // match. The lock lasts 3.5 seconds: 1.5 here and 2 in burnOil.
        canBeFlipped = false;
        invoke("burnOil", 1.5);
    }
    if (item == "Bottle_Item" && droppedOn(slot, "WaterDoor") && WaterDoorOpened) {
        setActive(Bottle.get(), true);
        useItem(item);
        // The leading :: is needed because the field Bottle hides the class of the same name here.
        // No invoke follows, so the lock set next holds until completeWater is called.
        if (auto* bottle = Bottle ? Bottle->get<::Bottle>() : nullptr) bottle->callBottle();
        canBeFlipped = false;
        startRoutine(PlaySFX(1, "WaterAudio"));
    }
    if (item == "Sand_Item" && droppedOn(slot, "GroundDoor") && GroundDoorOpened) {
        setActive(SandPS.get(), true);
        useItem(item);
        startRoutine(PlaySFX(0, "SandAudio"));
        playParticles(SandPS.get());
        canBeFlipped = false;
        invoke("completeSand", 2);
    }
}

void Level_8_1::useItem(const std::string& item) {
    if (auto* inventory = Inventory ? Inventory->get<InventoryScript>() : nullptr) inventory->UseItemFromInventory(item);
}

// The string is taken by value because the routine outlives the call; a reference to the caller's
// temporary would dangle after the first co_await. A time of 0 still waits one frame, and the
// object is looked up only after the wait.
Routine Level_8_1::PlaySFX(float time, std::string sound) {
    if (time > 0) co_await waitSeconds(time);
    else co_await nextFrame();
    if (Object* holder = world().find(sound))
        if (auto* source = holder->get<AudioSource>(); source && !source->isPlaying()) source->play();
}

void Level_8_1::callFocusMid() {
    FocusOnElement(FocusMid.get());
    invoke("callStonePlaced", 2);
}

// First moment the top may turn. The air grid is switched on here because PyramideRotation starts
// at 0, the air position, and PyramideRot runs only after a turn.
void Level_8_1::callStonePlaced() {
    StonePlaced = true;
    canBeFlipped = true;
    setAirActive(true);
}

// FlipOnClick refuses taps while airActive is false. A solved grid refuses them through
// airComplete, so switching it on again at position 0 needs no AirComplete test.
void Level_8_1::setAirActive(bool on) {
    if (auto* grid = AirDoor ? AirDoor->get<PuzzleCross>() : nullptr) grid->airActive = on;
}

// No busy flag: a tap while the top still turns asks the tweens for the same turn again.
void Level_8_1::CallFlipTop() {
    if (!StonePlaced || !canBeFlipped || !TopPyramide) return;
    // The amount is a fraction of a full circle, so 0.25 is 90 degrees. The doors move only after
    // the turn, when the finished tween calls PyramideRot by name.
    world().tweens().rotateBy(*TopPyramide, {{"Z", 0.25f}, {"time", 1}, {"easeType", "easeInSine"},
                                             {"oncompletetarget", &object()}, {"oncomplete", "PyramideRot"},
                                             {"loopType", "none"}, {"delay", 0}});
    startRoutine(PlaySFX(0, "StoneAudio"));
}

// Each position opens its own element's door and closes the one before; done elements stay shut.
void Level_8_1::PyramideRot() {
    // Counts 0, 1, 2, 3 for air, earth, fire and water, then wraps: a turn from 3 gives 0, which
    // shuts water and switches air on.
    PyramideRotation = PyramideRotation < 3 ? PyramideRotation + 1 : 0;
    switch (PyramideRotation) {
    case 0:
        setAirActive(true);
        // A finished element is skipped because its complete method has already played the closing
        // clip, which would otherwise play again on the next turn.
        if (!WaterComplete) {
            playClip(WaterDoor.get(), "water_reverse");
            WaterDoorOpened = false;
        }
        break;
    case 1:
        setAirActive(false);
        if (!GroundComplete) {
            playDefaultClip(GroundDoor.get());
            GroundDoorOpened = true;
        }
        break;
    case 2:
        if (!GroundComplete) {
            playClip(GroundDoor.get(), "ground_reverse");
            GroundDoorOpened = false;
        }
        if (!FireComplete) {
            playDefaultClip(FireDoor.get());
            FireDoorOpened = true;
        }
        break;
    case 3:
        if (!FireComplete) {
            playClip(FireDoor.get(), "f_door_reverse");
            FireDoorOpened = false;
        }
        if (!WaterComplete) {
            playDefaultClip(WaterDoor.get());
            WaterDoorOpened = true;
        }
        break;
    }
}

void Level_8_1::burnOil() {
    playParticles(Fire.get());
    invoke("completeFire", 2);
}

void Level_8_1::completeFire() {
    setActive(Spichka.get(), false);
    FireComplete = true;
    playClip(FireDoor.get(), "f_door_reverse");
    showSprite(fireSymb, fireOn);
    canBeFlipped = true;
    invoke("checkLightPortal", 1);
}

void Level_8_1::completeSand() {
    GroundComplete = true;
    playClip(GroundDoor.get(), "ground_reverse");
    showSprite(groundSymb, groundOn);
    setActive(SandPS.get(), false);
    canBeFlipped = true;
    invoke("checkLightPortal", 1);
}

void Level_8_1::completeWater() {
    WaterComplete = true;
    playClip(WaterDoor.get(), "water_reverse");
    canBeFlipped = true;
    invoke("checkLightPortal", 1);
}

// Runs a second after each element is finished, in whatever order that happens, and returns early
// until all four flags are up. The lock is then taken again to keep the top still before
// callWhite.
void Level_8_1::checkLightPortal() {
    if (!WaterComplete || !GroundComplete || !FireComplete || !AirComplete) return;
    if (LightPortal) {
        LightPortal->setActive(true);
        playParticles(LightPortal.get());
        playDefaultClip(LightPortal.get());
    }
    FocusOnElement(FocusTopCut.get());
    canBeFlipped = false;
    invoke("callWhite", 4.5);
}

void Level_8_1::callWhite() {
    if (Object* loader = world().find("Loader"))
        if (auto* music = loader->get<MusicController>()) music->MusicFadeControl(true);
    startRoutine(FadeWhite());
}

// Alpha starts at 0, so enabling the image shows nothing yet, and then equals the elapsed seconds:
// 0.5 after half a second, 1 after one, and more than that until the 2 seconds are over. Without a
// Loading image the wait and the completion still run.
Routine Level_8_1::FadeWhite() {
    Ref<UiImage> image;
    if (Object* loading = world().find("Loading")) image = loading->get<UiImage>();
    if (image) {
        image->setEnabled(true);
        image->sprite = nullptr;
        image->colour = {1, 1, 1, 0};
    }
    float elapsed = 0;
    while (true) {
        co_await nextFrame();
        elapsed += world().deltaTime();
        if (elapsed > whiteFadeSeconds) break;
        if (image) image->colour = {1, 1, 1, elapsed};
    }
    if (Object* gui = world().find("GUI"))
        if (auto* fade = gui->get<ImageFade>()) fade->CallLevelComplete();
    setActive(LightPortal.get(), false);
}

void Level_8_1::LockOpened() { lockOpened = true; }

// Works once, since butPressed is not cleared in this class, and a pre-opened box refuses the
// press too. The tab turns a third of a circle, 120 degrees, while the button moves.
void Level_8_1::PressOnBut() {
    if (butPressed || boxPreOpened) return;
    if (swBut) {
        world().tweens().moveTo(*swBut, {{"Z", -1.4761f}, {"time", 0.2f}, {"easeType", "linear"},
                                         {"oncomplete", "ReleaseButton"}, {"oncompletetarget", &object()},
                                         {"loopType", "none"}, {"delay", 0}});
    }
    if (tab)
        world().tweens().rotateBy(*tab, {{"Z", 1.0f / 3}, {"time", 0.2f}, {"easeType", "linear"},
                                         {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
    if (swBut)
        if (auto* sound = swBut->get<AudioSource>()) sound->play();
    butPressed = true;
}

// The rest position is a fixed number, 0.004307 away from the pressed one along Z, so moving the
// button in the scene means changing both values.
void Level_8_1::ReleaseButton() {
    if (swBut)
        world().tweens().moveTo(*swBut, {{"Z", -1.480407f}, {"time", 0.2f}, {"easeType", "linear"},
                                         {"oncompletetarget", &object()}, {"loopType", "none"}, {"delay", 0}});
}

void Level_8_1::Focus() {}

void Level_8_1::unFocus() { leaveFocus(world()); }

void Level_8_1::BoxPreOpen() { boxPreOpened = true; }

void Level_8_1::BoxOpen() {
    boxOpened = true;
    EnableBoxCollider(Box3.get());
}

void Level_8_1::EnableBoxCollider(Object* obj) { setBoxCollider(obj, true); }

void Level_8_1::DisableBoxCollider(Object* obj) { setBoxCollider(obj, false); }

// The :: picks the shared free function; without it the name would find this one-argument method
// and the call would not compile.
void Level_8_1::showHint(int labelID) { ::showHint(HintController.get(), labelID); }

// The method names passed as strings to invoke and oncomplete appear here with the same spelling,
// so a rename has to be made in both places.
void Level_8_1::bind(Binder<Level_8_1>& b) {
    b.field("TopPyramide", &Level_8_1::TopPyramide);
    b.field("AirDoor", &Level_8_1::AirDoor);
    b.field("GroundDoor", &Level_8_1::GroundDoor);
    b.field("FireDoor", &Level_8_1::FireDoor);
    b.field("WaterDoor", &Level_8_1::WaterDoor);
    b.field("WhiteStone", &Level_8_1::WhiteStone);
    b.field("Pointer", &Level_8_1::Pointer);
    b.field("Spichka", &Level_8_1::Spichka);
    b.field("Fire", &Level_8_1::Fire);
    b.field("SandPS", &Level_8_1::SandPS);
    b.field("Bottle", &Level_8_1::Bottle);
    b.field("LightPortal", &Level_8_1::LightPortal);
    b.field("groundSymb", &Level_8_1::groundSymb);
    b.field("fireSymb", &Level_8_1::fireSymb);
    b.field("groundOn", &Level_8_1::groundOn);
    b.field("fireOn", &Level_8_1::fireOn);
    b.field("FocusTop", &Level_8_1::FocusTop);
    b.field("FocusAir", &Level_8_1::FocusAir);
    b.field("FocusEarth", &Level_8_1::FocusEarth);
    b.field("FocusWater", &Level_8_1::FocusWater);
    b.field("FocusFire", &Level_8_1::FocusFire);
    b.field("FocusSand", &Level_8_1::FocusSand);
    b.field("FocusMid", &Level_8_1::FocusMid);
    b.field("FocusTopCut", &Level_8_1::FocusTopCut);
    b.field("Inventory", &Level_8_1::Inventory);
    b.field("HintController", &Level_8_1::HintController);
    b.field("swBut", &Level_8_1::swBut);
    b.field("tab", &Level_8_1::tab);
    b.field("Box3", &Level_8_1::Box3);
    b.field("PyramideRotation", &Level_8_1::PyramideRotation);
    b.field("StonePlaced", &Level_8_1::StonePlaced);
    b.field("canBeFlipped", &Level_8_1::canBeFlipped);
    b.field("GroundDoorOpened", &Level_8_1::GroundDoorOpened);
    b.field("FireDoorOpened", &Level_8_1::FireDoorOpened);
    b.field("WaterDoorOpened", &Level_8_1::WaterDoorOpened);
    b.field("GroundComplete", &Level_8_1::GroundComplete);
    b.field("FireComplete", &Level_8_1::FireComplete);
    b.field("WaterComplete", &Level_8_1::WaterComplete);
    b.field("AirComplete", &Level_8_1::AirComplete);
    b.field("t", &Level_8_1::t);
    b.field("CurrentFocus", &Level_8_1::CurrentFocus);
    b.field("DraggedToSlot", &Level_8_1::DraggedToSlot);
    b.field("butPressed", &Level_8_1::butPressed);
    b.field("boxPreOpened", &Level_8_1::boxPreOpened);
    b.field("boxOpened", &Level_8_1::boxOpened);
    b.field("lockOpened", &Level_8_1::lockOpened);
    b.method("FocusOnElement", &Level_8_1::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_8_1::CheckItemAndSlot);
    b.method("CallFlipTop", &Level_8_1::CallFlipTop);
    b.method("PyramideRot", &Level_8_1::PyramideRot);
    b.method("callFocusMid", &Level_8_1::callFocusMid);
    b.method("callStonePlaced", &Level_8_1::callStonePlaced);
    b.method("burnOil", &Level_8_1::burnOil);
    b.method("completeFire", &Level_8_1::completeFire);
    b.method("completeSand", &Level_8_1::completeSand);
    b.method("completeWater", &Level_8_1::completeWater);
    b.method("checkLightPortal", &Level_8_1::checkLightPortal);
    b.method("callWhite", &Level_8_1::callWhite);
    b.method("LockOpened", &Level_8_1::LockOpened);
    b.method("PressOnBut", &Level_8_1::PressOnBut);
    b.method("ReleaseButton", &Level_8_1::ReleaseButton);
    b.method("Focus", &Level_8_1::Focus);
    b.method("unFocus", &Level_8_1::unFocus);
    b.method("BoxPreOpen", &Level_8_1::BoxPreOpen);
    b.method("BoxOpen", &Level_8_1::BoxOpen);
    b.method("EnableBoxCollider", &Level_8_1::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_8_1::DisableBoxCollider);
    b.routine("FadeWhite", &Level_8_1::FadeWhite);
}
