#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/UiEventHandler.h"

// On each inventory slot icon: drag the item onto the box; the drop goes to the active box's
// controller, reading items open their sheet, and the icon returns to its slot.
class DragAndDrop : public Component, public UiEventHandler {
public:
    std::vector<ObjectRef> Boxes;
    ObjectRef Box;
    std::string ItemName;
    ObjectRef PaperHints;
    ObjectRef PaperHint;
    ObjectRef ScrollHint;
    ObjectRef SheetHint;
    ObjectRef UIHolder;
    bool ItemDrag = false;

    void update() override;
    void onDrag(const PointerEventData& event) override;
    void onEndDrag(const PointerEventData& event) override;
    void ShowHint(int id);

    static void bind(Binder<DragAndDrop>& b);
};
