#include "platform/assets/Resources.h"

#include <fstream>
#include <sstream>

#include "platform/base/Json.h"

namespace platform {

bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

Result<std::filesystem::path> Resources::FindFile(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (!IsSafeResourcePath(path)) {
        return Result<std::filesystem::path>::Fail("resource path '" + Excerpt(path) +
                                                   "' is not allowed");
    }
    for (const std::string_view ext : extensions) {
        std::filesystem::path file = _root / (std::string(path) + std::string(ext));
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            return Result<std::filesystem::path>::Ok(std::move(file));
        }
    }
    return Result<std::filesystem::path>::Fail("resource '" + Excerpt(path) + "' not found in " +
                                               _root.string());
}

Result<const nlohmann::json*> Resources::LoadJson(std::string_view path) {
    if (const auto it = _json.find(std::string(path)); it != _json.end()) {
        return Result<const nlohmann::json*>::Ok(&it->second);
    }
    auto file = FindFile(path, {".json"});
    if (!file)
        return Result<const nlohmann::json*>::Fail(file.Error());
    std::ifstream in(file.Value());
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = ParseJson(text.str());
    if (!parsed) {
        return Result<const nlohmann::json*>::Fail("resource '" + Excerpt(path) +
                                                   "' is not valid JSON: " + parsed.Error());
    }
    const auto [it, inserted] = _json.emplace(std::string(path), std::move(parsed.Value()));
    return Result<const nlohmann::json*>::Ok(&it->second);
}

}  // namespace platform
