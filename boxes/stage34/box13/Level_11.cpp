/*
 * Runs one puzzle box from a touch code, through a gate maze and a colour-controlled melting
 * machine, to the closing fade. Progress lives in shared fields: num counts correct code touches,
 * PageOpened the opened leaves, and MeltState the melting step. update() copies the camera's focus
 * into CurrentFocus, which together with PageOpened decides which colliders are switched on.
 * Longer sequences are chains of methods that start one another by name through invoke() or a
 * tween's oncomplete, so their delays must agree. The dot in the maze is moved by DotPuzzle, which
 * reports turned gates to Flip and schedules OpenPageTwo at the end.
 */
#include "boxes/stage34/box13/Level_11.h"

#include <algorithm>
#include <array>

#include "boxes/shared/BoxPattern.h"
#include "boxes/stage34/box13/DotPuzzle.h"
#include "camera/ZellOrbitCam.h"
#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Disintegration.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"
#include "engine/World.h"
#include "localization/LanguageManager.h"
#include "shell/HintController.h"
#include "shell/ImageFade.h"
#include "shell/InventoryScript.h"
#include "shell/Loading.h"
#include "shell/MusicController.h"
#include "shell/ShellLinks.h"

namespace {

const std::array<FocusEntry, 9> focusTable = {{
    {"focus_key", false, 1, 270, 70, 0},
    {"focus_puzzle", false, 1.5f, 180, 80, 0},
    {"focus_melt", false, 1.5f, 180, 60, 0},
    {"focus_sens", false, 1.5f, 95, 25, 0},
    {"focus_slot", false, 1.5f, 270, 45, 0},
    {"focus_round_slot", false, 1.5f, 270, 45, 0},
    {"focus_melt_cut", true, 1, 180, 60, 3.5f},
    {"focus_final_cut", true, 3, 270, 60, 10.5f},
    {"focus_slot_cut", true, 1, 270, 60, 3.5f},
}};

// The touch pad opens the first leaf when num reaches this count, and SetCode compares the whole
// code at the same count.
const int codeSteps = 9;
// Index in ButsColors of the material a switched-off button gets; the mixer's results use 0 to 6
// of the same list.
const int blackColour = 7;

// One row of the mixer: the colours it asks for ("" for any), the indicators it paints,
// the material they get, and whether the holo button is live at melting steps 1, 2, 3.
struct MixRow {
    const char* colours[3];
    std::vector<int> indicators;
    int material;
    bool holo[3];
};

// Order matters, because CheckColorMix applies every matching row and a later one paints over an
// earlier one. With all three colours on, rows 1, 2, 4 and 7 match, and the last leaves all three
// indicators with material 6 and the holo button live at step 3 only. The rows with a true flag
// are the recipes: red with green for step 1, blue alone for step 2, all three for step 3.
const MixRow mixRows[] = {
    {{"Red", "Green", ""}, {0, 1}, 3, {true, false, false}},
    {{"Red", "", "Blue"}, {0, 2}, 4, {false, false, false}},
    {{"Red", "Black", "Black"}, {0}, 0, {false, false, false}},
    {{"", "Green", "Blue"}, {1, 2}, 5, {false, false, false}},
    {{"Black", "Green", "Black"}, {1}, 1, {false, false, false}},
    {{"Black", "Black", "Blue"}, {2}, 2, {false, true, false}},
    {{"Red", "Green", "Blue"}, {0, 1, 2}, 6, {false, false, true}},
};

// Channel heights (world Y) and delays, entry by entry: raised for the flow, and lowered.
const float channelsUp[5] = {0.1108217f, 0.110322f, 0.1093217f, 0.1083218f, 0.1086218f};
// Each move takes 0.2 s, so channel 0 rises first and channel 4 arrives at 0.4 + 0.2 = 0.6 s.
// Lowering runs in the reverse order, channel 4 first.
const float channelsUpDelay[5] = {0, 0.1f, 0.2f, 0.3f, 0.4f};
const float channelsDown[5] = {-0.04693782f, -0.02793348f, -0.01390254f, 0.01271164f, 0.03141212f};
const float channelsDownDelay[5] = {0.4f, 0.3f, 0.2f, 0.1f, 0};

void playSound(Object* holder) {
    if (holder)
        if (auto* sound = holder->get<AudioSource>()) sound->play();
}

void playClip(Object* holder, const std::string& clip = "") {
    if (!holder) return;
    if (auto* animation = holder->get<Animation>()) clip.empty() ? animation->play() : animation->play(clip);
}

void setActive(Object* o, bool on) {
    if (o) o->setActive(on);
}

// The fades work on children 0 and 1 of a sensor. A missing child or component gives null here,
// and setAmount then does nothing.
Disintegration* effectOf(Object* sensor, int child) {
    Object* c = sensor ? sensor->childAt(child) : nullptr;
    return c ? c->get<Disintegration>() : nullptr;
}

// A linear blend: going from 1 to 0, e = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
void setAmount(Object* sensor, int child, float from, float to, float e) {
    if (auto* effect = effectOf(sensor, child)) effect->amount = from + (to - from) * e;
}

// The sensor's digit is the fourth character of its name; -1 when there is none.
int digitOf(const Object& sensor) {
    const std::string& name = sensor.name();
    if (name.size() < 4 || name[3] < '0' || name[3] > '9') return -1;
    return name[3] - '0';
}

}  // namespace

