/*
 * Shows an inline text by language on the UiText of the same object.
 */
#pragma once
#include "engine/UiText.h"
#include "localization/MultiLangSimpleTextBase.h"

namespace Varnel {

class MultiLangSimpleTextUI : public MultiLangSimpleTextBase {
public:
    Ref<UiText> _text;

    void RefreshString(const std::string& str) override;

    static void bind(Binder<MultiLangSimpleTextUI>& b) { bindTexts(b); }

private:
    // Also set when nothing was found, so the search is not repeated.
    bool looked = false;
};

}  // namespace Varnel
