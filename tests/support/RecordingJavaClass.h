/*
 * Stands in for the app's Java side. The three kinds of call all pass through one recording step,
 * and the two kinds with a result then look up their answer by method name. A test sets answers,
 * lets the app run and compares the recorded calls with ones made by the builders at the end.
 * Nothing is locked, so calls and checks must not overlap on different threads.
 */
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/device/JavaClass.h"

// A Java class for tests: records every static call in order, with its argument values (a null
// string stays distinguishable from an empty one), and answers the queries from maps the test
// fills. An unset query answers false or "".
class RecordingJavaClass final : public platform::JavaClass {
public:
    // The order is also the index into KINDS in the output operator, so the two have to change
    // together.
    enum class ResultKind { Void, Bool, String };

    struct Call {
        std::string method;
        std::vector<platform::JavaArg> args;
        ResultKind kind = ResultKind::Void;

        // The kind counts too: a call made for a bool does not equal the same call made for
        // nothing.
        bool operator==(const Call&) const = default;
    };

    void CallStatic(std::string_view method, std::span<const platform::JavaArg> args) override {
        Record(method, args, ResultKind::Void);
    }

    bool CallStaticBool(std::string_view method, std::span<const platform::JavaArg> args) override {
        // Recorded before the lookup, so a query without an answer still shows in the list.
        Record(method, args, ResultKind::Bool);
        const auto answer = _boolAnswers.find(std::string(method));
        // The arguments play no part in the answer.
        return answer != _boolAnswers.end() && answer->second;
    }

    std::string CallStaticString(std::string_view method,
                                 std::span<const platform::JavaArg> args) override {
        Record(method, args, ResultKind::String);
        const auto answer = _stringAnswers.find(std::string(method));
        return answer != _stringAnswers.end() ? answer->second : std::string();
    }

    // An answer holds until it is set again for the same method; ClearCalls leaves it in place.
    void SetBoolAnswer(std::string_view method, bool answer) {
        _boolAnswers[std::string(method)] = answer;
    }
    void SetStringAnswer(std::string_view method, std::string answer) {
        _stringAnswers[std::string(method)] = std::move(answer);
    }

    // A reference to the live list: later calls appear in it, and ClearCalls empties it.
    const std::vector<Call>& Calls() const { return _calls; }

    std::vector<std::string> MethodNames() const {
        std::vector<std::string> names;
        for (const Call& call : _calls) {
            names.push_back(call.method);
        }
        return names;
    }

    void ClearCalls() { _calls.clear(); }

private:
    void Record(std::string_view method, std::span<const platform::JavaArg> args, ResultKind kind) {
        // The name and the arguments are copied, since the view and the span only borrow them from
        // the caller.
        _calls.push_back({std::string(method), {args.begin(), args.end()}, kind});
    }

    std::vector<Call> _calls;
    std::map<std::string, bool> _boolAnswers;
    std::map<std::string, std::string> _stringAnswers;
};

// Readable failure messages: ShowVideoAds(null, 112) -> void.
inline std::ostream& operator<<(std::ostream& out, const RecordingJavaClass::Call& call) {
    out << call.method << '(';
    for (size_t i = 0; i < call.args.size(); ++i) {
        out << (i > 0 ? ", " : "");
        // The quotes keep the text "null" apart from a null string, which prints bare.
        if (const auto* text = std::get_if<std::optional<std::string>>(&call.args[i])) {
            if (*text) {
                out << '"' << **text << '"';
            } else {
                out << "null";
            }
        } else if (const auto* number = std::get_if<int32_t>(&call.args[i])) {
            out << *number;
        } else {
            // A bool is the one kind left here; std::get would throw for a further type added to
            // JavaArg.
            out << (std::get<bool>(call.args[i]) ? "true" : "false");
        }
    }
    constexpr const char* KINDS[] = {"void", "bool", "string"};
    return out << ") -> " << KINDS[static_cast<int>(call.kind)];
}

// Argument builders, so that a test's expected call reads like the call it expects.
namespace JavaArgs {
inline platform::JavaArg Str(std::string text) {
    return std::optional<std::string>(std::move(text));
}
// An empty optional is the null string; Str("") holds an empty text, and the two are not equal.
inline platform::JavaArg Null() {
    return std::optional<std::string>();
}
inline platform::JavaArg Int(int32_t value) {
    return value;
}
inline platform::JavaArg Bool(bool value) {
    return value;
}
}  // namespace JavaArgs
