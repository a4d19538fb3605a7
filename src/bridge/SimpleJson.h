#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// The JSON codec of the native bridge: a small lenient reader and a fixed-format writer. It is not
// a validating JSON library; what it accepts and what it writes are part of the wire format that
// the Android layer expects, so both stay exactly as they are.
class SimpleJson {
public:
    SimpleJson() = delete;

    class Value;
    class Dictionary;
    using List = std::vector<Value>;
    class Parser;
    class Serializer;

    // Containers nested deeper than this read as none, so hostile text cannot exhaust memory or
    // the stack.
    static constexpr size_t MAX_DEPTH = 512;

    // Reads one value and ignores whatever text follows it. Never fails: malformed text reads as
    // none, or as what could be read of it.
    static Value Deserialize(std::string_view json);
    // A null text reads as none.
    static Value Deserialize(const char* json);

    // Writes a Value tree, or any plain C++ value: text, bool, numbers, characters, optionals,
    // ranges (as lists), ranges of key-value pairs (as dictionaries, in their own order) and
    // types with a ToString() member (as their text). The tree must be finite.
    template <class T>
    static std::string Serialize(const T& value);
};

// An insertion-ordered dictionary from text to value: members stay in the order their keys were
// first set. Small dictionaries are searched in place; larger ones keep a hash index of positions.
class SimpleJson::Dictionary {
public:
    using Member = std::pair<std::string, Value>;
    using const_iterator = std::vector<Member>::const_iterator;

    Dictionary() = default;
    Dictionary(std::initializer_list<Member> members);

    // A key that is already present keeps its position and takes the new value.
    void Set(std::string key, Value value);
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);

    size_t Size() const;
    bool Empty() const;
    const_iterator begin() const;
    const_iterator end() const;

    friend bool operator==(const Dictionary& a, const Dictionary& b);

private:
    static constexpr size_t INDEX_FROM_SIZE = 8;

    std::optional<size_t> Position(std::string_view key) const;
    void Index(size_t position);
    void Reindex();

    std::vector<Member> _members;
    // Open-addressing table of member positions plus one; zero marks an empty slot.
    std::vector<uint32_t> _index;
};

namespace simple_json_detail {

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t> || std::same_as<T, wchar_t>;

template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !Character<T>;

template <class T>
concept Range = requires(const T& r) {
    std::begin(r);
    std::end(r);
};

template <class T>
concept PairRange = Range<T> && requires(const T& r) {
    std::begin(r)->first;
    std::begin(r)->second;
};

template <class T>
concept HasToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string_view>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class>
inline constexpr bool ALWAYS_FALSE = false;

}  // namespace simple_json_detail

// One JSON value: none, bool, integer, floating value, text, list or dictionary. Unsigned
// integers above the signed 64-bit range keep their own alternative so that they write exactly.
class SimpleJson::Value {
public:
    using Storage = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, List,
                                 Dictionary>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _storage(value) {}
    template <simple_json_detail::Integer T>
    Value(T value) {
        // Only an unsigned 64-bit value can lie beyond int64_t, and only such a one stays unsigned.
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t)) {
            if (value > static_cast<T>(INT64_MAX)) {
                _storage = static_cast<uint64_t>(value);
                return;
            }
        }
        _storage = static_cast<int64_t>(value);
    }
    Value(double value) : _storage(value) {}
    // Keeps the float's shortest decimal form rather than its binary expansion as a double.
    Value(float value);
    Value(std::string value) : _storage(std::move(value)) {}
    Value(std::string_view value) : _storage(std::string(value)) {}
    Value(const char* value);
    Value(char value) : _storage(std::string(1, value)) {}
    Value(char32_t value);
    Value(List value) : _storage(std::move(value)) {}
    Value(Dictionary value) : _storage(std::move(value)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(_storage); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_storage);
    }
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&_storage);
    }
    template <class T>
    T* Get() {
        return std::get_if<T>(&_storage);
    }
    // The member of a dictionary value, or null when this is no dictionary or has no such key.
    const Value* Find(std::string_view key) const;

    const Storage& Data() const { return _storage; }

    friend bool operator==(const Value& a, const Value& b) { return a._storage == b._storage; }

private:
    Storage _storage;
};

// Defined here, where the member type is complete.
inline size_t SimpleJson::Dictionary::Size() const {
    return _members.size();
}
inline bool SimpleJson::Dictionary::Empty() const {
    return _members.empty();
}
inline SimpleJson::Dictionary::const_iterator SimpleJson::Dictionary::begin() const {
    return _members.begin();
}
inline SimpleJson::Dictionary::const_iterator SimpleJson::Dictionary::end() const {
    return _members.end();
}

