/*
 * Plays the inventory through the real scene: items are tapped in the box, dragged from their
 * slots and read as sheets, while the panel and the new-item bar open and close around them. A
 * test opens a box, acts through the BoxScene helpers, then compares the slots, the stored
 * "CurrentBox", the log or positions on screen. Panel and bar take time to move, so
 * world.advance() has to run before their resting places are read. The last fixture checks the
 * timing of the double tap that focuses the camera.
 */
#include <gtest/gtest.h>

#include "boxes/stage12/box01/Level_2.h"
#include "boxes/stage12/box05/Level_5_1.h"
#include "camera/ZellOrbitCam.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PointerEvents.h"
#include "shell/PickItem.h"
#include "tests/boxshell/BoxScene.h"

namespace {

class Inventory : public BoxScene {
protected:
    // The buttons are switched on by hand before the click, which needs InvBut on screen. The 0.7
    // seconds let the panel reach its open place, so slot centres taken afterwards are final.
    void openWithPanel(int box) {
        open(box);
        for (int i : {0, 1, 3, 4}) obj("UIButs").childAt(i)->setActive(true);
        click("GUI/UIButs/InvBut");
        world.advance(0.7);
    }
    // An icon bears the name of the item it shows, so the path depends on what the slot holds now:
    // with Key1_Item in slot 2 it ends in "Slot2/Key1_Item". Use it only for a filled slot; an
    // emptied one has its icon named "item2" again.
    std::string slotIcon(int i) { return "GUI/Inventory/InvPanel/Slot" + std::to_string(i) + "/" + slots()[i]; }
    Vec2 slotCentre(int i) { return obj("GUI/Inventory/InvPanel/Slot" + std::to_string(i)).get<UiRect>()->screenRect().center(); }

    // A loose item in the box on screen, with a collider to tap.
    // In front of the box, so a tap reaches the item rather than the box's own colliders.
    Object& looseItem(const std::string& name, Vec3 at = {0, 1, -1.5f}) {
        // Needs an opened scene, since the item becomes a child of the box now shown. The step at
        // the end gives the new components a frame before any tap.
        Object* item = world.create(name, fade().Boxes[fade().currentBox].get());
        item->transform().setPosition(at);
        item->add("BoxCollider");
        auto* pick = item->add<PickItem>();
        pick->Inventory = &obj("GUI/Inventory");
        world.step();
        return *item;
    }
};

// Box 1 opens with Key1_Item in slot 2 and shtft_Item in slot 3, so the coin lands in slot 1.
// Using the key leaves a gap: the other items do not move up.
TEST_F(Inventory, ItemsFillFromTheLastSlot) {
    open(1);
    inventory().PutItemToInventory("Coin_Item", true);
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "Coin_Item", "Key1_Item", "shtft_Item"}));
    EXPECT_EQ(inventory().item, 1);
    inventory().UseItemFromInventory("Key1_Item");
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "Coin_Item", "", "shtft_Item"}));
    EXPECT_EQ(obj("GUI/Inventory/InvPanel/Slot2").childAt(0)->name(), "item2");
}

// The names begin alike, and paperC_Item sits in slot 3 with paper_Item in slot 2. Using one must
// match the whole name and clear slot 2 alone.
TEST_F(Inventory, PaperLeavesTheScrapOfPaperAlone) {
    open(0);
    inventory().PutItemToInventory("paperC_Item", false);
    inventory().PutItemToInventory("paper_Item", false);
    inventory().UseItemFromInventory("paper_Item");
    EXPECT_EQ(slots(), (std::vector<std::string>{"", "", "", "paperC_Item"}));
}

// Slot 3 is already taken when box 2 opens, so the prize goes to slot 2.
TEST_F(Inventory, TakingThePrizeCompletesTheBox) {
    open(2);
    Object& prize = looseItem("Magnet_Item");
    tap(prize);
    EXPECT_FALSE(prize.activeSelf());
    EXPECT_TRUE(blocked());
    EXPECT_EQ(world.store().getInt("CurrentBox"), 3);
    EXPECT_EQ(slots()[2], "Magnet_Item");
}

