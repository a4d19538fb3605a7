#include "platform/pictures/SvgBand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

struct BandCase {
    const char* what;
    std::string root;
    double top;
    double height;
    // The root as the band has it; none where no band can be cut.
    std::optional<std::string> bandRoot;
};

TEST(SvgBandTest, TheRootShowsTheBandAndTheRestOfTheDocumentStays) {
    const std::string rest = R"(<rect width="100" height="200" fill="#123"/></svg>)";
    const BandCase cases[] = {
        {"the view box scaled from the root's own size",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 100 200">)",
         0.25, 0.5,
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 50 100 100">)"},
        {"a view box that does not start at the origin, the view box before the height",
         R"(<svg viewBox="5,10 100 200" width="100px" height='200px'>)", 0.5, 0.25,
         R"(<svg viewBox="5 110 100 50" width="100px" height='50'>)"},
        {"the whole picture", R"(<svg width="8" height="8" viewBox="0 0 8 8">)", 0, 1,
         R"(<svg width="8" height="8" viewBox="0 0 8 8">)"},
        {"a stroke-height is not the height",
         R"(<svg stroke-height="3" width="8" height="8" viewBox="0 0 8 8">)", 0.5, 0.5,
         R"(<svg stroke-height="3" width="8" height="4" viewBox="0 4 8 4">)"},
        {"no view box", R"(<svg width="8" height="8">)", 0, 0.5, std::nullopt},
        {"no width", R"(<svg height="8" viewBox="0 0 8 8">)", 0, 0.5, std::nullopt},
        {"a height in another unit", R"(<svg width="8" height="8mm" viewBox="0 0 8 8">)", 0, 0.5,
         std::nullopt},
        {"a view box of three numbers", R"(<svg width="8" height="8" viewBox="0 0 8">)", 0, 0.5,
         std::nullopt},
        {"a band of no height", R"(<svg width="8" height="8" viewBox="0 0 8 8">)", 0, 0,
         std::nullopt},
        {"no root", R"(<html width="8" height="8" viewBox="0 0 8 8">)", 0, 0.5, std::nullopt},
    };
    for (const BandCase& c : cases) {
        const std::optional<std::string> band = SvgBand(c.root + rest, c.top, c.height);
        if (!c.bandRoot) {
            EXPECT_FALSE(band) << c.what << ": " << band.value_or("");
            continue;
        }
        EXPECT_EQ(band, *c.bandRoot + rest) << c.what;
    }
}

}  // namespace
}  // namespace platform
