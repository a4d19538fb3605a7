#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The engine's open-URL operation: hands an address (a web page, a store page) to the system.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (and logged) when the system could not take it.
    virtual bool OpenURL(std::string_view url) = 0;
};

// Opens nothing: it logs and keeps every address, for tests and headless runs.
class NullUrlOpener final : public UrlOpener {
public:
    bool OpenURL(std::string_view url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