void Level_11::start() {
    // isHorizontal and isHorizontalCur are matched to this list by index, so they must follow the
    // order in which findAllWithTag returns the gates.
    Gates.clear();
    for (Object* gate : world().findAllWithTag("Gate")) Gates.push_back(gate);
    // Taken before the first move, because a reset in PressOnBut puts the dot back here.
    if (MainDot) mainDotStartPos = MainDot->transform().position();
    showHint(102);
    showPlanets();
}

// Russian needs the exact language name, any name containing "Chinese" gets the Chinese pictures,
// and everything else falls back to English. The shorter of the two lists ends the loop, so
// surplus planets keep the sprite they have.
void Level_11::showPlanets() {
    std::string language = Varnel::name(Varnel::LanguageManager::currentLang(world()));
    const std::vector<Sprite*>& pictures = language == "Russian"                          ? RusPlanets
                                           : language.find("Chinese") != std::string::npos ? ChinPlanets
                                                                                            : EngPlanets;
    for (std::size_t k = 0; k < Planets.size() && k < pictures.size(); ++k)
        if (Planets[k])
            if (auto* sprite = Planets[k]->get<SpriteRenderer>()) sprite->sprite = pictures[k];
}

void Level_11::update() {
    // Developer key: straight to the ending's light portal, unless the ending already runs.
    if (world().input().getKeyDown("0") && !endingRuns) invoke("callLightPortal", 1);
    ZellOrbitCam* camera = mainOrbitCam(world());
    // The camera has the last word on focus: this overwrites what FocusOnElement set, and an empty
    // name means that nothing is focused.
    if (camera) CurrentFocus = camera->CurrentFocus;

    // A frame with nothing under the pointer keeps the last target.
    if (Collider* target = dropTargetUnderPointer(world())) DraggedToSlot = target;
    gateColliders();
}

// FocusOnElement switches off the collider of the point it flies to, and this switches it back on
// once the focus is empty. With no focus, the maze point is enabled only while PageOpened is 1 and
// the melting point only while it is 2.
void Level_11::gateColliders() {
    if (CurrentFocus.empty()) {
        for (const ObjectRef* point : {&FocusKey, &FocusSens, &FocusRoundSlot, &FocusSlot})
            EnableBoxCollider(point->get());
        if (PageOpened == 1) EnableBoxCollider(FocusPuzzle.get());
        if (PageOpened == 2) EnableBoxCollider(FocusMelt.get());
    }
    // The sensor view and the melting view enable each other's point, so the player can go from
    // one to the other without unfocusing first.
    if (CurrentFocus == "focus_sens") EnableBoxCollider(FocusMelt.get());
    if (CurrentFocus == "focus_melt") EnableBoxCollider(FocusSens.get());
    // Set both ways on each frame, so the finished key reacts in the slot view and nowhere else.
    setBoxCollider(MeltedKey.get(), CurrentFocus == "focus_slot");
}

void Level_11::FocusOnElement(Object* focus) {
    if (!focus) return;
    // Set here as well as in update(), so that code running later in the same frame, such as a
    // repeated Melting call, already sees the new focus.
    CurrentFocus = focus->name();
    DisableBoxCollider(focus);
    ZellOrbitCam* camera = mainOrbitCam(world());
    if (!camera) return;
    camera->SetMinZoom(1);
    flyByFocusTable(*camera, *focus, focusTable);
}

// Each branch needs both the right item and the right slot; any other drop changes nothing and
// does not spend the item. The slot tested is the last one update() found under the pointer.
void Level_11::CheckItemAndSlot(std::string item) {
    auto use = [&](const std::string& name) {
        DraggedItem = name;
        if (Inventory)
            if (auto* inventory = Inventory->get<InventoryScript>()) inventory->UseItemFromInventory(name);
    };
    const Collider* slot = DraggedToSlot.get();
    if (item == "ButPad_Item" && droppedOn(slot, "pad_slot")) {
        setActive(MainPad.get(), true);
        showHint(103);
        use(item);
        playSound(PageOne.get());
    }
    if (item == "Melt_cube_Item" && droppedOn(slot, "MainMelt")) {
        setActive(Melt_Cube.get(), true);
        // Melting refuses to run until this is set.
        CubePlaced = true;
        use(item);
    }
    if (item == "Gate_Key_Item" && droppedOn(slot, "KeySlot")) {
        setActive(TechKey.get(), true);
        playClip(TechKey.get());
        TechKeyPlaced = true;
        use(item);
        invoke("FinalCutScene", 1.5);
        playSound(PageOne.get());
    }
}

