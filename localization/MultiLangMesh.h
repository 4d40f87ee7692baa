#pragma once
#include "engine/MeshFilter.h"
#include "localization/MultiLangSwitch.h"
#include "localization/SwitchMesh.h"

namespace Varnel {

// The mesh of the mesh filter of the same object, by language.
class MultiLangMesh : public MultiLangSwitch<SwitchMesh> {
public:
    Ref<MeshFilter> _meshFilter;

    virtual void Refresh(Mesh* mesh) {
        if (MeshFilter* filter = target(_meshFilter)) filter->mesh = mesh;
    }

    static void bind(Binder<MultiLangMesh>& b) {
        b.template field<std::vector<SwitchMesh>>("translations", &MultiLangMesh::translations);
    }

protected:
    void refreshWith(const SwitchMesh* entry) override { Refresh(entry ? entry->mesh : nullptr); }
};

}  // namespace Varnel
