/*
 * Holds a list of language and object pairs, and the codec that reads one pair from scene data.
 * Refresh walks that list when the component is enabled and on language changes. With no entry for
 * the language, the listed objects are all switched off.
 */
#pragma once
#include <vector>

#include "localization/MultiLangComponent.h"
#include "localization/SwitchCodec.h"

namespace Varnel {

// Keeps active exactly the listed objects of the current language.
class MultiLangObject : public MultiLangComponent {
public:
    struct SwitchObject {
        Language lang = Language::English;
        ObjectRef obj;
    };
    std::vector<SwitchObject> translations;

    void Refresh() override;

    static void bind(Binder<MultiLangObject>& b) { b.field("translations", &MultiLangObject::translations); }
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::MultiLangObject::SwitchObject> {
    using R = Varnel::MultiLangObject::SwitchObject;
    static std::string read(const nlohmann::json& j, R& out, LoadContext& ctx) {
        return Varnel::readSwitch(j, out, &R::obj, "obj", ctx);
    }
    static std::string show(const R& v) { return Varnel::showSwitch(v, &R::obj); }
};
