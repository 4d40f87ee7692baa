/*
 * Opens the Level1 scene, drives its inventory with injected taps and clicks, and reads the
 * results back from the controller's fields, the slot and highlight images and the audio sources.
 * An item that lies loose in the scene is tapped; any other is created on the spot and handed to
 * PutItemToInventory. Both ways fill the same slots in order, so the tests mix them. Effects that
 * take time, such as flashing or emptying a used slot, are checked by advancing the world's clock
 * between assertions.
 */
#include <gtest/gtest.h>

#include "camera/ZellOrbitCam.h"
#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "engine/UiImage.h"
#include "levelzero/Level0Controller.h"
#include "tests/levelzero/LevelZeroScene.h"

namespace {

// The position is the quest number: focusNames[0] belongs to questInactive[0], which picking the
// cables sets. The loop in the checkFocus test relies on this order.
const char* const focusNames[] = {"focusBack", "focusFront", "focusUp1", "focusFront1",
                                  "focusFront2", "focusRight", "focusLeft"};

class LevelZeroBox : public LevelZeroScene {
protected:
    LevelZeroBox() { open("Level1"); }
    Level0Controller& box() { return *obj("Box").get<Level0Controller>(); }
    ZellOrbitCam& camera() { return *Camera::main(world)->object().get<ZellOrbitCam>(); }
    // An image without a sprite reads as "none". That differs from "slot_empty", the picture a
    // slot keeps until an item's icon replaces it.
    std::string icon(int slot) {
        Sprite* s = obj("GUI/Inventory/slot" + std::to_string(slot)).get<UiImage>()->sprite;
        return s ? s->name : "none";
    }
    float glow(int slot) { return obj("gl_" + std::to_string(slot)).get<UiImage>()->colour.a; }
    bool playing(const std::string& path) { return obj(path).get<AudioSource>()->isPlaying(); }
    // The ASSERT leaves this helper but not the calling test. A focus must be set first, otherwise
    // a later check for an empty CurrentFocus would pass without the pick having done anything.
    void focusSomewhere() {
        camera().focusOnSide(&obj("focusFront"), 2, 0, 30);
        ASSERT_EQ(camera().CurrentFocus, "focusFront");
    }
    void selectSlot(int slot) { click("GUI/Inventory/slot" + std::to_string(slot)); }
};

TEST_F(LevelZeroBox, TappedItemsFillTheSlotsInOrderWithTheirIcons) {
    const struct {
        const char* item;
        const char* icon;
    } picks[] = {{"card", "icon_card"}, {"Scroll", "icon_scroll"}, {"CeLL", "icon_cell"}, {"cabs", "icon_cabs"}};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(picks[slot].item);
        tap(picks[slot].item);
        EXPECT_EQ(box().inventory[slot], picks[slot].item);
        EXPECT_EQ(icon(slot), picks[slot].icon);
        EXPECT_FALSE(obj(picks[slot].item).activeSelf());
        EXPECT_TRUE(playing("pickSound"));
    }
    box().PutItemToInventory(world.create("item_dev"));  // not loose in this scene
    EXPECT_EQ(icon(4), "icon_device");
    // item is the index of the last filled slot, -1 while none is filled: five picks give 4.
    EXPECT_EQ(box().item, 4);
    // The cables close quest 0 and the cell quest 3; the other picks leave quest 1 open.
    EXPECT_TRUE(box().questInactive[0]);
    EXPECT_TRUE(box().questInactive[3]);
    EXPECT_FALSE(box().questInactive[1]);
}

// Slots are never given out again, so one item more than slots can never be taken: with the
// loose items picked first, that is the key behind the gate.
TEST_F(LevelZeroBox, EveryItemOfTheSceneFitsTheInventory) {
    EXPECT_LE(world.findAllWithTag("item").size(), box().inventory.size());
}

