#pragma once

#include <spdlog/sinks/sink.h>

#include <memory>

namespace platform {

// One more destination for every line of the log. Called at start-up, before other threads log.
void AddLogSink(std::shared_ptr<spdlog::sinks::sink> sink);

}  // namespace platform
