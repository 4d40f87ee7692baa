/*
 * Looks up a component by type name and reads a flag through its binding's text: only exactly
 * "true" counts, and a missing controller or field gives false.
 */
#include "boxes/shared/ControllerFields.h"

#include "engine/Object.h"

Component* controllerOn(Object* root, std::string_view typeName) {
    return root ? root->get(typeName) : nullptr;
}

bool controllerFlag(Component* controller, std::string_view field) {
    if (!controller) return false;
    const FieldBinding* binding = controller->bindTable().field(field);
    return binding && binding->show(*controller) == "true";
}
