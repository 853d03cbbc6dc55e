#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "tools/cli/command.h"

namespace pennantry::cli {

std::vector<Command>& Commands()
{
    static std::vector<Command> commands;
    return commands;
}

bool Args::Flag(const std::string& name) const { return std::find(args_.begin(), args_.end(), name) != args_.end(); }

std::optional<std::string> Args::Value(const std::string& name) const
{
    for (size_t i = 0; i + 1 < args_.size(); ++i) {
        if (args_[i] == name) {
            return args_[i + 1];
        }
    }
    return std::nullopt;
}

std::string Args::ValueOr(const std::string& name, const std::string& fallback) const
{
    return Value(name).value_or(fallback);
}

long long Args::Int(const std::string& name, long long fallback) const
{
    const auto text = Value(name);
    if (!text) {
        return fallback;
    }
    size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(*text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text->size()) {
        throw std::invalid_argument(name + " needs a whole number, not '" + *text + "'");
    }
    return value;
}

}  // namespace pennantry::cli

namespace {

void PrintUsage()
{
    std::fprintf(stderr, "usage: pennantry-cli <command> [options]\n");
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
                return command.run(pennantry::cli::Args({argv + 2, argv + argc}));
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
