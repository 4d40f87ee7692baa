#include "engine/Handle.h"

#include "engine/Object.h"

ObjectRef::ObjectRef(Object* object) : cell_(object ? object->anchorCell() : nullptr) {}

ComponentRef::ComponentRef(Component* component) : cell_(component ? component->anchorCell() : nullptr) {}
