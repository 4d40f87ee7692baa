#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/FieldCodec.h"

namespace Varnel {

// The display languages. The numbers are stored, so they never change; there is no 0.
enum class Language : int32_t { English = 1, Russian = 2, Chinese = 3 };

std::string name(Language language);
std::optional<Language> languageNamed(const std::string& name);

}  // namespace Varnel

// Scene data names a language ("Chinese") or gives its number (3).
template <>
struct FieldCodec<Varnel::Language> {
    static std::string read(const nlohmann::json& j, Varnel::Language& out, LoadContext& ctx);
    static std::string show(const Varnel::Language& v) { return Varnel::name(v); }
};
