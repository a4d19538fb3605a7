#include "platform/base/FileText.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace platform {

std::optional<std::string> ReadFileText(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"),
                                                             &std::fclose);
    if (!in)
        return std::nullopt;
    // Room for the size the file says it has and one byte more, which shows that the read came
    // to its end; a file that grew meanwhile, or does not know its size, gets more room.
    struct stat info {};
    const bool sized = ::fstat(fileno(in.get()), &info) == 0 && S_ISREG(info.st_mode);
    std::string text(sized ? static_cast<size_t>(info.st_size) + 1 : 4096, '\0');
    size_t length = 0;
    for (;;) {
        length += std::fread(text.data() + length, 1, text.size() - length, in.get());
        if (length < text.size())
            break;
        text.resize(text.size() * 2);
    }
    if (std::ferror(in.get()))
        return std::nullopt;
    text.resize(length);
    return text;
}

}  // namespace platform