// Either order must work: the first pick leaves the stored box at 0 and the second moves it to 1.
// Opening again inside the loop sets the store back to 0 for the other order.
TEST_F(Inventory, BoxZeroCompletesOnTheSecondOfThePair) {
    for (auto [first, second] : {std::pair{"shtft_Item", "Key1_Item"}, std::pair{"Key1_Item", "shtft_Item"}}) {
        SCOPED_TRACE(first);
        open(0);
        tap(looseItem(first));
        EXPECT_EQ(world.store().getInt("CurrentBox"), 0);
        tap(looseItem(second, {0.5f, 1, -1.5f}));
        EXPECT_EQ(world.store().getInt("CurrentBox"), 1);
    }
}

// The same kind of item has two outcomes. In box 4 the pick completes the box and stores 5; in box
// 5 it only empties the socket, so the stored box stays 5 and the blocker stays off.
TEST_F(Inventory, ElectrodesCompleteBoxFourAndGoBackToTheirSocketInBoxFive) {
    open(4);
    tap(looseItem("e_blue_Item"));
    EXPECT_EQ(world.store().getInt("CurrentBox"), 5);

    open(5);
    auto* box = obj("b5_1").get<Level_5_1>();
    // A filled socket is two things together, the name in its node and its collider off. The pick
    // has to undo both, or the socket could not be used again.
    box->nodes[2] = "e_green_Item";  // standing in the east socket
    obj("b5_1/Sockets/razE").get<BoxCollider>()->setEnabled(false);
    Object& electrode = looseItem("e_green_Item");
    electrode.get<PickItem>()->Box7 = &obj("b5_1");
    tap(electrode);
    EXPECT_EQ(box->nodes[2], "");
    EXPECT_TRUE(obj("b5_1/Sockets/razE").get<BoxCollider>()->enabled());
    EXPECT_EQ(slots()[2], "e_green_Item");
    EXPECT_EQ(world.store().getInt("CurrentBox"), 5);
    EXPECT_FALSE(blocked());
}

// Box 1 starts with two items and two more fill the four slots. The refused item must stay active
// in the scene, and the box must not count as completed.
TEST_F(Inventory, AFullInventoryRefusesThePick) {
    open(1);
    inventory().PutItemToInventory("box_3", false);
    inventory().PutItemToInventory("Coin_Item", false);
    Object& item = looseItem("Lamp_Item");
    tap(item);
    EXPECT_TRUE(world.log().contains("InventoryFull"));
    EXPECT_TRUE(item.activeSelf());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(world.store().getInt("CurrentBox"), 1);
}

TEST_F(Inventory, DropOnTheBoxReachesItsController) {
    openWithPanel(1);
    auto& box = *obj("b2").get<Level_2>();
    box.FocusOnElement(&obj("b2/focus_handle"));
    // The flight to the focus point must be over before the keeper is projected, because both
    // drags below reuse that one screen point.
    world.advance(3);
    box.PressOnBut();  // the keeper takes the pin at switch position 1
    world.advance(0.5);
    Vec2 keeper = screenPointOf(obj("b2/handle_keeper"));
    drag(slotCentre(2), keeper);  // not this box's item: it stays and comes back
    EXPECT_EQ(slots()[2], "Key1_Item");
    EXPECT_EQ(obj(slotIcon(2)).transform().position(), obj("GUI/Inventory/InvPanel/Slot2").transform().position());
    // The accepted item leaves its slot, sets the hint to 54, and its icon is back home under its
    // empty name, item3.
    drag(slotCentre(3), keeper);
    EXPECT_EQ(slots()[3], "");
    EXPECT_EQ(obj("HINTS").get<HintController>()->ShowHint, 54);
    EXPECT_EQ(obj("GUI/Inventory/InvPanel/Slot3/item3").transform().position(),
              obj("GUI/Inventory/InvPanel/Slot3").transform().position());
}

// With H at 720 the open panel is centred at y 360 and the closed one at 1080, a full screen
// height away. The flag is set by hand, so the first click on the close button must change nothing
// and the same click without it must close the panel.
TEST_F(Inventory, ThePanelClosesByItsOwnControlButNotDuringADrag) {
    openWithPanel(1);
    ASSERT_TRUE(inventory().InvOpened);
    EXPECT_EQ(panelY("GUI/Inventory/InvPanel"), H / 2);
    camera().ItemDrag = true;  // an item on its way to the box
    click("GUI/Inventory/InvPanel/InvClose");
    world.advance(0.7);
    EXPECT_TRUE(inventory().InvOpened);
    EXPECT_EQ(panelY("GUI/Inventory/InvPanel"), H / 2);
    camera().ItemDrag = false;
    click("GUI/Inventory/InvPanel/InvClose");
    world.advance(0.7);
    EXPECT_FALSE(inventory().InvOpened);
    EXPECT_EQ(panelY("GUI/Inventory/InvPanel"), H + H / 2);
    EXPECT_EQ(panelY("GUI/UIButs/InvBut"), H);
    click("GUI/UIButs/InvBut");  // and opens again
    world.advance(0.7);
    EXPECT_TRUE(inventory().InvOpened);
}

