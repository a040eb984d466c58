#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace mavo::testing {

struct SimRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// How a run is started, beyond its arguments.
struct SimStart {
    // Put before the program on the shell's command line (a limit, say: "prlimit ...").
    std::string prefix;
    // Where standard output goes instead of a file of the scratch directory.
    std::string stdoutPath;
};

// Runs the mavo-sim binary with the arguments; its standard output and error go to
// files in the scratch directory and come back as text.
inline SimRun RunSim(const std::vector<std::string>& arguments,
                     const std::filesystem::path& scratch, const SimStart& start = {}) {
    // Single quotes keep every byte of an argument as it is; a quote inside one is
    // closed, escaped and reopened.
    auto quoted = [](const std::string& text) {
        std::string result = "'";
        for (char c : text)
            result += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return result + "'";
    };
    const std::filesystem::path outPath =
        start.stdoutPath.empty() ? scratch / "stdout.txt" : std::filesystem::path(start.stdoutPath);
    const auto errPath = scratch / "stderr.txt";
    std::string command = start.prefix + " " + quoted(MAVO_SIM_PATH);
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    command += " >" + quoted(outPath.string()) + " 2>" + quoted(errPath.string());
    const int status = std::system(command.c_str());
    SimRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = start.stdoutPath.empty() ? ReadFile(outPath) : std::string();
    run.err = ReadFile(errPath);
    return run;
}

} // namespace mavo::testing