// ---- the code pad

void Level_11::SensButtonIn(Object* but) {
    // Past the last step, or on a sensor without a digit, there is no step to take.
    int steps = std::min({int(code.size()), int(valid_code.size()), int(codeButs.size())});
    // animBut locks the pad until a fade ends. Since num moves on only at the end of a fade, a
    // touch let in earlier would overwrite the same step.
    if (animBut || !but || num >= steps || digitOf(*but) < 0) return;
    animBut = true;
    playSound(MainPad.get());
    code[num] = digitOf(*but);

    // A correct touch is only recorded here; num goes up when its State1 fade ends. If valid_code
    // began with 4 and 7, touching 4 would bring num to 1 after about a second and 7 would then
    // bring it to 2, while a different second digit would send it back to 0.
    if (code[num] == valid_code[num]) {
        codeButs[num] = but;
        startRoutine(SensAnimFadeInOut(but, "State1"));
        if (lastButton) startRoutine(SensAnimFadeInOut(lastButton.get(), "State2"));
        validInput = true;
    } else {
        // At the first step there are no accepted sensors to undo. The touched sensor simply
        // becomes the selected one, or is deselected if it already was.
        if (num == 0) {
            if (lastButton.get() != but) {
                startRoutine(SensAnimFadeInOut(but, "State1"));
                if (lastButton) startRoutine(SensAnimFadeInOut(lastButton.get(), "State2"));
            } else {
                startRoutine(SensAnimFadeInOut(but, "State2"));
            }
        } else {
            // A later mistake takes back every sensor accepted so far, and the last one touched
            // gets its other effect restored as well.
            for (const ObjectRef& entry : codeButs) {
                if (!entry) continue;
                startRoutine(SensAnimFadeInOut(entry.get(), "State3"));
                if (lastButton) startRoutine(SensAnimFadeInOut(lastButton.get(), "State4"));
            }
        }
        // With validInput false, a State1 fade started for a wrong touch cannot advance num when
        // it ends.
        validInput = false;
        num = 0;
        std::fill(code.begin(), code.end(), 0);
        std::fill(codeButs.begin(), codeButs.end(), ObjectRef());
    }
    // Touching the same sensor twice in a row empties the memory, so a third touch counts as a
    // fresh selection.
    lastButton = lastButton.get() != but ? ObjectRef(but) : ObjectRef();
}

void Level_11::SensButtonOut(Object* but) { startRoutine(SensAnimFadeOut(but)); }

// Runs one fade of about a second on the sensor's two effect children. State1 takes child 0 from 0
// to 1 and child 1 from 1 to 0. State3 undoes the child 0 half and State4 the child 1 half. State2
// undoes child 1, and child 0 only while num is 0, so that sensors already accepted keep their
// mark.
Routine Level_11::SensAnimFadeInOut(Object* but, std::string state) {
    ObjectRef sensor(but);
    for (float e = 0; e < 1;) {
        if (state == "State1") {
            setAmount(sensor.get(), 0, 0, 1, e);
            setAmount(sensor.get(), 1, 1, 0, e);
        } else if (state == "State2") {
            if (num == 0) setAmount(sensor.get(), 0, 1, 0, e);
            setAmount(sensor.get(), 1, 0, 1, e);
        } else if (state == "State3") {
            setAmount(sensor.get(), 0, 1, 0, e);
        } else if (state == "State4") {
            setAmount(sensor.get(), 1, 0, 1, e);
        }
        e += world().deltaTime();
        co_await nextFrame();
    }
    // The step counts only now. The ninth one leaves the close view and opens the first leaf a
    // second later.
    if (state == "State1" && validInput) {
        ++num;
        if (num == codeSteps) {
            unFocus();
            invoke("OpenPageOne", 1);
        }
    }
    // The run of touches is over, so the next touch must not fade this sensor a second time.
    if (state == "State4") lastButton = ObjectRef();
    animBut = false;
}

// Writes the same amounts as State2, but is started by letting go of a sensor and leaves num
// alone.
Routine Level_11::SensAnimFadeOut(Object* but) {
    ObjectRef sensor(but);
    for (float e = 0; e < 1;) {
        if (num == 0) setAmount(sensor.get(), 0, 1, 0, e);
        setAmount(sensor.get(), 1, 0, 1, e);
        e += world().deltaTime();
        co_await nextFrame();
    }
    // A release starts no step, so it leaves the pad's wait to the touch that started one.
}

