/*
 * Holds the quick scan of a language file against the full parse. A table of small JSON texts
 * fixes which ones the scan accepts, and the shipped language files must all be accepted. Each
 * text also goes through a common check that compares the two readers' results field by field, so
 * the scan may refuse too much but never report something different.
 */
#include "platform/text/LanguageScan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/Localization.h"

namespace platform {
namespace {

// The scan may decline any file, but a file it vouches for must be the language the full parse
// reads, with the same code, name, direction and terms.
void ExpectTheParseAgrees(const std::string& json) {
    const auto header = ScanLanguageHeader(json);
    // The two quick readers must accept and refuse the same texts, so a caller that got a header
    // can count on getting the terms too.
    EXPECT_EQ(ReadPlainTerms(json).has_value(), header.has_value()) << json;
    // Refusal is allowed even for a valid language, so there is nothing further to compare.
    if (!header)
        return;
    const auto parsed = Localization::ParseLanguage(json);
    ASSERT_TRUE(parsed) << json << ": " << parsed.Error();
    EXPECT_EQ(header->code, parsed.Value().code) << json;
    EXPECT_EQ(header->name, parsed.Value().name) << json;
    EXPECT_EQ(header->rightToLeft, parsed.Value().rightToLeft) << json;
    EXPECT_EQ(ReadPlainTerms(json).value(), parsed.Value().terms) << json;
}

TEST(LanguageScanTest, VouchesOnlyForWellFormedLanguagesOfThePlainForm) {
    // In the accepted case that has the term "a" twice, the comparison of terms makes both readers
    // settle on the same value. A repeated top-level field, such as the second "code", is refused
    // instead.
    const struct {
        std::string json;
        bool vouched;
    } cases[] = {
        {R"({"code": "en", "name": "English", "terms": {"a": "b"}})", true},
        {" \n{\"code\":\"ar\",\"name\":\"العربية\",\"rightToLeft\":true,\"terms\":{}}\r\n\t", true},
        {R"({"terms": {"q": "say \"hi\"\n\\ \/ \b \f \r \t"}, "name": "N", "code": "x"})", true},
        {R"({"code": "en", "name": "English", "rightToLeft": false, "terms": {"a": "b", "a": "c"}})",
         true},
        // Damaged or of the wrong shape: the full parse must say why.
        {R"({"code": "xx", "name": )", false},
        {R"({"name": "Nobody", "terms": {}})", false},
        {R"({"code": "en", "terms": {}})", false},
        {R"({"code": "en", "name": "English"})", false},
        {R"({"code": "", "name": "English", "terms": {}})", false},
        {R"({"code": "de", "name": "Deutsch", "terms": {"hello": 5}})", false},
        {R"({"code": "he", "name": "He", "rightToLeft": "yes", "terms": {}})", false},
        {R"({"code": "en", "name": "English", "terms": {"a": "b",}})", false},
        {R"({"code": "en", "name": "English", "terms": {"a": "b"}} x)", false},
        {R"({"code": "en", "name": "English", "terms": {"a": "b"}}{})", false},
        {R"({"code": "en", "name": "English", "rightToLeft": truex, "terms": {}})", false},
        {R"({"code": "en", "name": "English", "terms": {"a": "tab	inside"}})", false},
        {R"({"code": "en", "name": "English", "terms": {"a": "bad \x"}})", false},
        {"{\"code\": \"en\", \"name\": \"English\", \"terms\": {\"a\": \"\xC0\xAF\"}}", false},
        {"{\"code\": \"en\", \"name\": \"English\", \"terms\": {\"a\": \"\xED\xA0\x80\"}}", false},
        {"{\"code\": \"en\", \"name\": \"English\", \"terms\": {\"a\": \"cut \xE2\x82\"}}", false},
        {R"({"code": "en", "name": "English", "terms": {"a": "unterminated})", false},
        {"", false},
        {"[]", false},
        // Well-formed, but beyond the plain form: the full parse reads them.
        {R"({"code": "en", "name": "English", "terms": {"a": "\u00e9"}})", false},
        {R"({"code": "e\/n", "name": "English", "terms": {}})", false},
        {R"({"code": "en", "name": "English", "terms": {}, "extra": 1})", false},
        {R"({"code": "en", "code": "de", "name": "English", "terms": {}})", false},
        {"\xEF\xBB\xBF{\"code\": \"en\", \"name\": \"English\", \"terms\": {}}", false},
    };
    for (const auto& c : cases) {
        // The flag pins down the scan's own decision. Without it, a scan that refused everything
        // would pass the agreement check.
        EXPECT_EQ(ScanLanguageHeader(c.json).has_value(), c.vouched) << c.json;
        ExpectTheParseAgrees(c.json);
    }
}

TEST(LanguageScanTest, VouchesForEveryShippedLanguage) {
    int files = 0;
    // Each entry of the folder is read as a language, so any other file placed there would fail
    // the test.
    for (const auto& entry :
         std::filesystem::directory_iterator(GUNSIM_ASSETS_DIR "/Localization")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_TRUE(ScanLanguageHeader(bytes.str())) << entry.path();
        ExpectTheParseAgrees(bytes.str());
        ++files;
    }
    // Catches files that went missing, which the loop alone would not notice. The number has to
    // change whenever a language is added or removed.
    EXPECT_EQ(files, 9);
}

}  // namespace
}  // namespace platform
