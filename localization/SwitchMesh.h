/*
 * Pairs a language with a mesh and reads the pair from scene data. The "mesh" key may be missing,
 * and a fresh entry then has a null mesh.
 */
#pragma once
#include "engine/Mesh.h"
#include "localization/SwitchCodec.h"

namespace Varnel {

struct SwitchMesh {
    Language lang = Language::English;
    Mesh* mesh = nullptr;
};

}  // namespace Varnel

template <>
struct FieldCodec<Varnel::SwitchMesh> {
    static std::string read(const nlohmann::json& j, Varnel::SwitchMesh& out, LoadContext& ctx) {
        return Varnel::readSwitch(j, out, &Varnel::SwitchMesh::mesh, "mesh", ctx);
    }
    static std::string show(const Varnel::SwitchMesh& v) { return Varnel::showSwitch(v, &Varnel::SwitchMesh::mesh); }
};