// Restores only the child 1 half, for the sensor still selected when OpenPageOne runs.
Routine Level_11::SensAnimFade(Object* but) {
    ObjectRef sensor(but);
    for (float e = 0; e < 1;) {
        setAmount(sensor.get(), 1, 0, 1, e);
        e += world().deltaTime();
        co_await nextFrame();
    }
    animBut = false;
}

void Level_11::SetCode(int value) {
    // Zero marks an empty slot: a filled slot is neither overwritten nor passed. The limit of 8
    // still lets num end at 9, the value tested below.
    if (num >= 0 && num < int(code.size()) && code[num] == 0) {
        code[num] = value;
        if (num <= 8) ++num;
    }
    if (num != codeSteps) return;
    bool match = code == valid_code;
    world().log().write(match ? "Done" : "Not Correct");
    // On a match only num starts over. The digits stay in code, and a nonzero first digit then
    // blocks further entry.
    num = 0;
    if (!match) std::fill(code.begin(), code.end(), 0);
}

// Compares identity, not names; a null g matches an empty entry.
bool Level_11::ArrayContains(const std::vector<ObjectRef>& array, const Object* g) {
    for (const ObjectRef& entry : array)
        if (entry.get() == g) return true;
    return false;
}

// ---- the leaves and the maze

void Level_11::OpenPageOne() {
    // From now on gateColliders enables the maze point.
    PageOpened = 1;
    showHint(104);
    if (lastButton) startRoutine(SensAnimFade(lastButton.get()));
    // Uses the same 1.5 s as the tween delays below, so the sound starts with the movement. The
    // leaf's tween stops it when it ends, at 1.5 + 1 = 2.5 s.
    invoke("OpenSound", 1.5);
    if (FirstPageShadow)
        world().tweens().scaleTo(*FirstPageShadow, {{"z", -0.37f}, {"time", 1}, {"easeType", "linear"}, {"delay", 1.5f}});
    if (PageOne)
        world().tweens().rotateTo(*PageOne, {{"X", 90}, {"time", 1}, {"easeType", "linear"}, {"delay", 1.5f},
                                             {"oncomplete", "StopOpeningSound"}, {"oncompletetarget", &object()}});
}

// DotPuzzle schedules this for two seconds after the dot sets off for the final node. It brings in
// the holo button, and PageOpened 2 lets gateColliders enable the melting point.
void Level_11::OpenPageTwo() {
    unFocus();
    setActive(HoloBut.get(), true);
    PageOpened = 2;
    showHint(105);
    invoke("OpenSound", 1.5);
    if (PageTwo)
        world().tweens().rotateTo(*PageTwo, {{"Z", -180}, {"time", 1}, {"easeType", "linear"}, {"delay", 1.5f}});
}

void Level_11::PressOnBut(Object* button) {
    auto* dot = MainDot ? MainDot->get<DotPuzzle>() : nullptr;
    // Refused while the dot travels, because a reset would set its position in the middle of the
    // running move tween.
    if ((dot && dot->Moving) || !button) return;
    world().tweens().moveTo(*button, {{"Y", 0.2773f}, {"time", 0.1f}, {"easeType", "linear"}, {"delay", 0},
                                      {"oncomplete", "ReleaseButton"}, {"oncompletetarget", &object()},
                                      {"oncompleteparams", button}});
    // The button dips and comes back up even when there is nothing to reset.
    if (!CanBeReset) return;
    for (std::size_t i = 0; i < Gates.size() && i < isHorizontal.size() && i < isHorizontalCur.size(); ++i) {
        // Only an odd number of turns needs undoing. A gate flipped once or three times differs
        // from its starting flag and gets one more turn, while one flipped twice already matches
        // and is left alone.
        if (isHorizontalCur[i] == isHorizontal[i]) continue;
        if (Gates[i]) world().tweens().rotateBy(*Gates[i], {{"z", 0.25f}, {"time", 0.5f}, {"easeType", "linear"}});
        isHorizontalCur[i] = isHorizontal[i];
    }
    // Stays false until DotPuzzle::Creation reports another finished move.
    CanBeReset = false;
    if (MainDot) MainDot->transform().setPosition(mainDotStartPos);
}

void Level_11::ReleaseButton(Object* button) {
    if (!button) return;
    playSound(button);
    world().tweens().moveTo(*button, {{"Y", 0.2871f}, {"time", 0.1f}, {"easeType", "linear"}, {"delay", 0}});
}

// Only the record changes here, as DotPuzzle does the turning. Entries that share a name would all
// toggle, so gate names need to be unique.
void Level_11::Flip(std::string gname) {
    for (std::size_t i = 0; i < Gates.size() && i < isHorizontalCur.size(); ++i)
        if (Gates[i] && Gates[i]->name() == gname) isHorizontalCur[i] = !isHorizontalCur[i];
}

void Level_11::OpenSound() { playSound(&object()); }

