#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

// Reading a data record (an asset's, a picture description's). An entry that is missing keeps
// the fallback. One that is there but unusable (of the wrong type, a number that is not finite
// or is outside the field's range) is a problem: it is told to the check in force on this
// thread, and reading goes on with the fallback or the nearest number in range, so that bad
// data gives a message and never a crash.
namespace assetRecord {

// Collects the problems of what is read while it lives, such as one record's load.
class Check {
public:
    Check();
    ~Check();
    Check(const Check&) = delete;
    Check& operator=(const Check&) = delete;
    std::vector<std::string> problems;  // each names its field: "field \"step\": -1 is outside 0..10; 0 used"

private:
    Check* outer_;
};
// Told to the innermost check; dropped when there is none.
void problem(const std::string& field, const std::string& what);

const nlohmann::json* member(const nlohmann::json& record, const char* key);
float number(const nlohmann::json& record, const char* key, float fallback, float lo, float hi);
int whole(const nlohmann::json& record, const char* key, int fallback, int lo, int hi);
// A number in hand (an element of a list), checked the same way; `field` names it in a problem.
float checked(const nlohmann::json& value, const std::string& field, float fallback, float lo, float hi);
std::string text(const nlohmann::json& record, const char* key, const std::string& fallback = "");
// [x, y, z], each within -limit..limit; false (and `out` untouched) unless the entry is that.
bool vec3(const nlohmann::json& record, const char* key, Vec3& out, float limit);
Color colour(const nlohmann::json& record, const char* key, Color fallback);  // [r, g, b] or [r, g, b, a]
}  // namespace assetRecord