// Reads one value from a text. The structure is read byte by byte, which is exact for UTF-8 since
// every structural character is ASCII; where the format takes "one character" it takes one whole
// UTF-8 sequence, or one byte that starts none. Text read is always valid UTF-8.
class SimpleJson::Parser {
public:
    enum class TOKEN : uint8_t {
        NONE = 0,
        CURLY_OPEN = 1,
        CURLY_CLOSE = 2,
        SQUARED_OPEN = 3,
        SQUARED_CLOSE = 4,
        COLON = 5,
        COMMA = 6,
        STRING = 7,
        NUMBER = 8,
        TRUE = 9,
        FALSE = 10,
        NULL_ = 11,  // NULL itself is a macro of the C library.
    };

    static constexpr std::string_view WHITE_SPACE = " \t\n\r";
    static constexpr std::string_view WORD_BREAK = " \t\n\r{}[],:\"";

    explicit Parser(std::string_view json) : _json(json) {}

    Value ParseValue();

private:
    struct Frame;

    bool AtEnd() const { return _position >= _json.size(); }
    char Peek() const {
        assert(!AtEnd() && "SimpleJson::Parser peeked past the end of the text");
        return _json[_position];
    }
    void Take() { ++_position; }
    void TakeCharacter();

    TOKEN NextToken();
    std::string_view NextWord();
    Value ParseByToken(TOKEN token);
    Value ParseContainers(TOKEN token);
    void ParseString(std::string& out);
    void ParseUnicodeEscape(std::string& out);
    std::optional<uint32_t> ReadHexUnit();
    Value ParseNumber();

    std::string_view _json;
    size_t _position = 0;
};

// Writes values as compact JSON text into one growing buffer, with no white space anywhere.
class SimpleJson::Serializer {
public:
    template <class T>
    void SerializeValue(const T& value);
    void SerializeValue(const Value& value);
    // Writes UTF-8 text as a JSON string, escaping by UTF-16 code unit: every unit outside
    // printable ASCII becomes a \u escape, a character beyond the BMP two of them.
    void SerializeString(std::string_view text);

    Serializer() { _builder.reserve(INITIAL_CAPACITY); }

    std::string TakeText() { return std::move(_builder); }

private:
    // Enough for every analytics event in one allocation.
    static constexpr size_t INITIAL_CAPACITY = 128;

    void SerializeInteger(int64_t value);
    void SerializeUnsigned(uint64_t value);
    void SerializeDouble(double value);
    void SerializeFloat(float value);
    void SerializeCharacter(char32_t value);
    template <class K>
    void SerializeKey(const K& key);

    std::string _builder;
};

template <class T>
void SimpleJson::Serializer::SerializeValue(const T& value) {
    namespace d = simple_json_detail;
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t> || std::is_same_v<U, std::monostate> ||
                  std::is_same_v<U, std::nullopt_t>) {
        _builder += "null";
    } else if constexpr (d::IsOptional<U>::value) {
        if (value) {
            SerializeValue(*value);
        } else {
            _builder += "null";
        }
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        if (value == nullptr) {
            _builder += "null";
        } else {
            SerializeString(value);
        }
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        SerializeString(value);
    } else if constexpr (std::is_same_v<U, bool>) {
        _builder += value ? "true" : "false";
    } else if constexpr (d::PairRange<U>) {
        _builder += '{';
        bool first = true;
        for (const auto& member : value) {
            if (!first) {
                _builder += ',';
            }
            first = false;
            SerializeKey(member.first);
            _builder += ':';
            SerializeValue(member.second);
        }
        _builder += '}';
    } else if constexpr (d::Range<U>) {
        _builder += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) {
                _builder += ',';
            }
            first = false;
            SerializeValue(element);
        }
        _builder += ']';
    } else if constexpr (d::Character<U>) {
        SerializeCharacter(static_cast<char32_t>(value));
    } else if constexpr (std::is_same_v<U, float>) {
        SerializeFloat(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        SerializeDouble(static_cast<double>(value));
    } else if constexpr (d::Integer<U> && std::is_signed_v<U>) {
        SerializeInteger(value);
    } else if constexpr (d::Integer<U>) {
        SerializeUnsigned(value);
    } else if constexpr (d::HasToString<U>) {
        SerializeString(value.ToString());
    } else {
        static_assert(d::ALWAYS_FALSE<U>, "SimpleJson cannot write this type");
    }
}

template <class K>
void SimpleJson::Serializer::SerializeKey(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view> ||
                  simple_json_detail::Character<K> || simple_json_detail::HasToString<K>) {
        SerializeValue(key);
    } else if constexpr (std::is_arithmetic_v<K>) {
        // Numeric keys are written in their text form, as a JSON string.
        Serializer number;
        number.SerializeValue(key);
        SerializeString(number._builder);
    } else {
        static_assert(simple_json_detail::ALWAYS_FALSE<K>, "SimpleJson cannot write this key");
    }
}

template <class T>
std::string SimpleJson::Serialize(const T& value) {
    Serializer serializer;
    serializer.SerializeValue(value);
    return serializer.TakeText();
}
