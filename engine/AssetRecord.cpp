#include "engine/AssetRecord.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace assetRecord {
namespace {
bool numbers(const json* j, float* out, std::size_t minimum, std::size_t count) {
    if (!j || !j->is_array() || j->size() < minimum || j->size() > count) return false;
    for (const json& v : *j)
        if (!v.is_number()) return false;
    for (std::size_t i = 0; i < j->size(); ++i) out[i] = (*j)[i].get<float>();
    return true;
}
}  // namespace

const json* member(const json& record, const char* key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

float number(const json& record, const char* key, float fallback) {
    const json* j = member(record, key);
    return j && j->is_number() ? j->get<float>() : fallback;
}

int whole(const json& record, const char* key, int fallback) {
    const json* j = member(record, key);
    return j && j->is_number_integer() ? j->get<int>() : fallback;
}

std::string text(const json& record, const char* key, const std::string& fallback) {
    const json* j = member(record, key);
    return j && j->is_string() ? j->get<std::string>() : fallback;
}

bool vec3(const json& record, const char* key, Vec3& out) {
    float v[3];
    if (!numbers(member(record, key), v, 3, 3)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

Color colour(const json& record, const char* key, Color fallback) {
    float v[4] = {1, 1, 1, 1};
    if (!numbers(member(record, key), v, 3, 4)) return fallback;
    return {v[0], v[1], v[2], v[3]};
}
}  // namespace assetRecord
