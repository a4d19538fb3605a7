/*
 * Turns JSON text into a Value tree and values back into text. Reading moves one shared position
 * forward: NextToken classifies what comes next, and ParseByToken hands it to the string, number
 * or container reader, where containers are built on an explicit stack. Unreadable parts become
 * none or zero and raise no error. Writing dispatches on the stored alternative and appends to one
 * buffer, escaping strings by UTF-16 unit. The two directions meet in the decimal point, which
 * tells a floating value from an integer on both sides.
 */
#include "bridge/SimpleJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

#include "platform/base/FloatChars.h"
#include "platform/base/Utf8.h"

namespace {

using TOKEN = SimpleJson::Parser::TOKEN;

constexpr std::array<bool, 256> CharacterSet(std::string_view characters) {
    std::array<bool, 256> set{};
    for (const char c : characters) {
        set[static_cast<unsigned char>(c)] = true;
    }
    return set;
}

constexpr auto IS_WHITE_SPACE = CharacterSet(SimpleJson::Parser::WHITE_SPACE);
constexpr auto IS_WORD_BREAK = CharacterSet(SimpleJson::Parser::WORD_BREAK);

// Bytes that a written JSON string carries unchanged: printable ASCII but the quote and backslash.
constexpr std::array<bool, 256> IS_PLAIN = [] {
    std::array<bool, 256> set{};
    for (int c = 32; c <= 126; ++c) {
        set[c] = c != '"' && c != '\\';
    }
    return set;
}();

// Bytes that end a run of plain characters inside a read string: the quote, the backslash and
// every byte of a non-ASCII character, which is checked before it is kept.
constexpr std::array<bool, 256> ENDS_STRING_RUN = [] {
    std::array<bool, 256> set = CharacterSet("\"\\");
    for (int c = 0x80; c <= 0xFF; ++c) {
        set[c] = true;
    }
    return set;
}();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Gives 0 to 15 for a hexadecimal digit in either case, so 'b' and 'B' are both 11; -1 marks any
// other byte, and callers test for a negative result.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool IsHighSurrogate(uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// One character of the text. Damaged text counts byte by byte: each byte that starts no valid
// sequence is one replacement character of its own.
platform::Utf8::Decoded DecodeCharacter(std::string_view text) {
    platform::Utf8::Decoded decoded = platform::Utf8::Decode(text);
    if (!decoded.valid) {
        // Whatever length the failed decode reported, only one byte is used up, so the bytes after
        // it get their own chance to start a character.
        decoded.length = 1;
    }
    return decoded;
}

// A number word split into its parts. The digits are kept as text so that integers and floating
// values are each converted exactly.
struct NumberParts {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
    int64_t exponent = 0;
};

// Reads a word in the invariant culture's most permissive number style: a sign before or after
// the digits or parentheses around them, the currency sign, a decimal point and an exponent.
std::optional<NumberParts> SplitNumber(std::string_view word) {
    constexpr std::string_view CURRENCY_SIGN = "\xC2\xA4";
    // Caps the exponent while its digits are read: the largest intermediate is ten times this plus
    // nine, so a long run of digits cannot overflow int64_t.
    constexpr int64_t EXPONENT_LIMIT = 1'000'000'000;
    NumberParts parts;
    bool sign = false;
    bool parentheses = false;
    bool closed = false;
    bool currency = false;
    size_t i = 0;
    const auto takeCurrency = [&] {
        if (currency || word.substr(i, CURRENCY_SIGN.size()) != CURRENCY_SIGN) {
            return false;
        }
        currency = true;
        i += CURRENCY_SIGN.size();
        return true;
    };
    const auto takeSign = [&] {
        // One sign at most, and none beside parentheses. The leading and the trailing loop share
        // the flag, so "5-" gives -5 while "-5-" is refused at its last character.
        if (sign || parentheses || i >= word.size() || (word[i] != '-' && word[i] != '+')) {
            return false;
        }
        sign = true;
        parts.negative = word[i] == '-';
        ++i;
        return true;
    };
    while (i < word.size()) {
        if (takeSign() || takeCurrency()) {
            continue;
        }
        if (!sign && !parentheses && word[i] == '(') {
            parentheses = true;
            parts.negative = true;
            ++i;
            continue;
        }
        break;
    }
    const size_t integerStart = i;
    while (i < word.size() && IsDigit(word[i])) {
        ++i;
    }
    parts.integer = word.substr(integerStart, i - integerStart);
    if (i < word.size() && word[i] == '.') {
        const size_t fractionStart = ++i;
        while (i < word.size() && IsDigit(word[i])) {
            ++i;
        }
        parts.fraction = word.substr(fractionStart, i - fractionStart);
    }
    if (parts.integer.empty() && parts.fraction.empty()) {
        return std::nullopt;
    }
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        size_t j = i + 1;
        bool exponentNegative = false;
        if (j < word.size() && (word[j] == '-' || word[j] == '+')) {
            exponentNegative = word[j] == '-';
            ++j;
        }
        // Without digits the letter is no exponent, and the trailing part below rejects it.
        if (j < word.size() && IsDigit(word[j])) {
            int64_t exponent = 0;
            while (j < word.size() && IsDigit(word[j])) {
                exponent = std::min(exponent * 10 + (word[j] - '0'), EXPONENT_LIMIT);
                ++j;
            }
            parts.exponent = exponentNegative ? -exponent : exponent;
            i = j;
        }
    }
    while (i < word.size()) {
        if (takeSign() || takeCurrency()) {
            continue;
        }
        if (parentheses && !closed && word[i] == ')') {
            closed = true;
            ++i;
            continue;
        }
        // Any other leftover rejects the whole word, so "12ab" does not read as 12.
        return std::nullopt;
    }
    if (parentheses && !closed) {
        return std::nullopt;
    }
    return parts;
}

