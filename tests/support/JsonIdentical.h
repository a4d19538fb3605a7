#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

// Where two JSON trees differ in a way any reader could see, with the path to the difference;
// empty when they are one. Stricter than nlohmann's ==, which takes 1, 1u and 1.0 for one value
// and 0.0 for -0.0: here a number must also have the same type, and a double the same sign.
inline std::string JsonDifference(const nlohmann::json& a, const nlohmann::json& b,
                                  const std::string& path = "") {
    const std::string where = path.empty() ? "the root" : path;
    if (a.type() != b.type())
        return where + ": " + a.type_name() + " against " + b.type_name() + " (" + a.dump() +
               " / " + b.dump() + ")";
    if (a.is_array()) {
        if (a.size() != b.size())
            return where + ": " + std::to_string(a.size()) + " items against " +
                   std::to_string(b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            std::string difference = JsonDifference(a[i], b[i], path + "/" + std::to_string(i));
            if (!difference.empty())
                return difference;
        }
        return {};
    }
    if (a.is_object()) {
        if (a.size() != b.size())
            return where + ": " + std::to_string(a.size()) + " members against " +
                   std::to_string(b.size());
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key())
                return where + ": key " + ia.key() + " against " + ib.key();
            std::string difference = JsonDifference(*ia, *ib, path + "/" + ia.key());
            if (!difference.empty())
                return difference;
        }
        return {};
    }
    if (a.is_number_float()) {
        const double x = a.get<double>();
        const double y = b.get<double>();
        return x == y && std::signbit(x) == std::signbit(y)
                   ? std::string()
                   : where + ": " + a.dump() + " against " + b.dump();
    }
    return a == b ? std::string() : where + ": " + a.dump() + " against " + b.dump();
}
