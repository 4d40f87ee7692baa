/*
 * Switches listed objects by language.
 */
#include "localization/MultiLangObject.h"

#include "engine/Object.h"

namespace Varnel {

void MultiLangObject::Refresh() {
    // Entries apply in list order; for an object listed twice the last decides.
    for (const SwitchObject& entry : translations)
        if (entry.obj) entry.obj->setActive(entry.lang == _currentLanguage);
}

}  // namespace Varnel
