// The server's parts that need no network: join codes, seat tokens, its command line.
#include "tools/server/join_code.h"
#include "tools/server/server_options.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mavo::server {
namespace {

TEST(JoinCode, TenSymbolsWithoutLookAlikesInTwoGroups) {
    // The class holds 30 symbols, with 0, 1, I, L, O and U left out, so ten of them give 30^10
    // codes, about 2^49.
    const QRegularExpression shape(QStringLiteral("^[2-9A-HJKMNP-TV-Z]{5}-[2-9A-HJKMNP-TV-Z]{5}$"));
    QSet<QString> codes;
    for (int i = 0; i < 2000; ++i) {
        const QString code = NewJoinCode();
        EXPECT_TRUE(shape.match(code).hasMatch()) << code.toStdString();
        // A set keeps one copy of equal codes, so a single repeat would leave it smaller than the
        // number of draws.
        codes.insert(code);
    }
    // 49 bits: two thousand codes never meet.
    EXPECT_EQ(codes.size(), 2000);
}

TEST(JoinCode, ComparedWithoutCaseSpacesOrDashes) {
    EXPECT_EQ(NormalizedCode(QStringLiteral(" k7qx2 - m9rtd ")), QStringLiteral("K7QX2M9RTD"));
    // Codes that differ in their last symbol alone must stay different: normalizing may drop
    // separators but no symbol.
    EXPECT_NE(NormalizedCode(QStringLiteral("K7QX2-M9RTE")),
              NormalizedCode(QStringLiteral("K7QX2-M9RTD")));
}

TEST(SeatToken, HundredAndTwentyEightBitsInHex) {
    const QString token = NewSeatToken();
    // Each hex digit carries 4 bits, so 32 of them make the 128; capitals are not accepted.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token).hasMatch());
    EXPECT_NE(token, NewSeatToken());
}

// Taking a vector lets each test write its arguments as a braced list. The views point at string
// literals, which outlive the call.
ParsedServerOptions Parse(std::vector<std::string_view> arguments) {
    return ParseServerOptions(arguments);
}

TEST(ServerOptions, RemoteSeatsStandInAsTheClassicPlayer) {
    const ParsedServerOptions parsed =
        Parse({"--port", "0", "--players", "remote,strong,remote,random", "--takeover", "0.25"});
    // A refused command line ends the test here and prints its error, before any option is
    // compared.
    ASSERT_EQ(parsed.error, "");
    const ServerOptions& options = parsed.options;
    // Seats 0 and 2 are the remote ones, yet seat 0 still names a player below: the flag and the
    // player are kept side by side.
    EXPECT_EQ(options.remote, (std::array<bool, SeatCount>{true, false, true, false}));
    EXPECT_TRUE(options.seats[0].Is("classic"));
    EXPECT_TRUE(options.seats[1].Is("strong"));
    EXPECT_TRUE(options.seats[3].Is("random"));
    // The option is given in seconds and held in milliseconds: 0.25 becomes 250.
    EXPECT_EQ(options.takeover.count(), 250);
    EXPECT_TRUE(options.seatsGiven);
}

TEST(ServerOptions, EverySeatRemoteUnlessTold) {
    const ParsedServerOptions parsed = Parse({"--port", "4711"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.remote, (std::array<bool, SeatCount>{true, true, true, true}));
    EXPECT_EQ(parsed.options.takeover, DefaultTakeover);
    EXPECT_EQ(parsed.options.joinTimeout, DefaultJoinTimeout);
}

TEST(ServerOptions, RefusesWhatCannotWork) {
    const struct {
        std::vector<std::string_view> arguments;
        // A part of the expected message is enough. Rows that test another option also give a
        // valid port, so that the missing port is not what gets reported.
        const char* error;
    } cases[] = {
        {{}, "--port is needed"},
        {{"--port", "65536"}, "--port needs a whole number from 0 to 65535"},
        {{"--port", "1", "--players", "remote,remote,nobody,remote"}, "is not random"},
        {{"--port", "1", "--players", "remote,remote"}, "four values"},
        {{"--port", "1", "--tls-cert", "c.pem"}, "--tls-cert and --tls-key go together"},
        {{"--port", "1", "--tables", "2", "--trace", "t"}, "for a server of one table"},
        {{"--port", "1", "--code", "abc"}, "--code needs 4 to 64 characters"},
        {{"--port", "1", "--port", "2"}, "--port is given twice"},
        {{"--port", "1", "--takeover", "-1"}, "--takeover needs a number of seconds"},
        {{"--port", "1", "--seed"}, "--seed needs a value"},
        {{"--port", "1", "--colour", "red"}, "unknown option --colour"},
    };
    for (const auto& c : cases) {
        const std::string error = Parse(c.arguments).error;
        // Arguments that were wrongly accepted fail here too, since an empty error contains none
        // of these texts.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace mavo::server
