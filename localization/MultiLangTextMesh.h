#pragma once
#include "engine/TextMesh.h"
#include "localization/MultiLangTextBase.h"

namespace Varnel {

// A label's text on the world text of the same object.
class MultiLangTextMesh : public MultiLangTextBase {
public:
    Ref<TextMesh> _text;

    void VisualizeString(const std::string& str) override;

    static void bind(Binder<MultiLangTextMesh>& b) { bindText(b); }

private:
    bool looked = false;
};

}  // namespace Varnel
