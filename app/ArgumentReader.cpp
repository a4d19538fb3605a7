#include "ArgumentReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

void ArgumentReader::Add(const std::string& name, const std::string& help, bool takesValue,
                         Check set) {
    _options[name] = Option{.help = help, .takesValue = takesValue, .set = std::move(set)};
}

void ArgumentReader::Flag(const std::string& name, bool& into, const std::string& help) {
    Add(name, help, false, [&into](const std::string& /*value*/) {
        into = true;
        return std::string();
    });
}

void ArgumentReader::Text(const std::string& name, std::string& into, const std::string& help) {
    Add(name, help, true, [&into](const std::string& value) {
        into = value;
        return std::string();
    });
}

void ArgumentReader::CheckedText(const std::string& name, std::string& into,
                                 const std::string& help, Check check) {
    Add(name, help, true, [&into, check = std::move(check)](const std::string& value) {
        std::string why = check(value);
        if (why.empty())
            into = value;
        return why;
    });
}

void ArgumentReader::Choice(const std::string& name, std::string& into, const std::string& help,
                            const std::vector<std::string>& allowed) {
    CheckedText(name, into, help, [allowed](const std::string& value) {
        if (std::find(allowed.begin(), allowed.end(), value) != allowed.end())
            return std::string();
        std::string why = "not one of";
        for (const std::string& one : allowed)
            why += " " + one;
        return why;
    });
}

void ArgumentReader::Folder(const std::string& name, std::string& into, const std::string& help) {
    CheckedText(name, into, help, [](const std::string& value) {
        std::error_code error;
        return std::filesystem::is_directory(value, error) ? std::string()
                                                           : "no such folder: " + value;
    });
}

void ArgumentReader::Number(const std::string& name, double& into, const std::string& help) {
    Add(name, help, true, [&into](const std::string& value) {
        char* end = nullptr;
        errno = 0;
        const double number = std::strtod(value.c_str(), &end);
        if (value.empty() || end != value.c_str() + value.size() || errno != 0)
            return "not a number: " + value;
        into = number;
        return std::string();
    });
}

void ArgumentReader::Custom(const std::string& name, const std::string& /*typeName*/,
                            const std::string& help, Check take) {
    Add(name, help, true, std::move(take));
}

std::vector<std::string> ArgumentReader::Read(const std::vector<std::string>& arguments) const {
    std::vector<std::string> leftOut;
    const auto leaveOut = [&leftOut](std::string what, std::string_view why) {
        what += ": ";
        what += why;
        leftOut.push_back(std::move(what));
    };
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto option = _options.find(name);
        if (option == _options.end()) {
            leaveOut(argument, "no such option");
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            if (!option->second.takesValue) {
                leaveOut(argument, name + " takes no value");
                continue;
            }
            value = argument.substr(equals + 1);
        } else if (option->second.takesValue) {
            if (at + 1 == arguments.size()) {
                leaveOut(argument, "a value is missing");
                continue;
            }
            value = arguments[++at];
        }
        if (const std::string why = option->second.set(value); !why.empty()) {
            std::string what = name;
            what += ' ';
            what += value;
            leaveOut(std::move(what), why);
        }
    }
    return leftOut;
}

std::string ArgumentReader::Usage() const {
    std::string usage;
    for (const auto& [name, option] : _options)
        usage += name + (option.takesValue ? " VALUE" : "") + "  " + option.help + "\n";
    return usage;
}
