#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The outcome of an operation that can fail on outside data: a value, or the reason it failed.
template <class T>
class [[nodiscard]] Result {
public:
    static Result Ok(T value) { return Result(std::move(value), {}); }
    static Result Fail(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool IsOk() const { return _value.has_value(); }
    explicit operator bool() const { return IsOk(); }

    T& Value() {
        assert(_value && "Result::Value on a failed result");
        return *_value;
    }
    const T& Value() const {
        assert(_value && "Result::Value on a failed result");
        return *_value;
    }
    const std::string& Error() const { return _error; }

private:
    Result(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

// The outcome of an operation that gives nothing back: done, or the reason it failed.
template <>
class [[nodiscard]] Result<void> {
public:
    static Result Ok() { return Result(true, {}); }
    static Result Fail(std::string error) { return Result(false, std::move(error)); }

    bool IsOk() const { return _ok; }
    explicit operator bool() const { return IsOk(); }

    const std::string& Error() const { return _error; }

private:
    Result(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok = false;
    std::string _error;
};

}  // namespace platform
