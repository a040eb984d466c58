#include "ui/command_line.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr const char* Usage =
    "Usage: mavo [--help | --version | --export-history FILE]\n"
    "A card game of eight contracts for one player against three computer players.\n"
    "\n"
    "  --export-history FILE  write the history as CSV to FILE (- for standard output)\n"
    "  -h, --help             show this help and end\n"
    "  --version              show the version and end\n"
    "\n"
    "Qt's standard options, such as -platform NAME or -style NAME, are taken as well.\n";

// Qt's options that QApplication reads and removes, with a single or a double dash.
constexpr std::string_view QtOptionsWithValue[] = {"platform",
                                                   "platformpluginpath",
                                                   "platformtheme",
                                                   "plugin",
                                                   "qwindowgeometry",
                                                   "qwindowicon",
                                                   "qwindowtitle",
                                                   "session",
                                                   "display",
                                                   "geometry",
                                                   "title",
                                                   "icon",
                                                   "name",
                                                   "style",
                                                   "stylesheet"};
constexpr std::string_view QtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb",
                                               "testability"};

// The option's name without its dashes; empty for what is no option.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

// How many arguments a Qt option takes from the command line at `index`: 1 or 2, or 0
// where it is none of Qt's.
int QtOptionLength(int argc, char* argv[], int index) {
    const std::string_view name = OptionName(argv[index]);
    if (name.empty())
        return 0;
    for (const std::string_view option : QtOptionsAlone)
        if (name == option)
            return 1;
    if (name.starts_with("qmljsdebugger="))
        return 1;
    for (const std::string_view option : QtOptionsWithValue) {
        // "-style fusion", or "-style=fusion" as QApplication also reads it.
        if (name.size() > option.size() && name.starts_with(option) && name[option.size()] == '=')
            return 1;
        if (name == option)
            return index + 1 < argc ? 2 : 0;
    }
    return 0;
}

// Writes the text to the stream; false when it could not be written whole.
bool Write(std::FILE* stream, const char* text) {
    return std::fputs(text, stream) >= 0 && std::fflush(stream) == 0;
}

int Answer(const char* text) {
    if (Write(stdout, text))
        return 0;
    std::fputs("mavo: the answer could not be written to standard output\n", stderr);
    return 1;
}

} // namespace

std::optional<int> RunCommandLine(int argc, char* argv[]) {
    enum class Asked { Nothing, Help, Version } asked = Asked::Nothing;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            if (asked == Asked::Nothing)
                asked = Asked::Help;
            continue;
        }
        if (argument == "--version") {
            if (asked == Asked::Nothing)
                asked = Asked::Version;
            continue;
        }
        if (const int length = QtOptionLength(argc, argv, index); length > 0) {
            index += length - 1;
            continue;
        }
        // Anything else is no argument of the game's: the usage, before any window.
        std::fprintf(stderr, "mavo: unknown argument: %s\n", argv[index]);
        std::fputs(Usage, stderr);
        return 2;
    }
    switch (asked) {
    case Asked::Help:
        return Answer(Usage);
    case Asked::Version:
        return Answer("mavo " MAVO_VERSION "\n");
    case Asked::Nothing:
        break;
    }
    return std::nullopt;
}