void Level_11::StopOpeningSound() {
    if (auto* sound = object().get<AudioSource>()) sound->stop();
}

// ---- the colour mixer and the melting machine

void Level_11::ColorChange(Object* but) {
    int i = -1;
    if (but && but->name() == "RedBut") i = 0;
    if (but && but->name() == "GreenBut") i = 1;
    if (but && but->name() == "BlueBut") i = 2;
    if (i >= 0 && i < int(BColors.size())) {
        // A button toggles between "Black" and its own material, whose name becomes the stored
        // colour. For the mixer rows to match, materials 0 to 2 must therefore be named Red, Green
        // and Blue.
        if (BColors[i] == "Black") {
            Material* colour = i < int(ButsColors.size()) ? ButsColors[i] : nullptr;
            setMaterial(but, i);
            BColors[i] = colour ? colour->name : "";
        } else {
            BColors[i] = "Black";
            setMaterial(but, blackColour);
        }
    }
    invoke("CheckColorMix", 1);
}

void Level_11::CheckColorMix() {
    auto colourIs = [&](int i, const char* wanted) {
        // An empty wanted colour matches anything, and an index past the end of BColors matches no
        // named colour.
        return !*wanted || (i < int(BColors.size()) && BColors[i] == wanted);
    };
    // Three switched-off buttons match no row, so the indicators and the holo button keep their
    // last state.
    for (const MixRow& row : mixRows) {
        if (!colourIs(0, row.colours[0]) || !colourIs(1, row.colours[1]) || !colourIs(2, row.colours[2])) continue;
        for (int indicator : row.indicators)
            if (indicator < int(CButs.size())) setMaterial(CButs[indicator].get(), row.material);
        setHoloCollider(row.holo[0], row.holo[1], row.holo[2]);
    }
}

void Level_11::setMaterial(Object* target, int colourIndex) {
    if (!target || colourIndex < 0 || colourIndex >= int(ButsColors.size())) return;
    if (auto* renderer = target->get<MeshRenderer>()) renderer->setMaterial(ButsColors[colourIndex]);
}

void Level_11::setHoloCollider(bool step1, bool step2, bool step3) {
    // MeltState picks which flag counts, and a value outside 1 to 3 leaves the button dead. Red
    // with green passes true, false, false: live at step 1, dead at steps 2 and 3.
    bool on = MeltState == 1 ? step1 : MeltState == 2 ? step2 : MeltState == 3 ? step3 : false;
    setBoxCollider(HoloBut.get(), on);
}

void Level_11::tintHolo(Color colour) {
    if (!HoloBut) return;
    if (auto* sprite = HoloBut->get<SpriteRenderer>()) sprite->colour = colour;
}

// One call runs at most one branch, because MeltState changes only later, in the delayed
// changeState methods. While the focus is on a cut view, a further call returns at the first test.
void Level_11::Melting() {
    if (CurrentFocus != "focus_sens" || !CubePlaced) return;
    if (MeltState == 1) {
        FocusOnElement(FocusMeltCut.get());
        playSound(MainPad.get());
        DisableBoxCollider(HoloBut.get());
        invoke("changeStateOne", 1);
    }
    if (MeltState == 2) {
        // Counted from this tap, LiftMelt runs at 2.5 s, RunMeltStream at 3, FillerAnim at 3.5,
        // MeltFlow at 4, EndFlow at 5 and endStream at 7. Changing one delay shifts everything
        // after it in the chain.
        CallMeltChannels();
        FocusOnElement(FocusMeltCut.get());
        playSound(MainPad.get());
        DisableBoxCollider(HoloBut.get());
        invoke("changeStateTwo", 2);
        invoke("LiftMelt", 2.5);
    }
    if (MeltState == 3) {
        playSound(MainPad.get());
        FocusOnElement(FocusSlotCut.get());
        DisableBoxCollider(HoloBut.get());
        HideMeltChannels();
        invoke("OpenMeltSlot", 1);
    }
}

void Level_11::changeStateOne() {
    setActive(Melt_Liquid.get(), true);
    if (!MeltChannels.empty()) playSound(MeltChannels[0].get());
    playClip(Melt_Cube.get());
    playClip(Melt_Liquid.get());
    // From here the holo button needs the blue-only mix, and the tint below turns to match. The
    // solid cube stays for another 2.5 s while its clip plays over the liquid.
    MeltState = 2;
    invoke("disableCube", 2.5);
    tintHolo(Cblue);
    if (Object* glow = HoloBut ? HoloBut->childAt(0) : nullptr)
        if (auto* light = glow->get<Light>()) light->colour = Color{0, 0, 1, 1};
}

void Level_11::disableCube() { setActive(Melt_Cube.get(), false); }

