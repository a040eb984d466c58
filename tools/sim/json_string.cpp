#include "tools/sim/json_string.h"

#include "records/utf8.h"

#include <array>

namespace mavo::sim {

void AppendJsonEscaped(std::string& out, std::string_view text) {
    static constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    const auto escapeCode = [&out](unsigned char code) {
        out += "\\u00";
        out += hex[code >> 4];
        out += hex[code & 0xF];
    };
    // Past the sanitising every byte from 0x80 up belongs to a well-formed character and
    // is copied as it is, except the C1 controls (U+0080 to U+009F, written C2 80 to C2 9F),
    // which a terminal may obey as it does the ASCII ones.
    const std::string sanitised = Utf8Sanitised(text);
    for (std::size_t index = 0; index < sanitised.size(); ++index) {
        const char c = sanitised[index];
        if (c == '\xC2' && index + 1 < sanitised.size() &&
            static_cast<unsigned char>(sanitised[index + 1]) <= 0x9F) {
            escapeCode(static_cast<unsigned char>(sanitised[++index]));
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
                escapeCode(static_cast<unsigned char>(c));
            } else {
                out += c;
            }
        }
    }
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    AppendJsonEscaped(out, text);
    out += '"';
}

} // namespace mavo::sim
