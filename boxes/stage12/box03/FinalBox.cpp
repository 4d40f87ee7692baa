/*
 * Moves the drawer through three phases, all from update: a held button draws it towards target1,
 * letting go sends it back to stpos, and arrival at target1 sets actDone, after which it runs on
 * to target2 unaided. Pulling needs fboxUnlocked, set by UnlockBox, as well as the drawer's focus.
 * The first frame after arrival also calls open, which tells Level_3_1 that the box is open.
 */
#include "boxes/stage12/box03/FinalBox.h"

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage12/box03/Level_3_1.h"
#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace {
// Squared lengths are compared, so 1e-10 means a gap under 0.00001.
bool samePlace(Vec3 a, Vec3 b) { return (a - b).sqrLength() < 1e-10f; }
}  // namespace

void FinalBox::start() {
    if (FBox) stpos = FBox->transform().position();
}

void FinalBox::update() {
    const float step = speed * world().deltaTime();
    ZellOrbitCam* camera = mainOrbitCam(world());
    if (camera) CurrentFocus = camera->CurrentFocus;

    // mdown follows the mouse button wherever the pointer is. If it is held but another condition
    // fails, the drawer stays where it is and doesn't slide back.
    if (mdown) {
        if (!actDone && fboxUnlocked && CurrentFocus == "focus_final_box" && !blockerOn(world())) {
            if (auto* sound = FBox ? FBox->get<AudioSource>() : nullptr; sound && !sound->isPlaying()) sound->play();
            // At speed 2.5 a 0.02 s frame gives a step of 0.05: the pull covers 0.01, the way back
            // the full 0.05.
            if (target1) moveToward(target1->transform().position(), step / 5);
        }
    } else if (!actDone) {
        stopSound();
        moveToward(stpos, step);
    }
    if (actDone) {
        stopSound();
        if (target2) moveToward(target2->transform().position(), step);
        setBoxCollider(FBox.get(), false);
        if (!opened) open();
    }
    if (FBox && target1 && samePlace(FBox->transform().position(), target1->transform().position())) actDone = true;

    // Read last, so a press or release takes effect on the next frame.
    Input& input = world().input();
    if (input.mouseButtonDown(0)) mdown = true;
    if (input.mouseButtonUp(0)) mdown = false;
}

void FinalBox::open() {
    opened = true;
    if (SoundOpen)
        if (auto* sound = SoundOpen->get<AudioSource>()) sound->play();
    setBoxCollider(Magnet.get(), true);
    leaveFocus(world());
    if (Box)
        if (auto* level = Box->get<Level_3_1>()) level->BoxOpened = true;
}

void FinalBox::UnlockBox() {
    Object* box = world().find("b4");
    if (auto* level = box ? box->get<Level_3_1>() : nullptr) level->SendHint(60);
    // Set even when b4 isn't found: the hint is skipped but the drawer still unlocks.
    fboxUnlocked = true;
}

void FinalBox::moveToward(Vec3 goal, float step) {
    if (!FBox) return;
    FBox->transform().setPosition(Vec3::moveTowards(FBox->transform().position(), goal, step));
}

void FinalBox::stopSound() {
    auto* sound = FBox ? FBox->get<AudioSource>() : nullptr;
    if (sound && sound->isPlaying()) sound->stop();
}

void FinalBox::bind(Binder<FinalBox>& b) {
    b.field("Box", &FinalBox::Box);
    b.field("Magnet", &FinalBox::Magnet);
    b.field("SoundOpen", &FinalBox::SoundOpen);
    b.field("FBox", &FinalBox::FBox);
    b.field("target1", &FinalBox::target1);
    b.field("target2", &FinalBox::target2);
    b.field("mdown", &FinalBox::mdown);
    b.field("speed", &FinalBox::speed);
    b.field("actDone", &FinalBox::actDone);
    b.field("fboxUnlocked", &FinalBox::fboxUnlocked);
    b.field("opened", &FinalBox::opened);
    b.field("stpos", &FinalBox::stpos);
    b.field("CurrentFocus", &FinalBox::CurrentFocus);
    b.method("UnlockBox", &FinalBox::UnlockBox);
}
