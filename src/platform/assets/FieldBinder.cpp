/*
 * Turns JSON values into typed component fields. Take finds an entry and records its name, the
 * Read overload for the field's type checks and converts the value or puts the reason into `why`,
 * and UnknownFields lists the entries left over. Types and ranges are checked before converting,
 * since the JSON library would throw on some mismatches and quietly truncate others. A refused
 * value leaves the field as it was, except for an object path that resolves to nothing, which sets
 * it to null.
 */
#include "platform/assets/FieldBinder.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kFloatRange = "a number that fits a 32-bit float is expected";

// The JSON reader keeps a positive whole number unsigned; one above the largest signed 64-bit
// value would wrap into range if it were read as signed.
bool FitsInt32(const nlohmann::json& j) {
    constexpr int32_t low = std::numeric_limits<int32_t>::min();
    constexpr int32_t high = std::numeric_limits<int32_t>::max();
    // For example, 18446744073709551615 read as signed would be -1 and pass the range check below.
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(high);
    const int64_t value = j.get<int64_t>();
    return value >= low && value <= high;
}

// Converting a double beyond the float's range is undefined (an infinity in practice), so such a
// number is refused rather than bound.
bool FitsFloat(const nlohmann::json& j) {
    // Only the size matters, not precision: 1e39 is refused, while 0.1 passes and is rounded to
    // the nearest float.
    return std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
}

// Needs room for `count` floats in `out`. Items before a bad one are already written when it
// fails, so the callers read into a local array and copy it only on success.
bool ReadFloats(const nlohmann::json& j, float* out, size_t count, std::string& why) {
    if (!j.is_array() || j.size() != count) {
        why = "a list of " + std::to_string(count) + " numbers is expected";
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) {
            why = "a list of " + std::to_string(count) + " numbers is expected";
            return false;
        }
        if (!FitsFloat(j[i])) {
            why = "item " + std::to_string(i) + ": " + std::string(kFloatRange);
            return false;
        }
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

const nlohmann::json* FieldBinder::Take(std::string_view name) {
    const auto it = _fields.find(name);
    if (it == _fields.end())
        return nullptr;
    // Recorded before the value is read, so a bad value is reported as a field error and not as an
    // unknown field too.
    _taken.insert(std::string(name));
    return &*it;
}

std::vector<std::string> FieldBinder::UnknownFields() const {
    std::vector<std::string> unknown;
    for (const auto& [key, value] : _fields.items()) {
        // "type" is no field: the template builder uses it to choose the component.
        if (key != "type" && !_taken.contains(key))
            unknown.push_back(key);
    }
    return unknown;
}

bool FieldBinder::Read(const nlohmann::json& j, bool& out, std::string& why) const {
    if (!j.is_boolean()) {
        why = "true or false is expected";
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, int32_t& out, std::string& why) const {
    // The type test has to come first, because FitsInt32 would cut 3.5 down to 3 and accept it. It
    // also refuses 3.0, which the JSON reader keeps as a floating-point number.
    if (!j.is_number_integer() || !FitsInt32(j)) {
        why = "a 32-bit whole number is expected";
        return false;
    }
    out = static_cast<int32_t>(j.get<int64_t>());
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, float& out, std::string& why) const {
    if (!j.is_number()) {
        why = "a number is expected";
        return false;
    }
    if (!FitsFloat(j)) {
        why = kFloatRange;
        return false;
    }
    out = j.get<float>();
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, std::string& out, std::string& why) const {
    if (!j.is_string()) {
        why = "a text is expected";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, Vec2& out, std::string& why) const {
    float v[2];
    if (!ReadFloats(j, v, 2, why))
        return false;
    out = {v[0], v[1]};
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, Vec3& out, std::string& why) const {
    float v[3];
    if (!ReadFloats(j, v, 3, why))
        return false;
    out = {v[0], v[1], v[2]};
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, Color& out, std::string& why) const {
    float v[4];
    if (!ReadFloats(j, v, 4, why))
        return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldBinder::Read(const nlohmann::json& j, GameObject*& out, std::string& why) const {
    // An explicit null clears the reference and is a success, unlike a path that leads nowhere.
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        why = "an object is named by its path from the template root";
        return false;
    }
    out = _root.FindPath(j.get<std::string>());
    if (!out)
        why = "path '" + Excerpt(j.get<std::string>()) + "' resolves to nothing";
    return out != nullptr;
}

}  // namespace platform
