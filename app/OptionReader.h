#pragma once

#include <functional>
#include <string>
#include <vector>

// One way of reading the command line: the app's table of options declares each option once to a
// reader, the desktop's (CLI11, with its help and checks) or the browser's (the page's few
// arguments, without CLI11's code in the page).
class OptionReader {
public:
    // What is wrong with a value; empty when it is good.
    using Check = std::function<std::string(const std::string& value)>;

    virtual ~OptionReader() = default;

    virtual void Flag(const std::string& name, bool& into, const std::string& help) = 0;
    virtual void Text(const std::string& name, std::string& into, const std::string& help) = 0;
    // A text that `check` accepts.
    virtual void CheckedText(const std::string& name, std::string& into, const std::string& help,
                             Check check) = 0;
    // One of `allowed`.
    virtual void Choice(const std::string& name, std::string& into, const std::string& help,
                        const std::vector<std::string>& allowed) = 0;
    // A folder that exists; the help shows the one set before as the default.
    virtual void Folder(const std::string& name, std::string& into, const std::string& help) = 0;
    virtual void Number(const std::string& name, double& into, const std::string& help) = 0;
    // A value of its own syntax, named `typeName` in the help: `take` reads it into the options
    // and says what is wrong with it.
    virtual void Custom(const std::string& name, const std::string& typeName,
                        const std::string& help, Check take) = 0;
};
