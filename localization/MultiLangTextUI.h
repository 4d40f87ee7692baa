#pragma once
#include "engine/UiText.h"
#include "localization/MultiLangTextBase.h"

namespace Varnel {

// A label's text on the screen text of the same object.
class MultiLangTextUI : public MultiLangTextBase {
public:
    Ref<UiText> _text;

    void VisualizeString(const std::string& str) override;

    static void bind(Binder<MultiLangTextUI>& b) { bindText(b); }

private:
    bool looked = false;
};

}  // namespace Varnel
