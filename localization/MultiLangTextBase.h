#pragma once
#include <string>

#include "localization/MultiLangComponent.h"

namespace Varnel {

// A text taken from the label table by its label id.
class MultiLangTextBase : public MultiLangComponent {
public:
    int _labelID = 0;
    bool toUpper = false;

    int labelID() const { return _labelID; }
    // Re-reads the text at once, also when the id is the one already shown.
    void setLabelID(int id) {
        _labelID = id;
        Refresh();
    }
    void SetLabelId(int id) { setLabelID(id); }

    void Refresh() override;
    virtual void VisualizeString(const std::string& str) = 0;

    // Upper case of a UTF-8 text: ASCII, Latin-1 and Cyrillic letters.
    static std::string upperCase(const std::string& text);

protected:
    template <class T>
    static void bindText(Binder<T>& b) {
        b.template field<int>("labelID", &T::_labelID);
        b.template field<bool>("toUpper", &T::toUpper);
        b.template method<void, int>("SetLabelId", &T::SetLabelId);
    }
};

}  // namespace Varnel
