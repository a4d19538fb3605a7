#pragma once

#include <functional>
#include <optional>

#include "OptionReader.h"

// Reads the command line into what `declare` declares: on the desktop through CLI11, with its
// help, version and checks (CliCommandLine.cpp); in the browser the page's arguments through
// ArgumentReader (PageCommandLine.cpp). The build compiles one of the two. nullopt when the run
// goes on; otherwise its exit status (the help or the version printed, an option refused).
std::optional<int> ReadCommandLine(int argc, char** argv,
                                   const std::function<void(OptionReader&)>& declare);
