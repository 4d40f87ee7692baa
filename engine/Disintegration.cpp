/*
 * Binds the dissolve amount under the field name "amount".
 */
#include "engine/Disintegration.h"

void Disintegration::bind(Binder<Disintegration>& b) { b.field("amount", &Disintegration::amount); }
