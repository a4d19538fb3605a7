// The desktop's command line; the browser build leaves this file out for PageCommandLine.cpp.
#include <CLI/CLI.hpp>
#include <utility>

#include "CommandLine.h"

namespace {

constexpr const char* kHelpFooter =
    R"(Controls: the mouse (or a finger) is the finger; Space (or Enter) holds the fire area; Escape or
Backspace is the phone's back button; F11 or Alt+Enter toggles full screen; Ctrl+Q quits.

Examples:
  gunsim                            open the window (rewarded videos and ads are brief cards)
  gunsim --bridge editor            the window with the stand-alone bridge (no videos)
  gunsim --headless --script FILE   run a script of commands on virtual time)";

// Each option as CLI11 takes it, with CLI11's own checks where it has one.
class CliReader final : public OptionReader {
public:
    explicit CliReader(CLI::App& cli) : _cli(cli) {}

    void Flag(const std::string& name, bool& into, const std::string& help) override {
        _cli.add_flag(name, into, help);
    }
    void Text(const std::string& name, std::string& into, const std::string& help) override {
        _cli.add_option(name, into, help);
    }
    void CheckedText(const std::string& name, std::string& into, const std::string& help,
                     Check check) override {
        _cli.add_option(name, into, help)->check(std::move(check));
    }
    void Choice(const std::string& name, std::string& into, const std::string& help,
                const std::vector<std::string>& allowed) override {
        _cli.add_option(name, into, help)->check(CLI::IsMember(allowed));
    }
    void Folder(const std::string& name, std::string& into, const std::string& help) override {
        _cli.add_option(name, into, help)->check(CLI::ExistingDirectory)->capture_default_str();
    }
    void Number(const std::string& name, double& into, const std::string& help) override {
        _cli.add_option(name, into, help);
    }
    void Custom(const std::string& name, const std::string& typeName, const std::string& help,
                Check take) override {
        _cli.add_option(
                name,
                [name, take = std::move(take)](const CLI::results_t& r) {
                    const std::string why = take(r[0]);
                    if (!why.empty())
                        throw CLI::ValidationError(name, why);
                    return true;
                },
                help)
            ->type_name(typeName);
    }

private:
    CLI::App& _cli;
};

}  // namespace

std::optional<int> ReadCommandLine(int argc, char** argv,
                                   const std::function<void(OptionReader&)>& declare) {
    CLI::App cli{"gunsim: a gun sound simulator", "gunsim"};
    cli.footer(kHelpFooter);
    cli.set_version_flag("--version", "gunsim " GUNSIM_VERSION);
    CliReader reader(cli);
    declare(reader);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}
