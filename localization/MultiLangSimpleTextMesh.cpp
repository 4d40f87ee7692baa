/*
 * Writes the chosen text to the object's TextMesh, found on the first call.
 */
#include "localization/MultiLangSimpleTextMesh.h"

#include "engine/Object.h"

namespace Varnel {

void MultiLangSimpleTextMesh::RefreshString(const std::string& str) {
    if (!looked) {
        _text = object().get<TextMesh>();
        looked = true;
    }
    if (_text) _text->text = str;
}

}  // namespace Varnel