// The panel shuts as the box completes, while the in-game buttons are hidden: the
// inventory button must be back in its place when they show in the next box.
TEST_F(Inventory, ABoxCompletedWithThePanelOpenLeavesTheButtonInPlace) {
    openWithPanel(1);
    ASSERT_TRUE(inventory().InvOpened);
    // Nothing clicks the close button here. Completion alone has to take the panel from 360 to
    // 1080 and bring the button to 720.
    fade().CallLevelComplete();
    world.advance(1);
    EXPECT_FALSE(inventory().InvOpened);
    EXPECT_EQ(panelY("GUI/Inventory/InvPanel"), H + H / 2);
    EXPECT_EQ(panelY("GUI/UIButs/InvBut"), H);
}

// The drop finds nobody to take it, so the item must keep its slot and the icon must return to
// where it was with the panel open. The log has to name the slot.
TEST_F(Inventory, DropWithNoControllerReturnsTheIcon) {
    openWithPanel(2);  // b3's controller is not in this scene yet
    Vec3 home = obj("GUI/Inventory/InvPanel/Slot3").transform().position();
    drag(slotCentre(3), {W / 2.0f, H / 3.0f});
    EXPECT_EQ(slots()[3], "Key1_Item");
    EXPECT_EQ(obj(slotIcon(3)).transform().position(), home);
    EXPECT_TRUE(world.log().contains("Slot3"));
}

TEST_F(Inventory, ReadingItemsOpenTheirSheetAndEscapeClosesIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"paper_Item", "PaperHint"}, {"scroll_Item", "ScrollHint"}, {"paperC_Item", "SheetHint"}};
    for (auto [item, sheet] : cases) {
        SCOPED_TRACE(item);
        openWithPanel(0);
        // Box 0 opens with an empty inventory, so each item lands in slot 3, the one dragged next.
        inventory().PutItemToInventory(item, false);
        drag(slotCentre(3), {W / 2.0f, H / 3.0f});
        EXPECT_TRUE(obj("GUI/PaperHints").activeSelf());
        EXPECT_TRUE(obj(std::string("GUI/PaperHints/") + sheet).activeSelf());
        EXPECT_FALSE(obj("UIButs").activeSelf());
        // The sheet's close button stands on the bar's, over it.
        ScreenRect close = obj("GUI/PaperHints/CloseSheetBut").get<UiRect>()->screenRect();
        ScreenRect barClose = obj("GUI/Inventory/InvPanel/InvClose").get<UiRect>()->screenRect();
        EXPECT_EQ(close.min(), barClose.min());
        EXPECT_EQ(close.max(), barClose.max());
        // Both close buttons cover the same rectangle, so only a hit test can tell which of them
        // gets the click.
        EXPECT_EQ(world.pointerEvents().hitAt(close.center()), &obj("GUI/PaperHints/CloseSheetBut"));
        key("escape");
        EXPECT_FALSE(obj("GUI/PaperHints").activeSelf());
        // The sheet's own flag is checked besides its parent's: a sheet left on would show again
        // whenever the parent is next opened.
        EXPECT_FALSE(obj(std::string("GUI/PaperHints/") + sheet).activeSelf());
        EXPECT_TRUE(obj("UIButs").activeSelf());
    }
}

// The bar is at full size 0.6 seconds after the item arrives and hidden by 3.2. Its hidden scale
// is -1 on each axis, not 0, so it is mirrored rather than shrunk to nothing.
TEST_F(Inventory, NotificationBarEndsHiddenAtMinusOne) {
    open(0);
    inventory().PutItemToInventory("Coin_Item", true);
    world.advance(0.6);
    EXPECT_EQ(obj("GUI/Inventory/NotyBar").transform().localScale(), (Vec3{1, 1, 1}));
    world.advance(2.6);
    EXPECT_EQ(obj("GUI/Inventory/NotyBar").transform().localScale(), (Vec3{-1, -1, -1}));
}

