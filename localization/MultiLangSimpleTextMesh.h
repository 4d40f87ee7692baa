/*
 * Shows an inline text by language on the TextMesh of the same object.
 */
#pragma once
#include "engine/TextMesh.h"
#include "localization/MultiLangSimpleTextBase.h"

namespace Varnel {

class MultiLangSimpleTextMesh : public MultiLangSimpleTextBase {
public:
    Ref<TextMesh> _text;

    void RefreshString(const std::string& str) override;

    static void bind(Binder<MultiLangSimpleTextMesh>& b) { bindTexts(b); }

private:
    // Also set when nothing was found, so the search is not repeated.
    bool looked = false;
};

}  // namespace Varnel
