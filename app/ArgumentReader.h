#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "OptionReader.h"

// Reads the arguments the browser's page passes ("--name value", "--name=value", "--flag")
// against the options declared to it. An argument it cannot take is left out and said why, and
// the rest are read: a page has no terminal to show a usage on.
class ArgumentReader final : public OptionReader {
public:
    void Flag(const std::string& name, bool& into, const std::string& help) override;
    void Text(const std::string& name, std::string& into, const std::string& help) override;
    void CheckedText(const std::string& name, std::string& into, const std::string& help,
                     Check check) override;
    void Choice(const std::string& name, std::string& into, const std::string& help,
                const std::vector<std::string>& allowed) override;
    void Folder(const std::string& name, std::string& into, const std::string& help) override;
    void Number(const std::string& name, double& into, const std::string& help) override;
    void Custom(const std::string& name, const std::string& typeName, const std::string& help,
                Check take) override;

    // Takes each argument into the options; returns one line for each left out, saying why.
    std::vector<std::string> Read(const std::vector<std::string>& arguments) const;

    // The options, one a line, each with its help.
    std::string Usage() const;

private:
    struct Option {
        std::string help;
        // A flag takes no value; set is called with an empty one.
        bool takesValue = true;
        Check set;
    };

    void Add(const std::string& name, const std::string& help, bool takesValue, Check set);

    std::map<std::string, Option> _options;
};
