/*
 * Checks the text helpers: JSON, server times, short numbers, encodings, positional formats and
 * addresses. Much of it concerns input that is malformed or at a limit, where a helper must give a
 * fixed result instead of failing.
 */
#include <gtest/gtest.h>

#include <locale>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/NumberExteneded.h"
#include "base/StringExtended.h"
#include "base/Url.h"

namespace tavik {
namespace {

TEST(Json, ReadsEveryScalarThroughItsText) {
    // The fallbacks passed below ("?", -1 and the opposite flag) differ from every expected
    // result, so a value that wrongly falls back is caught. Int gives 0, not its fallback, for
    // 1.50 and for a number too large for an int.
    const struct {
        const char *json, *text;
        int number;
        bool flag;
    } cases[] = {{"12", "12", 12, true},  {R"(" -7 ")", " -7 ", -7, true}, {"1.50", "1.50", 0, true},
                 {"0", "0", 0, true},     {"null", "null", 0, true},       {R"("FALSE")", "FALSE", 0, false},
                 {R"("")", "", 0, false}, {"[1]", "", 0, false},           {"99999999999", "99999999999", 0, true}};
    for (const auto& [json, text, number, flag] : cases) {
        const Json value = Json::Parse(json);
        EXPECT_EQ(std::tuple(value.Text("?"), value.Int(-1), value.Bool(!flag)), std::tuple(text, number, flag))
            << json;
    }
    // A key looked up in an array yields a missing value, which can be indexed further and ends in
    // the fallback.
    EXPECT_EQ(Json::Parse("[1]")["a"]["b"].Int(5), 5);
}

TEST(Json, WritesScalarsAsStringsInTheOrderGiven) {
    Json node = Json::Object({{"z", 1}, {"a", true}, {"text", "\"ჰ\"\n\x01\xFF"}});
    node.Edit("list").Add(0.5f).Add(Json::Object());
    // A control character is escaped, and the byte 0xFF, which is not valid UTF-8, becomes the
    // replacement character.
    EXPECT_EQ(node.ToString(), R"({"z":"1","a":"true","text":"\"ჰ\"\n\u0001�","list":["0.5",{}]})");
    EXPECT_EQ(Json::Parse(node.ToIndented()).ToString(), node.ToString());
}

TEST(Json, RefusesWhatIsBrokenBottomlessOrEndless) {
    EXPECT_TRUE(Json::Parse("<html>").IsMissing());
    // Both this and the 600,001 zeros below are well-formed; they are refused for their depth and
    // their length.
    EXPECT_TRUE(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')).IsMissing());
    std::string many = "[";
    for (int i = 0; i < 600'000; ++i) many += "0,";
    EXPECT_TRUE(Json::Parse(many + "0]").IsMissing());
}

TEST(Text, ServerTimes) {
    using ParseHelper::DecodeDateTime;
    const DateTime time = MakeDateTime(2023, 5, 1, 12, 30, 45);
    EXPECT_EQ(DecodeDateTime("2023-05-01T12:30:45"), time);
    EXPECT_EQ(DecodeDateTime("2023-05-01T12:30:45.900001") - time, std::chrono::microseconds(900'001));
    // Encoding drops the fraction and does not round: 45.9 seconds are written as 45.
    EXPECT_EQ(ParseHelper::EncodeDateTime(time + std::chrono::milliseconds(900)), "2023-05-01T12:30:45");
    for (const char* bad :
         {"2023-05-01T12:30:45Z", "2023-05-01 12:30:45", "2023-02-30T12:30:45", "2023-05-01T24:00:00", ""}) {
        // Whatever cannot be read, such as a time with a zone letter, 30 February or hour 24,
        // gives this one fixed time.
        EXPECT_EQ(DecodeDateTime(bad), MakeDateTime(2019, 1, 1, 1, 1, 1)) << bad;
    }
}

TEST(Text, ShortNumbers) {
    // Three digits are kept and trailing zeros dropped. 998,600 rounds up to 999K, but 999,999
    // also stays 999K instead of becoming 1000K; negative numbers are not shortened.
    const std::pair<int, const char*> cases[] = {{999, "999"},
                                                 {1000, "1K"},
                                                 {1005, "1K"},
                                                 {1006, "1.01K"},
                                                 {1500, "1.5K"},
                                                 {12345, "12.3K"},
                                                 {998'600, "999K"},
                                                 {999'999, "999K"},
                                                 {1'000'000, "1M"},
                                                 {999'999'999, "999M"},
                                                 {2'147'483'647, "2.15B"},
                                                 {-5000, "-5000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumberExteneded::ToShortString(number), text);

    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet. The global locale serves the whole process, so it
    // is put back below for the tests that follow.
    const std::locale before = std::locale::global({std::locale(), new DecimalComma});
    EXPECT_EQ(NumberExteneded::ToShortString(1500), "1,5K");
    std::locale::global(before);
}

TEST(Text, Encodings) {
    using namespace StringExtended;
    EXPECT_EQ(Base64Encode("Тавик"), "0KLQsNCy0LjQug==");
    EXPECT_EQ(Base64Decode("0KLQsNCy0LjQug=="), "Тавик");
    // In turn: a length that is no multiple of four, padding in the middle, a foreign character,
    // and padding alone.
    for (const char* bad : {"abc", "a=bc", "ab!d", "===="}) EXPECT_FALSE(Base64Decode(bad)) << bad;
    EXPECT_EQ(PercentEncode("a b&ж"), "a%20b%26%D0%B6");
    // A percent sign without two hex digits after it stays as it is.
    EXPECT_EQ(PercentDecode("a%20b%26%D0%B6%z%"), "a b&ж%z%");
    EXPECT_EQ(FirstCharToUpper(ToLower("ЁЖik")), "Ёжik");
}

TEST(Text, ABadFormatIsLeftAsItStands) {
    const std::string arguments[] = {"a", "{0}"};
    // Inserted text is not expanded again, so {1} leaves a literal {0}. Doubled braces become
    // single ones, and an index without an argument, a name or an unclosed brace stays.
    EXPECT_EQ(FormatPositional("{1}{0} {{0}} {2} {x} {", arguments), "{0}a {0} {2} {x} {");
}

TEST(Text, Addresses) {
    // The scheme may be in capitals, the host loses its brackets, an empty path becomes a slash
    // and the fragment is dropped.
    const Url url = Url::Parse("WSS://[::1]:8443?a=b#c").value();
    EXPECT_EQ(std::tuple(url.IsSecure(), url.Host(), url.Port(), url.Target()),
              std::tuple(true, "::1", "8443", "/?a=b"));
    EXPECT_EQ(Url::Parse("http://example.org/x").value().Port(), "80");
    // A line break in the target would end the request line early and add a header.
    EXPECT_FALSE(Url::Parse("http://example.org/\r\nHost: other"));
}

}  // namespace
}  // namespace tavik
