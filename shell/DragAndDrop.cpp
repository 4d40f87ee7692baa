/*
 * Moves an inventory icon with the pointer and, on release, hands it to the active box. update()
 * refreshes the item name and the box, and the drag handlers work from those copies. On release
 * the drop is reported first, then a reading item opens its sheet, and last the icon goes back to
 * its parent's position.
 */
#include "shell/DragAndDrop.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "shell/ShellLinks.h"

namespace {

// Which controller takes the drops of a box root; the other roots take none.
const char* controllerOf(const std::string& root) {
    static const std::pair<const char*, const char*> table[] = {
        {"b2", "Level_2"},     {"b3", "Level_3"},     {"b4", "Level_3_1"},  {"b5", "Level_4"},
        {"b5_1", "Level_5_1"}, {"b5_2", "Level_5_2"}, {"b8", "Level_eb2"},  {"b8_1", "Level_8_1"},
        {"b9", "Level_sb1"},   {"b10", "Level_sb2"},  {"b11", "Level_11"},
    };
    // Whole names are compared, so "b5" never catches "b5_1".
    for (auto& [name, controller] : table)
        if (root == name) return controller;
    return nullptr;
}

}  // namespace

void DragAndDrop::update() {
    ItemName = object().name();
    Box = ObjectRef();
    // There is no break: of several active roots the last one wins, and with none Box stays empty.
    for (const ObjectRef& root : Boxes)
        if (root && root->activeInHierarchy()) Box = root;
}

void DragAndDrop::onDrag(const PointerEventData& event) {
    if (ItemName.find("item") != std::string::npos) return;  // an empty slot
    transform().setPosition({event.position.x, event.position.y, 0});
    setCameraItemDrag(world(), true);
    ItemDrag = true;
}

void DragAndDrop::onEndDrag(const PointerEventData&) {
    ItemDrag = false;
    setCameraItemDrag(world(), false);
    if (Box)
        if (const char* controller = controllerOf(Box->name()))
            callByName(Box.get(), controller, "CheckItemAndSlot", object().name());
    // Tests the copy taken in update(), not the object's name read again after the drop.
    if (ItemName == "paper_Item") ShowHint(0);
    else if (ItemName == "scroll_Item") ShowHint(1);
    else if (ItemName == "paperC_Item") ShowHint(2);
    if (Object* frame = object().parent()) {
        transform().setPosition(frame->transform().position());
        world().log().write(frame->name());
    }
}

void DragAndDrop::ShowHint(int id) {
    if (PaperHints) PaperHints->setActive(true);
    if (UIHolder) UIHolder->setActive(false);
    // Other ids open no sheet, though the holders above have been switched already.
    const ObjectRef* sheet = id == 0 ? &PaperHint : id == 1 ? &ScrollHint : id == 2 ? &SheetHint : nullptr;
    if (sheet && *sheet) (*sheet)->setActive(true);
}

void DragAndDrop::bind(Binder<DragAndDrop>& b) {
    b.field("Boxes", &DragAndDrop::Boxes);
    b.field("Box", &DragAndDrop::Box);
    b.field("ItemName", &DragAndDrop::ItemName);
    b.field("PaperHints", &DragAndDrop::PaperHints);
    b.field("PaperHint", &DragAndDrop::PaperHint);
    b.field("ScrollHint", &DragAndDrop::ScrollHint);
    b.field("SheetHint", &DragAndDrop::SheetHint);
    b.field("UIHolder", &DragAndDrop::UIHolder);
    b.field("ItemDrag", &DragAndDrop::ItemDrag);
    b.method("ShowHint", &DragAndDrop::ShowHint);
}
