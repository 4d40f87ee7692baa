#pragma once
#include <string_view>

class Component;
class Object;

// Box controllers reached by type name, so props need not know their classes.

// The component of `root` registered as `typeName`; null when there is none.
Component* controllerOn(Object* root, std::string_view typeName);

// A bool scene field of `controller` read through its bind table; false when absent.
bool controllerFlag(Component* controller, std::string_view field);