TEST_F(LevelZeroBox, TheCellPlaysTheInventorySoundAndLeavesTheFocus) {
    focusSomewhere();
    tap("CeLL");
    EXPECT_TRUE(playing("GUI/Inventory"));
    EXPECT_TRUE(box().questInactive[3]);
    EXPECT_EQ(camera().CurrentFocus, "");
}

TEST_F(LevelZeroBox, TheSixthPickStoresNothingButStillClosesItsQuest) {
    for (const char* item : {"card", "Scroll", "CeLL"}) tap(item);
    box().PutItemToInventory(world.create("item_dev"));
    box().PutItemToInventory(world.create("spare"));  // the fifth slot
    // The card and scroll picks started the same sound; time passes so that it can run out before
    // the check below.
    world.advance(1);
    focusSomewhere();
    tap("cabs");
    EXPECT_TRUE(obj("cabs").activeSelf());
    EXPECT_TRUE(playing("pickSound"));
    EXPECT_TRUE(box().questInactive[0]);
    EXPECT_EQ(camera().CurrentFocus, "");
    EXPECT_EQ(box().inventory, (std::vector<std::string>{"card", "Scroll", "CeLL", "item_dev", "spare"}));
    EXPECT_EQ(icon(4), "slot_empty");  // a name without an icon keeps the slot's picture
}

TEST_F(LevelZeroBox, OnlyAPressOnATaggedItemPicks) {
    tap("Box/Body");
    EXPECT_EQ(box().item, -1);
    // Pressed beside the item, released over it: nothing.
    pointerAt(screenPointOf(obj("Box/Body")));
    press();
    pointerAt(screenPointOf(obj("card")));
    release();
    EXPECT_EQ(box().item, -1);
    // Pressed on it and released elsewhere: picked on the press.
    press();
    EXPECT_EQ(box().inventory[0], "card");
    pointerAt({5, 700});
    release();
    EXPECT_EQ(box().item, 0);
}

TEST_F(LevelZeroBox, SelectingAFilledSlotFlashesItsHighlightAndAnEmptyOneDoesNot) {
    // Before any selection the highlight it is given flashes.
    box().FlashingSector(&obj("gl_2"));
    EXPECT_TRUE(box().secIsFlash);
    tap("card");
    selectSlot(0);
    EXPECT_EQ(box().CurrentItem, "card");
    EXPECT_EQ(box().scFlsh, &obj("gl_0"));
    // Selecting slot 0 moves the flash to gl_0 and leaves the old highlight at alpha 0, not at
    // whatever value it had reached.
    EXPECT_EQ(glow(2), 0);
    world.advance(0.5);
    EXPECT_GT(glow(0), 0.05f);
    EXPECT_LT(glow(0), 0.95f);
    float before = glow(0);
    world.advance(1);  // the alpha runs 1 -> 0 -> 1 every two seconds
    // One second is half the period, so an alpha of 0.3 would come back as 0.7. The tolerance
    // covers the frame steps.
    EXPECT_NEAR(glow(0), 1 - before, 0.05f);

    selectSlot(3);
    // "0" is the name an empty slot holds, so selecting one yields it as CurrentItem.
    EXPECT_EQ(box().CurrentItem, "0");
    EXPECT_FALSE(box().secIsFlash);
    EXPECT_EQ(glow(0), 0);
    EXPECT_EQ(glow(3), 0);
}

TEST_F(LevelZeroBox, UsingTheCablesEmptiesTheirSlotASecondLaterAndTheKeyOnlyChangesItsIcon) {
    tap("cabs");
    box().PutItemToInventory(world.create("key"));
    selectSlot(0);
    click("GUI/UseBut");
    EXPECT_EQ(icon(0), "icon_scroll");
    EXPECT_FALSE(box().secIsFlash);
    world.advance(0.9);
    // At 0.9 s after the click the name is still stored; at 1.1 s it has become "0", which places
    // the delay at about one second. The icon had changed at once.
    EXPECT_EQ(box().inventory[0], "cabs");
    world.advance(0.2);
    EXPECT_EQ(box().inventory[0], "0");
    EXPECT_EQ(icon(0), "icon_scroll");

    selectSlot(1);
    EXPECT_EQ(box().CurrentItem, "key");
    click("GUI/UseBut");
    world.advance(1.5);
    EXPECT_EQ(icon(1), "icon_scroll");
    EXPECT_EQ(box().inventory[1], "key");
    selectSlot(1);
    EXPECT_EQ(box().CurrentItem, "key");
    EXPECT_TRUE(box().secIsFlash);
}

