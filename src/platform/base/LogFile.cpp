/*
 * Adds a rotating file to the log's destinations. LogToRotatingFile makes the folder, then
 * registers a sink that strips the colour codes from each line and passes it to spdlog's rotating
 * file sink. Failures to make the folder or open the file come back as a failed Result.
 */
#include "platform/base/LogFile.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "platform/base/LogSinks.h"

namespace platform {

namespace {

// The payload without the ANSI colour sequences that the terminal's lines carry.
std::string WithoutColours(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Escaped has already replaced ESC bytes in the logged texts, so what is cut here are the
        // codes WriteEscaped added: "\x1b[31mfull\x1b[0m" becomes "full".
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            const size_t end = text.find('m', i + 2);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

// The base class's mutex guards the inner sink, which has no lock of its own.
class PlainRotatingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    PlainRotatingSink(const std::filesystem::path& file, size_t maxBytes, size_t keep)
        : _file(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), maxBytes,
                                                                       keep)) {
        _file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string plain =
            WithoutColours(std::string_view(msg.payload.data(), msg.payload.size()));
        // Keeps the line's own time and level. It only views plain, which must live until log
        // returns.
        spdlog::details::log_msg copy(msg.time, msg.source, msg.logger_name, msg.level, plain);
        _file->log(copy);
    }
    void flush_() override { _file->flush(); }

private:
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> _file;
};

}  // namespace

Result<void> LogToRotatingFile(const std::filesystem::path& file, size_t maxBytes, size_t keep) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        return Result<void>::Fail("log folder " + file.parent_path().string() + ": " +
                                  error.message());
    // Opening the file throws from the sink's constructor, before AddLogSink runs, so a failure
    // leaves the log as it was.
    try {
        AddLogSink(std::make_shared<PlainRotatingSink>(file, maxBytes, keep));
    } catch (const spdlog::spdlog_ex& e) {
        return Result<void>::Fail("log file " + file.string() + ": " + e.what());
    }
    return Result<void>::Ok();
}

}  // namespace platform
