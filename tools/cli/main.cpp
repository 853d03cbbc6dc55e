/*
 * Entry point of a command-line tool: it looks up the first argument in a shared command list and
 * runs the match with the remaining arguments. The command's return value becomes the exit code.
 * Bad usage exits with 2, other standard exceptions with 1.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "tools/cli/command.h"

namespace pennantry::cli {

// The vector is built on the first call, so even code running during static initialisation gets a
// constructed list.
std::vector<Command>& Commands()
{
    static std::vector<Command> commands;
    return commands;
}

}  // namespace pennantry::cli

namespace {

void PrintUsage()
{
    std::fprintf(stderr, "usage: pennantry-cli <command> [options]\n");
    // Sorts a copy, leaving the shared list in its own order.
    auto commands = pennantry::cli::Commands();
    std::sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& command : commands) {
        std::fprintf(stderr, "  pennantry-cli %s\n", command.usage.c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The tool's output is its result; the debug log stays quiet unless asked for.
    engine::SetLogQuiet(std::getenv("PENNANTRY_LOG") == nullptr);
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    const std::string name = argv[1];
    for (const auto& command : pennantry::cli::Commands()) {
        if (command.name == name) {
            try {
                // Skips the program and command names; with argc 2 the range is empty.
                return command.run(pennantry::cli::Args({argv + 2, argv + argc}));
            } catch (const pennantry::cli::UsageError& e) {
                std::fprintf(stderr, "pennantry-cli %s: %s\nusage: pennantry-cli %s\n", name.c_str(), e.what(),
                             command.usage.c_str());
                return 2;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "pennantry-cli %s: %s\n", name.c_str(), e.what());
                return 1;
            }
        }
    }
    std::fprintf(stderr, "pennantry-cli: unknown command '%s'\n", name.c_str());
    PrintUsage();
    return 2;
}