TEST_F(LevelZeroBox, UsingAnyOtherItemOnlyClearsTheHighlights) {
    tap("card");
    selectSlot(0);
    click("GUI/UseBut");
    world.advance(1.5);
    EXPECT_FALSE(box().secIsFlash);
    EXPECT_EQ(glow(0), 0);
    EXPECT_EQ(box().inventory[0], "card");
    EXPECT_EQ(icon(0), "icon_card");
}

TEST_F(LevelZeroBox, TheScrollSheetClosesWithItsButton) {
    tap("Scroll");
    selectSlot(0);
    click("GUI/InfoBut");
    EXPECT_TRUE(obj("GUI/paperPeace").activeSelf());
    EXPECT_TRUE(obj("GUI/CloseBut").activeSelf());
    click("GUI/CloseBut");
    EXPECT_FALSE(obj("GUI/paperPeace").activeSelf());
    EXPECT_FALSE(obj("GUI/CloseBut").activeSelf());

    click("GUI/InfoBut");
    tap("card");
    selectSlot(1);  // another selection puts the close button away, not the sheet
    EXPECT_FALSE(obj("GUI/CloseBut").activeSelf());
    EXPECT_TRUE(obj("GUI/paperPeace").activeSelf());
}

TEST_F(LevelZeroBox, TheBagButtonShowsAndHidesTheInventory) {
    click("GUI/BagBut");
    EXPECT_FALSE(obj("GUI/Inventory").activeSelf());
    click("GUI/BagBut");
    EXPECT_TRUE(obj("GUI/Inventory").activeSelf());
}

TEST_F(LevelZeroBox, CheckFocusReenablesOpenQuestsAndNeverDisables) {
    // With all seven colliders off, those found on afterwards must have been switched on by the
    // click or by the line for focusRight.
    for (const char* name : focusNames) obj(name).get<BoxCollider>()->setEnabled(false);
    tap("cabs");  // quest 0 done
    box().questInactive[5] = true;
    // Quest 5 is marked done while its collider, focusRight, is on. It must stay on: a done quest
    // is skipped, not switched off.
    obj("focusRight").get<BoxCollider>()->setEnabled(true);
    click("GUI/UnfocusBut");
    for (int quest = 0; quest < 7; ++quest) {
        SCOPED_TRACE(focusNames[quest]);
        EXPECT_EQ(obj(focusNames[quest]).get<BoxCollider>()->enabled(), quest != 0);
    }
}

TEST_F(LevelZeroBox, IndexesTheSceneListsLackAreIgnored) {
    box().questInactive.resize(2);
    box().InvIcons.resize(1);
    box().invent.resize(3);
    tap("CeLL");  // quest 3 and icon 4 lie beyond the lists
    tap("card");
    tap("cabs");
    tap("Scroll");  // a slot without an image
    EXPECT_EQ(box().inventory[3], "Scroll");
    EXPECT_EQ(icon(0), "slot_empty");
    // Selections outside the list, 7 above it and -1 below, act like choosing an empty slot.
    box().SelectItem(7);
    EXPECT_EQ(box().CurrentItem, "0");
    box().SelectItem(-1);
    EXPECT_FALSE(box().secIsFlash);
    box().checkFocus();
    EXPECT_TRUE(obj("focusLeft").get<BoxCollider>()->enabled());
}

}  // namespace