void Level_11::changeStateTwo() {
    // The last step needs all three colours at once, and the button takes its white tint.
    MeltState = 3;
    tintHolo(Cwhite);
    if (Object* glow = HoloBut ? HoloBut->childAt(0) : nullptr)
        if (auto* light = glow->get<Light>()) light->colour = Color::white();
}

void Level_11::LiftMelt() {
    playClip(Melt_Liquid.get(), "lift_melt");
    playClip(porshen.get());
    invoke("RunMeltStream", 0.5);
}

void Level_11::RunMeltStream() {
    setActive(MeltStream.get(), true);
    playClip(MeltStream.get());
    invoke("MeltFlow", 1);
    invoke("FillerAnim", 0.5);
}

void Level_11::FillerAnim() {
    setActive(Filler.get(), true);
    playClip(Filler.get());
}

void Level_11::MeltFlow() {
    playClip(Melt_Liquid.get(), "melt_flow");
    invoke("EndFlow", 1);
}

void Level_11::EndFlow() {
    setActive(Melt_Liquid.get(), false);
    invoke("endStream", 2);
    // The key takes the place of the liquid, but gateColliders keeps its collider off until the
    // slot view is focused.
    setActive(MeltedKey.get(), true);
    playClip(MeltStream.get(), "end_melt_stream");
}

void Level_11::endStream() {
    setActive(MeltStream.get(), false);
    setActive(Filler.get(), false);
}

void Level_11::OpenMeltSlot() {
    showHint(106);
    playClip(MeltSlot.get());
    playSound(MeltSlot.get());
    if (MeltedKey)
        world().tweens().moveTo(*MeltedKey, {{"Y", 0.106f}, {"time", 0.2f}, {"easeType", "linear"}, {"delay", 1}});
    // gateColliders only handles this point's collider, so the object itself has to be activated
    // here.
    setActive(FocusSlot.get(), true);
}

// The array references hold both tables to exactly five entries. Channels past the fifth do not
// move, and a shorter list uses just the first values.
void Level_11::moveChannels(const float (&heights)[5], const float (&delays)[5]) {
    for (std::size_t i = 0; i < MeltChannels.size() && i < 5; ++i)
        if (MeltChannels[i])
            world().tweens().moveTo(*MeltChannels[i], {{"Y", heights[i]}, {"time", 0.2f}, {"easeType", "linear"},
                                                       {"delay", delays[i]}});
}

void Level_11::CallMeltChannels() { moveChannels(channelsUp, channelsUpDelay); }

void Level_11::HideMeltChannels() { moveChannels(channelsDown, channelsDownDelay); }

// ---- the ending

void Level_11::FinalCutScene() {
    // Counted from here, the slot moves at 1 s, leaf two turns from 1.2 to 2.2 s, leaf one from
    // 1.5 to 2.5 s, and the portal appears at 2.5 s, when both leaves have finished.
    FocusOnElement(FocusFinalCut.get());
    invoke("callLightPortal", 2.5);
    // Two starts, matching the 1.2 s and 1.5 s delays of the two leaves.
    invoke("OpenSound", 1.2);
    invoke("OpenSound", 1.5);
    Tweens& tweens = world().tweens();
    if (MeltSlot)
        tweens.moveTo(*MeltSlot, {{"X", 1.195311f}, {"time", 0.2f}, {"easeType", "linear"}, {"delay", 1}});
    if (PageTwo)
        tweens.rotateTo(*PageTwo, {{"Z", -0.5f}, {"time", 1}, {"easeType", "linear"}, {"delay", 1.2f},
                                   {"oncomplete", "StopOpeningSound"}, {"oncompletetarget", &object()}});
    if (PageOne) tweens.rotateTo(*PageOne, {{"X", 270}, {"time", 1}, {"easeType", "linear"}, {"delay", 1.5f}});
    if (FirstPageShadow)
        tweens.scaleTo(*FirstPageShadow, {{"z", 0}, {"time", 1}, {"easeType", "linear"}, {"delay", 1.5f}});
}

void Level_11::callLightPortal() {
    // The key drop and the developer key may both ask; the ending plays once.
    if (endingRuns) return;
    // Set before anything is shown, which also turns off the developer key in update().
    endingRuns = true;
    setActive(LightPortal.get(), true);
    if (LightPortal)
        if (auto* particles = LightPortal->get<ParticleSystem>()) particles->play();
    playClip(LightPortal.get());
    invoke("callWhite", 4.5);
}

void Level_11::callWhite() {
    if (Object* loader = world().find("Loader"))
        if (auto* music = loader->get<MusicController>()) music->MusicFadeControl(true);
    startRoutine(FadeWhite());
}

