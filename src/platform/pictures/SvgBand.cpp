#include "platform/pictures/SvgBand.h"

#include <array>
#include <cstdio>

#include "platform/base/FloatChars.h"

namespace platform {

namespace {

// Where an attribute's value lies within the root's tag.
struct AttributeValue {
    size_t begin = 0;
    size_t end = 0;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value of ` name="..."` (or '...') in the tag; none when it is missing.
std::optional<AttributeValue> FindAttribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1]))
            continue;
        size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i]))
            ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
            return std::nullopt;
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        return AttributeValue{i + 1, close};
    }
    return std::nullopt;
}

// Plain numbers separated by spaces or commas, an optional "px" after each; exactly `count`.
template <size_t count>
std::optional<std::array<double, count>> Numbers(std::string_view text) {
    std::array<double, count> values{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (double& value : values) {
        while (at < end && (IsSpace(*at) || *at == ','))
            ++at;
        const auto read = FloatFromChars(at, end, value);
        if (read.ec != std::errc() || read.ptr == at)
            return std::nullopt;
        at = read.ptr;
        if (end - at >= 2 && at[0] == 'p' && at[1] == 'x')
            at += 2;
    }
    while (at < end && IsSpace(*at))
        ++at;
    if (at != end)
        return std::nullopt;
    return values;
}

std::string Text(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.17g", value);
    return text.data();
}

}  // namespace

std::optional<std::string> SvgBand(std::string_view svg, double top, double height) {
    const size_t open = svg.find("<svg");
    if (open == std::string_view::npos || height <= 0)
        return std::nullopt;
    const size_t close = svg.find('>', open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    const auto heightAt = FindAttribute(tag, "height");
    const auto viewBoxAt = FindAttribute(tag, "viewBox");
    if (!heightAt || !viewBoxAt || !FindAttribute(tag, "width"))
        return std::nullopt;
    const auto ownHeight = Numbers<1>(tag.substr(heightAt->begin, heightAt->end - heightAt->begin));
    const auto viewBox =
        Numbers<4>(tag.substr(viewBoxAt->begin, viewBoxAt->end - viewBoxAt->begin));
    if (!ownHeight || !viewBox || (*ownHeight)[0] <= 0 || (*viewBox)[3] <= 0)
        return std::nullopt;
    const double boxHeight = (*viewBox)[3];
    const std::string bandViewBox = Text((*viewBox)[0]) + " " +
                                    Text((*viewBox)[1] + top * boxHeight) + " " +
                                    Text((*viewBox)[2]) + " " + Text(height * boxHeight);
    const std::string bandHeight = Text(height * (*ownHeight)[0]);
    // The later attribute is replaced first, so the earlier one's place still holds.
    std::string band(svg);
    const bool heightFirst = heightAt->begin < viewBoxAt->begin;
    const AttributeValue later = heightFirst ? *viewBoxAt : *heightAt;
    const AttributeValue earlier = heightFirst ? *heightAt : *viewBoxAt;
    const std::string laterText = heightFirst ? bandViewBox : bandHeight;
    const std::string earlierText = heightFirst ? bandHeight : bandViewBox;
    band.replace(open + later.begin, later.end - later.begin, laterText);
    band.replace(open + earlier.begin, earlier.end - earlier.begin, earlierText);
    return band;
}

}  // namespace platform
