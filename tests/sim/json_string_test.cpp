// Strings in the trace: escaped as JSON wants, and always valid UTF-8.
#include "records/utf8.h"
#include "tools/sim/json_string.h"

#include <gtest/gtest.h>
#include <string>

namespace mavo::sim {
namespace {

TEST(JsonString, EscapesWhatJsonRequiresAndKeepsUtf8) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"You passed", R"("You passed")"},
        {"", R"("")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\t\n\r\b\f", R"("\t\n\r\b\f")"},
        {std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        {"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x82\xA1",
         "\"Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x82\xA1\""},
        // Ill-formed UTF-8 (a lone continuation, a cut sequence, an overlong form, a
        // surrogate) becomes U+FFFD, one for each stretch a reader would replace: a
        // sequence cut short is one stretch however many of its bytes are there.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {"\xE2\x82!", "\"\xEF\xBF\xBD!\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendJsonString(out, c.text);
        EXPECT_EQ(out, c.json);
        EXPECT_TRUE(IsValidUtf8(out)) << out;
    }
}

// DEL and the C1 controls (U+0080 to U+009F) move a terminal's cursor or start its
// commands as the C0 controls do, and are escaped the same way.
TEST(JsonString, EscapesEveryControlCharacter) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"a\x7f"
         "b",
         R"("a\u007fb")"},
        {"\xC2\x80\xC2\x9B[2J\xC2\x9F", R"("\u0080\u009b[2J\u009f")"},
        // The characters either side of the C1 block are printable and stay as they are.
        {"\xC2\xA0\xC2\xA9\xC3\x80", "\"\xC2\xA0\xC2\xA9\xC3\x80\""},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendJsonString(out, c.text);
        EXPECT_EQ(out, c.json);
    }
}

// Without the quotes, the same escaping for text that stands among other words.
TEST(JsonString, EscapedTextWithoutQuotes) {
    std::string out = "seat ";
    AppendJsonEscaped(out, "A\x1b[31m\n\"B\"\\\xC2\x9B\xFF");
    EXPECT_EQ(out, "seat A\\u001b[31m\\n\\\"B\\\"\\\\\\u009b\xEF\xBF\xBD");
    std::string plain;
    AppendJsonEscaped(plain, "Zo\xC3\xAB");
    EXPECT_EQ(plain, "Zo\xC3\xAB");
}

} // namespace
} // namespace mavo::sim
