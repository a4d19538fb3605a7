/*
 * Resolves resource paths to files under the root folder and keeps parsed JSON. LoadJson goes
 * through FindFile, which refuses a disallowed path before it looks at the disk. Only successes
 * are kept, so a failed resource is tried again on the next request.
 */
#include "platform/assets/Resources.h"

#include <sys/stat.h>

#include "platform/base/FileText.h"
#include "platform/base/Json.h"

namespace platform {

bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // Checks each part between slashes. `<=` gives a trailing slash one more round: for "Views/"
    // start becomes 6, the size of the path, and the empty part found there is refused.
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
    // The candidates are tried as plain strings: a filesystem path splits itself into its parts
    // when made, which cost more than the look at the file, and most candidates are not there.
    std::string file = _root.native();
    if (!file.empty() && file.back() != '/')
        file += '/';
    file.append(path);
    // Extensions are added after the whole path and replace nothing, so "gun.v2" is looked up as
    // "gun.v2.png".
    const size_t stem = file.size();
    for (const std::string_view ext : extensions) {
        file.resize(stem);
        file.append(ext);
        struct stat info {};
        // A folder with a matching name does not count. The first hit wins, so the order of the
        // extensions is their priority.
        if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            return Result<std::filesystem::path>::Ok(std::filesystem::path(std::move(file)));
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
    auto parsed = ParseJson(ReadFileText(file.Value()).value_or(std::string()));
    if (!parsed) {
        return Result<const nlohmann::json*>::Fail("resource '" + Excerpt(path) +
                                                   "' is not valid JSON: " + parsed.Error());
    }
    // An unordered_map leaves its elements in place when it grows, so pointers handed out earlier
    // stay valid.
    const auto [it, inserted] = _json.emplace(std::string(path), std::move(parsed.Value()));
    return Result<const nlohmann::json*>::Ok(&it->second);
}

}  // namespace platform
