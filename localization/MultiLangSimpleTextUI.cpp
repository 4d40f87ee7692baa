/*
 * Writes the chosen text to the object's UiText, found on the first call.
 */
#include "localization/MultiLangSimpleTextUI.h"

#include "engine/Object.h"

namespace Varnel {

void MultiLangSimpleTextUI::RefreshString(const std::string& str) {
    if (!looked) {
        _text = object().get<UiText>();
        looked = true;
    }
    if (_text) _text->text = str;
}

}  // namespace Varnel