Routine Level_11::FadeWhite() {
    setActive(UIHolder.get(), false);
    Object* loading = world().find("Loading");
    auto* image = loading ? loading->get<UiImage>() : nullptr;
    if (image) image->setEnabled(true);
    setLabel(world().find("loadText"), 117);
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->gameOver = true;
    if (image) image->sprite = nullptr;
    // The variable is both elapsed seconds and alpha: the image is fully opaque at 1, and the
    // further second up to 2 holds the white before the text appears.
    for (float a = 0; a <= 2;) {
        if (image) image->colour = Color{1, 1, 1, a};
        co_await nextFrame();
        a += world().deltaTime();
    }
    startRoutine(FadeGameOver(false));
}

// The ending runs this twice. With false it fades the final text in, hides the scene objects and
// schedules the way to the menu; with true it fades the text out and records the finished game.
Routine Level_11::FadeGameOver(bool fadeAway) {
    auto colourText = [this](float alpha) {
        if (!world().find("Loading")) return;
        if (Object* text = world().find("finalText"))
            if (auto* ui = text->get<UiText>()) ui->colour = Color{0, 0, 0, alpha};
    };
    if (!fadeAway) {
        for (float b = 0; b <= 2;) {
            colourText(b);
            co_await nextFrame();
            b += world().deltaTime();
        }
        Object* loader = world().find("Loader");
        // Without the loader nothing more is scheduled: no return to the menu, no fade-out and no
        // GameOver entry.
        if (!loader) co_return;
        for (const ObjectRef& o : Disable) setActive(o.get(), false);
        Object* gui = world().find("GUI");
        // Index 4 needs at least five skyboxes; with fewer the sky stays as it is.
        if (auto* fade = gui ? gui->get<ImageFade>() : nullptr; fade && fade->SkyBoxes.size() > 4)
            setSky(world(), fade->SkyBoxes[4]);
        if (auto* loadingScreen = loader->get<Loading>()) loadingScreen->invoke("ToMenu", 5);
        // The fade-out lasts about a second, so the text is gone at roughly 4 + 1 = 5 s, when
        // ToMenu is due.
        invoke("FadeOverText", 4);
    } else {
        for (float c = 1; c >= 0;) {
            colourText(c);
            co_await nextFrame();
            c -= world().deltaTime();
        }
        world().store().setInt("GameOver", 1);
    }
}

void Level_11::FadeOverText() { startRoutine(FadeGameOver(true)); }

// ---- the box pattern

void Level_11::SendHint() { showHint(52); }

void Level_11::showHint(int labelID) {
    // The leading :: is required, because inside this class the member HintController hides the
    // type of the same name. Without the object or its component the hint is dropped.
    if (HintController)
        if (auto* hints = HintController->get<::HintController>()) hints->ShowHint = labelID;
}

// Kept for scene bindings shared with the other boxes; this box has nothing to do there.
void Level_11::ReelsFirstPos() {}
void Level_11::BoxPreOpen() {}
void Level_11::BoxOpen() {}

void Level_11::unFocus() {
    if (ZellOrbitCam* camera = mainOrbitCam(world())) camera->unFocusCamera();
}

void Level_11::EnableBoxCollider(Object* obje) { setBoxCollider(obje, true); }

void Level_11::DisableBoxCollider(Object* obje) { setBoxCollider(obje, false); }