// The new-item bar shows clear of the in-game buttons and of the open bar's slots, and its
// hidden state lies wholly off the screen.
TEST_F(Inventory, NotificationBarStandsClearOfTheButtonsAndSlots) {
    // At scale -1 a rectangle can have negative sides, which the comparisons below could not
    // handle. This turns it round: x 100 with width -40 becomes x 60 with width 40.
    auto extent = [&](const std::string& path) {
        ScreenRect r = obj(path).get<UiRect>()->screenRect();
        float x0 = std::min(r.x, r.x + r.width), y0 = std::min(r.y, r.y + r.height);
        return ScreenRect{x0, y0, std::abs(r.width), std::abs(r.height)};
    };
    // Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x 10
    // is clear of one starting at 10.
    auto overlap = [](ScreenRect a, ScreenRect b) {
        return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
    };
    openWithPanel(1);
    obj("GUI/UIButs/UnfocusBut").setActive(true);
    inventory().PutItemToInventory("Coin_Item", true);
    world.advance(0.6);
    ScreenRect bar = extent("GUI/Inventory/NotyBar");
    EXPECT_GE(bar.x, 0);
    EXPECT_GE(bar.y, 0);
    EXPECT_LE(bar.max().x, W);
    EXPECT_LE(bar.max().y, H);
    for (const char* other : {"GUI/UIButs/HintBut", "GUI/UIButs/PauseBut", "GUI/UIButs/SoundBut",
                              "GUI/UIButs/UnfocusBut", "GUI/Inventory/InvPanel/InvClose",
                              "GUI/Inventory/InvPanel/Slot0", "GUI/Inventory/InvPanel/Slot1",
                              "GUI/Inventory/InvPanel/Slot2", "GUI/Inventory/InvPanel/Slot3"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(overlap(bar, extent(other)));
    }
    // InvBut is measured only now, since it stands in its resting place when the panel is closed.
    // About 1.35 seconds have passed since the item came; the 2.5 below bring that to 3.85, past
    // the 3.2 by which the bar is hidden.
    click("GUI/Inventory/InvPanel/InvClose");
    world.advance(0.7);
    EXPECT_FALSE(overlap(bar, extent("GUI/UIButs/InvBut")));
    world.advance(2.5);
    EXPECT_FALSE(overlap(extent("GUI/Inventory/NotyBar"), {0, 0, float(W), float(H)}));
}

class DoubleTap : public BoxScene {
protected:
    // Releases over `points` in turn, `gap` frames apart.
    void releases(const std::vector<Object*>& points, int gap) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Press and release take two frames themselves, so a gap of 19 means 17 idle ones. For
            // the same reason the move shares the press frame, unlike in clickAt(). A gap below 2
            // cannot be made.
            if (i) frames(gap - 2);
            Vec2 p = screenPointOf(*points[i]);
            world.input().injectMouseMove(p);
            world.input().injectMouseButton(0, true);
            world.step();
            world.input().injectMouseButton(0, false);
            world.step();
        }
    }
};

TEST_F(DoubleTap, TwoQuickReleasesOnOnePointFocusIt) {
    // 19 frames are about 0.297 seconds and still focus; 20 are 0.3125 and do not, so the limit
    // lies between them. A third quick tap must not undo the focus, and two quick taps on
    // different points must not count as a pair.
    const struct {
        int gap;  // frames between releases, 1/64 s each
        int points;
        int taps;
        bool focuses;
    } cases[] = {{19, 1, 2, true}, {20, 1, 2, false}, {8, 1, 3, true}, {8, 2, 2, false}};
    for (auto c : cases) {
        // Gives each case its own number in a failure message: 191, 201, 81 and 82.
        SCOPED_TRACE(c.gap * 10 + c.points);
        open(1);
        world.advance(1);
        Object& a = obj("b2/focus_handle");
        Object& b = obj("b2/focus_switcher");
        std::vector<Object*> order;
        // With two points the taps alternate, a then b; with one point they all go to a.
        for (int i = 0; i < c.taps; ++i) order.push_back(c.points == 2 && i % 2 ? &b : &a);
        // Over the point first, so the press does not also turn the camera away from it.
        world.input().injectMouseMove(screenPointOf(a));
        world.step();
        releases(order, c.gap);
        EXPECT_EQ(Camera::main(world)->object().get<ZellOrbitCam>()->CurrentFocus, c.focuses ? "focus_handle" : "");
    }
}

}  // namespace
