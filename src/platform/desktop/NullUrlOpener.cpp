#include "platform/desktop/NullUrlOpener.h"

#include "platform/base/Log.h"

namespace platform {

bool NullUrlOpener::OpenURL(std::string_view url) {
    EngineLog::Write("open URL " + std::string(url));
    _opened.emplace_back(url);
    return true;
}

}  // namespace platform