// invoke() and the tweens' oncomplete entries name their targets with these strings. A renamed
// method must be changed here and at each place that calls it by name, including OpenPageTwo in
// DotPuzzle.
void Level_11::bind(Binder<Level_11>& b) {
    b.field("HintController", &Level_11::HintController);
    b.field("Inventory", &Level_11::Inventory);
    b.field("FocusKey", &Level_11::FocusKey);
    b.field("FocusPuzzle", &Level_11::FocusPuzzle);
    b.field("FocusMelt", &Level_11::FocusMelt);
    b.field("FocusSens", &Level_11::FocusSens);
    b.field("FocusSlot", &Level_11::FocusSlot);
    b.field("FocusRoundSlot", &Level_11::FocusRoundSlot);
    b.field("FocusMeltCut", &Level_11::FocusMeltCut);
    b.field("FocusSlotCut", &Level_11::FocusSlotCut);
    b.field("FocusFinalCut", &Level_11::FocusFinalCut);
    b.field("MainPad", &Level_11::MainPad);
    b.field("PageOne", &Level_11::PageOne);
    b.field("PageTwo", &Level_11::PageTwo);
    b.field("FirstPageShadow", &Level_11::FirstPageShadow);
    b.field("Planets", &Level_11::Planets);
    b.field("RusPlanets", &Level_11::RusPlanets);
    b.field("EngPlanets", &Level_11::EngPlanets);
    b.field("ChinPlanets", &Level_11::ChinPlanets);
    b.field("MainDot", &Level_11::MainDot);
    b.field("HoloBut", &Level_11::HoloBut);
    b.field("MeltedKey", &Level_11::MeltedKey);
    b.field("Melt_Cube", &Level_11::Melt_Cube);
    b.field("TechKey", &Level_11::TechKey);
    b.field("valid_code", &Level_11::valid_code);
    b.field("code", &Level_11::code);
    b.field("codeButs", &Level_11::codeButs);
    b.field("CurrentFocus", &Level_11::CurrentFocus);
    b.field("DraggedToSlot", &Level_11::DraggedToSlot);
    b.field("DraggedItem", &Level_11::DraggedItem);
    b.field("num", &Level_11::num);
    b.field("animBut", &Level_11::animBut);
    b.field("validInput", &Level_11::validInput);
    b.field("lastButton", &Level_11::lastButton);
    b.field("PageOpened", &Level_11::PageOpened);
    b.field("Gates", &Level_11::Gates);
    b.field("isHorizontal", &Level_11::isHorizontal);
    b.field("isHorizontalCur", &Level_11::isHorizontalCur);
    b.field("CanBeReset", &Level_11::CanBeReset);
    b.field("mainDotStartPos", &Level_11::mainDotStartPos);
    b.field("CubePlaced", &Level_11::CubePlaced);
    b.field("TechKeyPlaced", &Level_11::TechKeyPlaced);
    b.field("CButs", &Level_11::CButs);
    b.field("ButsColors", &Level_11::ButsColors);
    b.field("BColors", &Level_11::BColors);
    b.field("MeltState", &Level_11::MeltState);
    b.field("Cblue", &Level_11::Cblue);
    b.field("Cwhite", &Level_11::Cwhite);
    b.field("Melt_Liquid", &Level_11::Melt_Liquid);
    b.field("MeltStream", &Level_11::MeltStream);
    b.field("Filler", &Level_11::Filler);
    b.field("porshen", &Level_11::porshen);
    b.field("MeltChannels", &Level_11::MeltChannels);
    b.field("MeltSlot", &Level_11::MeltSlot);
    b.field("LightPortal", &Level_11::LightPortal);
    b.field("UIHolder", &Level_11::UIHolder);
    b.field("Disable", &Level_11::Disable);
    b.method("FocusOnElement", &Level_11::FocusOnElement);
    b.method("CheckItemAndSlot", &Level_11::CheckItemAndSlot);
    b.method("SensButtonIn", &Level_11::SensButtonIn);
    b.method("SensButtonOut", &Level_11::SensButtonOut);
    b.method("SetCode", &Level_11::SetCode);
    b.method("PressOnBut", &Level_11::PressOnBut);
    b.method("ReleaseButton", &Level_11::ReleaseButton);
    b.method("Flip", &Level_11::Flip);
    b.method("OpenPageOne", &Level_11::OpenPageOne);
    b.method("OpenPageTwo", &Level_11::OpenPageTwo);
    b.method("OpenSound", &Level_11::OpenSound);
    b.method("StopOpeningSound", &Level_11::StopOpeningSound);
    b.method("SendHint", &Level_11::SendHint);
    b.method("ReelsFirstPos", &Level_11::ReelsFirstPos);
    b.method("BoxPreOpen", &Level_11::BoxPreOpen);
    b.method("BoxOpen", &Level_11::BoxOpen);
    b.method("unFocus", &Level_11::unFocus);
    b.method("EnableBoxCollider", &Level_11::EnableBoxCollider);
    b.method("DisableBoxCollider", &Level_11::DisableBoxCollider);
    b.method("ColorChange", &Level_11::ColorChange);
    b.method("CheckColorMix", &Level_11::CheckColorMix);
    b.method("Melting", &Level_11::Melting);
    b.method("changeStateOne", &Level_11::changeStateOne);
    b.method("disableCube", &Level_11::disableCube);
    b.method("changeStateTwo", &Level_11::changeStateTwo);
    b.method("LiftMelt", &Level_11::LiftMelt);
    b.method("RunMeltStream", &Level_11::RunMeltStream);
    b.method("FillerAnim", &Level_11::FillerAnim);
    b.method("MeltFlow", &Level_11::MeltFlow);
    b.method("EndFlow", &Level_11::EndFlow);
    b.method("endStream", &Level_11::endStream);
    b.method("OpenMeltSlot", &Level_11::OpenMeltSlot);
    b.method("CallMeltChannels", &Level_11::CallMeltChannels);
    b.method("HideMeltChannels", &Level_11::HideMeltChannels);
    b.method("FinalCutScene", &Level_11::FinalCutScene);
    b.method("callLightPortal", &Level_11::callLightPortal);
    b.method("callWhite", &Level_11::callWhite);
    b.method("FadeOverText", &Level_11::FadeOverText);
    b.routine("SensAnimFadeOut", &Level_11::SensAnimFadeOut);
    b.routine("SensAnimFade", &Level_11::SensAnimFade);
    b.routine("FadeWhite", &Level_11::FadeWhite);
    b.routine("FadeGameOver", &Level_11::FadeGameOver);
}
