/*
 * Checks which JSON numbers a typed field accepts, at and just past the limits of 32-bit integers
 * and floats. Each case goes through the fixture's Bind, which parses the text, binds it into a
 * fresh field and hands back the first error and the resulting value. A refused value must give
 * the exact message and leave the field at zero.
 */
#include "platform/assets/FieldBinder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/engine/Engine.h"

namespace platform {
namespace {

// Picks the C++ type of the field that Bind declares, and with it the binder overload under test.
enum class FieldKind { Int32, Float, Vec2 };

class FieldBinderTest : public ::testing::Test {
protected:
    // Binds the JSON value into a field of that kind; the bound value (a Vec2's y) goes to
    // `bound`, and the first error, if any, is returned.
    std::string Bind(const std::string& value, FieldKind kind, double& bound) {
        // The value is pasted in as raw JSON text, so its spelling survives: 3.0 stays a fraction
        // type and "3" stays a string, and both must be refused as whole numbers.
        const auto fields = nlohmann::json::parse(R"({"value": )" + value + "}");
        FieldBinder binder(fields, root, engine.GetResources());
        switch (kind) {
            case FieldKind::Int32: {
                // Starts at zero, so a value that was refused is seen as zero by the caller.
                int32_t field = 0;
                binder.Bind("value", field);
                bound = field;
                break;
            }
            case FieldKind::Float: {
                float field = 0;
                binder.Bind("value", field);
                bound = field;
                break;
            }
            case FieldKind::Vec2: {
                Vec2 field;
                binder.Bind("value", field);
                // Only y is reported, which is why the failing list cases put their bad item
                // second.
                bound = field.y;
                break;
            }
        }
        // An empty string means that nothing was refused.
        return binder.Errors().empty() ? std::string() : binder.Errors().front();
    }

    Engine engine;
    GameObject& root = engine.CreateObject("root");
};

TEST_F(FieldBinderTest, NumbersOutOfTheFieldsRangeFailLikeWrongTypes) {
    constexpr const char* kWhole = "field 'value': a 32-bit whole number is expected";
    constexpr const char* kFloat = "field 'value': a number that fits a 32-bit float is expected";
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    struct Case {
        const char* json;
        FieldKind kind;
        double bound;       // when no error is expected
        const char* error;  // null when the value binds
    };
    // The integer cases sit on both sides of each limit. Cutting -9223372036854775808 to 32 bits
    // would give 0, the same as an untouched field, so the error text is what tells the two apart.
    // As a float, 18446744073709551615 rounds up to 18446744073709551616, which is accepted.
    const Case cases[] = {
        {"7", FieldKind::Int32, 7, nullptr},
        {"-2147483648", FieldKind::Int32, -2147483648.0, nullptr},
        {"2147483647", FieldKind::Int32, 2147483647, nullptr},
        {"2147483648", FieldKind::Int32, 0, kWhole},
        {"-2147483649", FieldKind::Int32, 0, kWhole},
        {"4294967295", FieldKind::Int32, 0, kWhole},
        {"9223372036854775807", FieldKind::Int32, 0, kWhole},
        {"-9223372036854775808", FieldKind::Int32, 0, kWhole},
        {"18446744073709551615", FieldKind::Int32, 0, kWhole},
        {"3.0", FieldKind::Int32, 0, kWhole},
        {R"("3")", FieldKind::Int32, 0, kWhole},

        {"0.5", FieldKind::Float, 0.5, nullptr},
        {"-7", FieldKind::Float, -7, nullptr},
        {"3.4028234663852886e38", FieldKind::Float, kFloatMax, nullptr},
        {"-3.4028234663852886e38", FieldKind::Float, -kFloatMax, nullptr},
        {"18446744073709551615", FieldKind::Float, 18446744073709551616.0, nullptr},
        {"-9223372036854775808", FieldKind::Float, -9223372036854775808.0, nullptr},
        {"1e-300", FieldKind::Float, 0, nullptr},  // too small to tell from zero, not too large
        {"3.5e38", FieldKind::Float, 0, kFloat},
        {"1e300", FieldKind::Float, 0, kFloat},
        {"-1e300", FieldKind::Float, 0, kFloat},
        {"true", FieldKind::Float, 0, "field 'value': a number is expected"},

        {"[1, 2]", FieldKind::Vec2, 2, nullptr},
        {"[0, 1e300]", FieldKind::Vec2, 0,
         "field 'value': item 1: a number that fits a 32-bit float is expected"},
        {R"([0, "x"])", FieldKind::Vec2, 0, "field 'value': a list of 2 numbers is expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        double bound = 0;
        const std::string error = Bind(c.json, c.kind, bound);
        if (c.error) {
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(bound, 0) << "a refused value leaves the field alone";
        } else {
            EXPECT_EQ(error, "");
            // Exact comparison works because each expected value is one a float can hold exactly.
            EXPECT_EQ(bound, c.bound);
        }
    }
}

}  // namespace
}  // namespace platform