// Computes the exact value in unsigned arithmetic and applies the sign last; nullopt means not
// whole or outside int64_t. The fraction is not looked at: ParseNumber calls this only for words
// without a point, where it is empty.
std::optional<int64_t> ToInteger(const NumberParts& parts) {
    std::string_view digits = parts.integer;
    // Leading zeros would distort the digit counts below. A word of zeros only ends up empty and
    // gives 0 whatever its exponent.
    while (!digits.empty() && digits.front() == '0') {
        digits.remove_prefix(1);
    }
    int64_t exponent = parts.exponent;
    if (exponent < 0) {
        // A negative exponent may only strip zeros: the value must stay whole.
        const uint64_t dropped = static_cast<uint64_t>(-exponent);
        // The first digit left is not zero, so dropping all of them leaves a fraction: "10e-2" is
        // 0.1 and fails.
        if (dropped >= digits.size()) {
            if (!digits.empty()) {
                return std::nullopt;
            }
        } else {
            // "1200e-2" drops "00" and leaves 12; "1250e-2" would drop "50" and fails.
            const std::string_view tail = digits.substr(digits.size() - dropped);
            if (tail.find_first_not_of('0') != std::string_view::npos) {
                return std::nullopt;
            }
            digits.remove_suffix(dropped);
        }
        exponent = 0;
    }
    if (digits.empty()) {
        return 0;
    }
    // UINT64_MAX has 20 digits, so a longer result cannot fit. Leaving here also keeps the scaling
    // loop short when the exponent is huge.
    if (static_cast<int64_t>(digits.size()) + exponent > 20) {
        return std::nullopt;
    }
    uint64_t magnitude = 0;
    for (const char c : digits) {
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, as unsigned overflow would wrap silently. After
        // 1844674407370955161 the digit 5 still fits and gives UINT64_MAX exactly; the digit 6
        // does not.
        if (magnitude > (UINT64_MAX - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    for (int64_t e = 0; e < exponent; ++e) {
        if (magnitude > UINT64_MAX / 10) {
            return std::nullopt;
        }
        magnitude *= 10;
    }
    constexpr uint64_t LARGEST_NEGATIVE = static_cast<uint64_t>(INT64_MAX) + 1;
    if (parts.negative) {
        if (magnitude > LARGEST_NEGATIVE) {
            return std::nullopt;
        }
        // INT64_MIN is returned by name because its magnitude does not fit int64_t and so cannot
        // be cast and then negated.
        return magnitude == LARGEST_NEGATIVE ? INT64_MIN : -static_cast<int64_t>(magnitude);
    }
    if (magnitude > static_cast<uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return static_cast<int64_t>(magnitude);
}

// Rebuilds the number in the plain form given to FloatFromChars, without currency sign,
// parentheses or trailing sign: "-.5" becomes "-0.5e0".
std::optional<double> ToDouble(const NumberParts& parts) {
    std::string text;
    text.reserve(parts.integer.size() + parts.fraction.size() + 24);
    if (parts.negative) {
        text += '-';
    }
    text += parts.integer.empty() ? std::string_view("0") : parts.integer;
    if (!parts.fraction.empty()) {
        text += '.';
        text += parts.fraction;
    }
    text += 'e';
    text += std::to_string(parts.exponent);
    double value = 0;
    const auto [end, error] =
        platform::FloatFromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SimpleJson::Value SimpleJson::Deserialize(std::string_view json) {
    Parser parser(json);
    return parser.ParseValue();
}

SimpleJson::Value SimpleJson::Deserialize(const char* json) {
    if (json == nullptr) {
        return Value();
    }
    return Deserialize(std::string_view(json));
}

// Dictionary

SimpleJson::Dictionary::Dictionary(std::initializer_list<Member> members) {
    for (const Member& member : members) {
        Set(member.first, member.second);
    }
}

void SimpleJson::Dictionary::Set(std::string key, Value value) {
    if (const auto position = Position(key)) {
        _members[*position].second = std::move(value);
        return;
    }
    _members.emplace_back(std::move(key), std::move(value));
    // The table stays at most half full, so probing always meets an empty slot. The eighth member
    // builds 16 slots, the ninth would need 18 and forces a rebuild with 32, and the tenth to
    // sixteenth are just added.
    if (!_index.empty() && _members.size() * 2 <= _index.size()) {
        Index(_members.size() - 1);
    } else if (_members.size() >= INDEX_FROM_SIZE) {
        Reindex();
    }
}

// Points into _members: adding a new key may move that vector's contents, so the result must not
// be kept across a Set.
const SimpleJson::Value* SimpleJson::Dictionary::Find(std::string_view key) const {
    const auto position = Position(key);
    return position ? &_members[*position].second : nullptr;
}

SimpleJson::Value* SimpleJson::Dictionary::Find(std::string_view key) {
    const auto position = Position(key);
    return position ? &_members[*position].second : nullptr;
}

std::optional<size_t> SimpleJson::Dictionary::Position(std::string_view key) const {
    if (_index.empty()) {
        for (size_t i = 0; i < _members.size(); ++i) {
            if (_members[i].first == key) {
                return i;
            }
        }
        return std::nullopt;
    }
    const size_t mask = _index.size() - 1;
    for (size_t slot = std::hash<std::string_view>{}(key)&mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = _index[slot];
        // The dictionary has no removal, so no gap can open inside a probe chain and the first
        // empty slot proves the key absent.
        if (entry == 0) {
            return std::nullopt;
        }
        if (_members[entry - 1].first == key) {
            return entry - 1;
        }
    }
}

// Enters one stored member without comparing keys, so the key must not be in the table yet and at
// least one slot must be free.
void SimpleJson::Dictionary::Index(size_t position) {
    const size_t mask = _index.size() - 1;
    size_t slot = std::hash<std::string_view>{}(_members[position].first) & mask;
    while (_index[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    _index[slot] = static_cast<uint32_t>(position + 1);
}

void SimpleJson::Dictionary::Reindex() {
    size_t size = 2 * INDEX_FROM_SIZE;
    while (size < _members.size() * 2) {
        size *= 2;
    }
    _index.assign(size, 0);
    for (size_t i = 0; i < _members.size(); ++i) {
        Index(i);
    }
}

bool operator==(const SimpleJson::Dictionary& a, const SimpleJson::Dictionary& b) {
    // Compares the members in order, so equal pairs added in another order make unequal
    // dictionaries. The index takes no part, being derived from them.
    return a._members == b._members;
}

// Value

SimpleJson::Value::Value(float value) {
    if (!std::isfinite(value)) {
        // Infinities and NaN have no decimal form to go through; the writer turns them into null.
        _storage = static_cast<double>(value);
        return;
    }
    // Goes through the shortest decimal text so that 0.1f is stored as the double 0.1 and writes
    // as 0.1, where a direct conversion would store 0.10000000149011612.
    std::array<char, 32> text{};
    const auto written = platform::FloatToChars(text.data(), text.data() + text.size(), value);
    double shortest = 0;
    platform::FloatFromChars(text.data(), written.ptr, shortest);
    _storage = shortest;
}

SimpleJson::Value::Value(const char* value) {
    if (value != nullptr) {
        _storage = std::string(value);
    }
}

SimpleJson::Value::Value(char32_t value) {
    std::string text;
    platform::Utf8::Append(text, value);
    _storage = std::move(text);
}

const SimpleJson::Value* SimpleJson::Value::Find(std::string_view key) const {
    const auto* dictionary = Get<Dictionary>();
    return dictionary ? dictionary->Find(key) : nullptr;
}

// Parser

struct SimpleJson::Parser::Frame {
    Value container;
    // The member that the nested container being read will be stored under.
    std::string name;
};

SimpleJson::Value SimpleJson::Parser::ParseValue() {
    return ParseByToken(NextToken());
}

void SimpleJson::Parser::TakeCharacter() {
    // A token that was taken may have used up the text before the character expected here.
    if (AtEnd()) {
        return;
    }
    _position += DecodeCharacter(_json.substr(_position)).length;
}

// Classifies the next token. Closing brackets, commas and words are used up here, while an opening
// bracket, a quote, a colon and the first character of a number stay in place, so the caller must
// take or parse them. Otherwise the same token would come back.
SimpleJson::Parser::TOKEN SimpleJson::Parser::NextToken() {
    while (!AtEnd() && IS_WHITE_SPACE[static_cast<unsigned char>(Peek())]) {
        Take();
    }
    if (AtEnd()) {
        return TOKEN::NONE;
    }
    switch (Peek()) {
        case '{':
            return TOKEN::CURLY_OPEN;
        case '}':
            Take();
            return TOKEN::CURLY_CLOSE;
        case '[':
            return TOKEN::SQUARED_OPEN;
        case ']':
            Take();
            return TOKEN::SQUARED_CLOSE;
        case ',':
            Take();
            return TOKEN::COMMA;
        case '"':
            return TOKEN::STRING;
        case ':':
            return TOKEN::COLON;
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return TOKEN::NUMBER;
        default:
            break;
    }
    // Every word-break byte is handled above, so this word holds at least one byte. It is used up
    // even when it matches none of the literals, which are case-sensitive: "True" gives NONE.
    const std::string_view word = NextWord();
    if (word == "false") {
        return TOKEN::FALSE;
    }
    if (word == "true") {
        return TOKEN::TRUE;
    }
    if (word == "null") {
        return TOKEN::NULL_;
    }
    return TOKEN::NONE;
}

std::string_view SimpleJson::Parser::NextWord() {
    const size_t start = _position;
    while (!AtEnd() && !IS_WORD_BREAK[static_cast<unsigned char>(Peek())]) {
        Take();
    }
    return _json.substr(start, _position - start);
}

SimpleJson::Value SimpleJson::Parser::ParseByToken(TOKEN token) {
    switch (token) {
        case TOKEN::STRING: {
            std::string text;
            ParseString(text);
            return Value(std::move(text));
        }
        case TOKEN::NUMBER:
            return ParseNumber();
        case TOKEN::CURLY_OPEN:
        case TOKEN::SQUARED_OPEN:
            return ParseContainers(token);
        case TOKEN::TRUE:
            return Value(true);
        case TOKEN::FALSE:
            return Value(false);
        // The null literal, unreadable words and misplaced punctuation all land here. {"a":,"b":1}
        // therefore stores none under a and goes on with b.
        default:
            return Value();
    }
}

// Reads nested objects and arrays with a stack of its own instead of recursion, so that the depth
// of the text never threatens the call stack. Levels past MAX_DEPTH are read by the same rules,
// which decides where they end, but build nothing; the outermost of them reads as none.
SimpleJson::Value SimpleJson::Parser::ParseContainers(TOKEN token) {
    std::vector<Frame> frames;
    // One flag per level past MAX_DEPTH, enough to know which closing bracket ends it. While it is
    // not empty, frames stays full and unchanged.
    std::vector<bool> skippedIsObject;
    std::string name;
    const auto isOpening = [](TOKEN t) {
        return t == TOKEN::CURLY_OPEN || t == TOKEN::SQUARED_OPEN;
    };
    const auto open = [&](TOKEN opening) {
        Take();
        const bool isObject = opening == TOKEN::CURLY_OPEN;
        if (frames.size() < MAX_DEPTH) {
            frames.push_back(Frame{isObject ? Value(Dictionary()) : Value(List()), {}});
        } else {
            skippedIsObject.push_back(isObject);
        }
    };

    open(token);
    while (true) {
        const bool skipping = !skippedIsObject.empty();
        // Fetched anew on each pass, because open may reallocate frames; hence each call of open
        // inside the loop is followed by continue.
        Frame* const frame = skipping ? nullptr : &frames.back();
        const bool isObject = skipping ? skippedIsObject.back() : frame->container.Is<Dictionary>();
        std::optional<Value> ended;
        const TOKEN next = NextToken();
        // Commas are skipped wherever a member or element could start, so "[1,,2]" and "[1 2]"
        // both read as two elements.
        if (next == TOKEN::COMMA) {
            continue;
        }
        // A level that breaks off reads as none, and what it had collected is dropped. At the end
        // of the text this repeats for each open level, so "[1, [2" reads as none altogether.
        if (next == TOKEN::NONE || (!isObject && next == TOKEN::COLON)) {
            ended.emplace();
        } else if (next == (isObject ? TOKEN::CURLY_CLOSE : TOKEN::SQUARED_CLOSE)) {
            ended.emplace(skipping ? Value() : std::move(frame->container));
        } else if (isObject) {
            // ParseString appends, and an earlier move leaves the name in an unspecified state, so
            // it is emptied first.
            name.clear();
            ParseString(name);
            if (NextToken() != TOKEN::COLON) {
                ended.emplace();
            } else {
                Take();
                const TOKEN valueToken = NextToken();
                if (isOpening(valueToken)) {
                    if (!skipping) {
                        // The name waits in the frame until the nested container ends; it is
                        // stored before open, which may invalidate the frame pointer.
                        frame->name = std::move(name);
                    }
                    open(valueToken);
                    continue;
                }
                Value value = ParseByToken(valueToken);
                if (!skipping) {
                    frame->container.Get<Dictionary>()->Set(std::move(name), std::move(value));
                }
                continue;
            }
        } else if (isOpening(next)) {
            open(next);
            continue;
        } else {
            Value value = ParseByToken(next);
            if (!skipping) {
                frame->container.Get<List>()->push_back(std::move(value));
            }
            continue;
        }

        // The level has ended: hand what it read to the level around it.
        if (skipping) {
            skippedIsObject.pop_back();
            if (!skippedIsObject.empty()) {
                continue;
            }
            ended.emplace();
        } else {
            frames.pop_back();
            if (frames.empty()) {
                return std::move(*ended);
            }
        }
        Frame& parent = frames.back();
        if (auto* const list = parent.container.Get<List>()) {
            list->push_back(std::move(*ended));
        } else {
            parent.container.Get<Dictionary>()->Set(std::move(parent.name), std::move(*ended));
        }
    }
}

// Appends the decoded text to out and leaves the position behind the closing quote. A string cut
// off by the end of the text keeps what was read, with no error.
void SimpleJson::Parser::ParseString(std::string& out) {
    // The opening quote, or whatever character stands in its place.
    TakeCharacter();
    // The next quote bounds the text unless it is escaped, so one allocation nearly always does.
    const size_t nextQuote = _json.find('"', _position);
    out.reserve(out.size() + (nextQuote == std::string_view::npos ? _json.size() : nextQuote) -
                _position);
    while (!AtEnd()) {
        const char* const runStart = _json.data() + _position;
        const char* const textEnd = _json.data() + _json.size();
        const char* runEnd = runStart;
        // Finds the longest run that can be copied in one go. Control characters do not end it, so
        // a raw line break inside a string is kept.
        while (runEnd != textEnd && !ENDS_STRING_RUN[static_cast<unsigned char>(*runEnd)]) {
            ++runEnd;
        }
        out.append(runStart, runEnd);
        _position += static_cast<size_t>(runEnd - runStart);
        if (AtEnd()) {
            return;
        }
        if (Peek() == '"') {
            Take();
            return;
        }
        if (static_cast<unsigned char>(Peek()) >= 0x80) {
            // Text is kept as valid UTF-8: a byte that starts no valid sequence is replaced, so
            // that two different damaged texts cannot write as one and the same.
            const platform::Utf8::Decoded decoded = DecodeCharacter(_json.substr(_position));
            if (!decoded.valid) {
                platform::Utf8::Append(out, platform::Utf8::kReplacement);
            } else {
                out.append(_json.data() + _position, decoded.length);
            }
            _position += decoded.length;
            continue;
        }
        Take();
        if (AtEnd()) {
            return;
        }
        const char escaped = Peek();
        switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                Take();
                break;
            case 'b':
                out += '\b';
                Take();
                break;
            case 'f':
                out += '\f';
                Take();
                break;
            case 'n':
                out += '\n';
                Take();
                break;
            case 'r':
                out += '\r';
                Take();
                break;
            case 't':
                out += '\t';
                Take();
                break;
            case 'u':
                Take();
                ParseUnicodeEscape(out);
                break;
            default:
                // An unknown escape is dropped with its backslash. Taking a whole character keeps
                // a multi-byte one from being split.
                TakeCharacter();
                break;
        }
    }
}

// The four characters after \u are taken in every case; unless they are four hexadecimal digits
// they add nothing. Text is kept as UTF-8, so an escaped surrogate pair becomes one character and
// a lone surrogate, which UTF-8 cannot hold, the replacement character.
void SimpleJson::Parser::ParseUnicodeEscape(std::string& out) {
    const auto unit = ReadHexUnit();
    if (!unit) {
        return;
    }
    // The second escape is only peeked at: six characters must remain for the backslash, the u and
    // four digits. If it is no low surrogate, the position stays before it and ParseString reads
    // it as an escape of its own.
    if (IsHighSurrogate(*unit) && _json.size() - _position >= 6 && _json[_position] == '\\' &&
        _json[_position + 1] == 'u') {
        uint32_t low = 0;
        bool hex = true;
        for (size_t i = 2; i < 6 && hex; ++i) {
            const int digit = HexDigit(_json[_position + i]);
            hex = digit >= 0;
            low = low * 16 + static_cast<uint32_t>(digit);
        }
        if (hex && IsLowSurrogate(low)) {
            _position += 6;
            // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
            platform::Utf8::Append(out, 0x10000 + ((*unit - 0xD800) << 10) + (low - 0xDC00));
            return;
        }
    }
    platform::Utf8::Append(out, *unit);
}

// Builds the unit from the highest digit down, so 00e9 gives 0xE9. A bad digit does not stop the
// loop: characters, not bytes, are counted up to four, and a closing quote among them is taken
// too.
std::optional<uint32_t> SimpleJson::Parser::ReadHexUnit() {
    uint32_t unit = 0;
    bool hex = true;
    int count = 0;
    for (; count < 4 && !AtEnd(); ++count) {
        const int digit = HexDigit(Peek());
        if (digit < 0) {
            hex = false;
        } else {
            unit = unit * 16 + static_cast<uint32_t>(digit);
        }
        TakeCharacter();
    }
    if (!hex || count < 4) {
        return std::nullopt;
    }
    return unit;
}

// The point alone decides the type: "1e3" is the integer 1000 and "1.0e3" the floating value 1000.
// A word that cannot be read, or without a point has no exact int64_t value, such as "1e-1", gives
// zero of that type.
SimpleJson::Value SimpleJson::Parser::ParseNumber() {
    const std::string_view word = NextWord();
    const auto parts = SplitNumber(word);
    if (word.find('.') == std::string_view::npos) {
        const auto integer = parts ? ToInteger(*parts) : std::nullopt;
        return Value(integer.value_or(0));
    }
    const auto floating = parts ? ToDouble(*parts) : std::nullopt;
    return Value(floating.value_or(0.0));
}

// Serializer

void SimpleJson::Serializer::SerializeValue(const Value& value) {
    // Each alternative comes back to SerializeValue under its own type. Lists and dictionaries
    // reach this overload again for their elements, so the recursion is as deep as the tree.
    std::visit([this](const auto& alternative) { SerializeValue(alternative); }, value.Data());
}

void SimpleJson::Serializer::SerializeString(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    const auto escapeUnit = [this](uint32_t unit) {
        const char escape[6] = {'\\',
                                'u',
                                HEX[(unit >> 12) & 0xF],
                                HEX[(unit >> 8) & 0xF],
                                HEX[(unit >> 4) & 0xF],
                                HEX[unit & 0xF]};
        _builder.append(escape, sizeof(escape));
    };
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    _builder += '"';
    size_t i = 0;
    while (i < size) {
        const size_t runStart = i;
        while (i < size && IS_PLAIN[bytes[i]]) {
            ++i;
        }
        _builder.append(text.data() + runStart, i - runStart);
        if (i == size) {
            break;
        }
        switch (bytes[i]) {
            case '"':
                _builder += "\\\"";
                break;
            case '\\':
                _builder += "\\\\";
                break;
            case '\b':
                _builder += "\\b";
                break;
            case '\f':
                _builder += "\\f";
                break;
            case '\n':
                _builder += "\\n";
                break;
            case '\r':
                _builder += "\\r";
                break;
            case '\t':
                _builder += "\\t";
                break;
            default: {
                const platform::Utf8::Decoded decoded = DecodeCharacter(text.substr(i));
                // Beyond the BMP the offset's upper ten and lower ten bits make two units: 0x1F600
                // has offset 0xF600, written as D83D and DE00.
                if (decoded.codePoint >= 0x10000) {
                    const uint32_t offset = decoded.codePoint - 0x10000;
                    escapeUnit(0xD800 + (offset >> 10));
                    escapeUnit(0xDC00 + (offset & 0x3FF));
                } else {
                    escapeUnit(decoded.codePoint);
                }
                i += decoded.length;
                continue;
            }
        }
        ++i;
    }
    _builder += '"';
}

void SimpleJson::Serializer::SerializeInteger(int64_t value) {
    // The longest value, INT64_MIN, takes 20 characters, so to_chars cannot run out of room and
    // its error is not looked at.
    std::array<char, 24> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    _builder.append(text.data(), written.ptr);
}

void SimpleJson::Serializer::SerializeUnsigned(uint64_t value) {
    std::array<char, 24> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    _builder.append(text.data(), written.ptr);
}

namespace {

// Writes the shortest text that reads back as the same value, always with a decimal point so that
// the reader takes it for a floating value again. JSON has no infinities or NaN: they write null.
template <class F>
void AppendFloating(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 40> text{};
    const auto written = platform::FloatToChars(text.data(), text.data() + text.size(), value);
    const std::string_view digits(text.data(), static_cast<size_t>(written.ptr - text.data()));
    if (digits.find('.') != std::string_view::npos) {
        out += digits;
        return;
    }
    // Text without a point is a whole number, perhaps with an exponent. The ".0" goes before the
    // e, so "1e+30" becomes "1.0e+30" and "5" becomes "5.0".
    const size_t exponent = digits.find('e');
    out += digits.substr(0, exponent);
    out += ".0";
    if (exponent != std::string_view::npos) {
        out += digits.substr(exponent);
    }
}

}  // namespace

void SimpleJson::Serializer::SerializeDouble(double value) {
    AppendFloating(_builder, value);
}

void SimpleJson::Serializer::SerializeFloat(float value) {
    // Formatting at float precision keeps 0.1f at "0.1"; widened to double first, it would write
    // 0.10000000149011612.
    AppendFloating(_builder, value);
}

void SimpleJson::Serializer::SerializeCharacter(char32_t value) {
    std::string text;
    platform::Utf8::Append(text, value);
    SerializeString(text);
}
