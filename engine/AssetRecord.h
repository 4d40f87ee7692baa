#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

// Reading an asset's record: an entry that is missing or of the wrong type keeps the fallback,
// so a slip in the data gives a plain asset rather than a crash.
namespace assetRecord {
const nlohmann::json* member(const nlohmann::json& record, const char* key);
float number(const nlohmann::json& record, const char* key, float fallback);
int whole(const nlohmann::json& record, const char* key, int fallback);
std::string text(const nlohmann::json& record, const char* key, const std::string& fallback = "");
// [x, y, z]; false (and `out` untouched) unless the entry is exactly that.
bool vec3(const nlohmann::json& record, const char* key, Vec3& out);
Color colour(const nlohmann::json& record, const char* key, Color fallback);  // [r, g, b] or [r, g, b, a]
}  // namespace assetRecord
