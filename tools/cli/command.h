#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pennantry::cli {

// The arguments after the command name, e.g. "--seed 4 --json".
class Args {
public:
    explicit Args(std::vector<std::string> args) : args_(std::move(args)) {}

    bool Flag(const std::string& name) const;  // "--json"
    std::optional<std::string> Value(const std::string& name) const;  // "--seed 4"
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // A whole number, or std::invalid_argument naming the option.
    long long Int(const std::string& name, long long fallback) const;
    const std::vector<std::string>& Raw() const { return args_; }

private:
    std::vector<std::string> args_;
};

struct Command {
    std::string name;
    std::string usage;  // one line: "teams [--json]"
    std::function<int(const Args&)> run;  // returns the exit code
};

// Each command file registers itself with a static Registrar.
std::vector<Command>& Commands();

struct Registrar {
    explicit Registrar(Command command) { Commands().push_back(std::move(command)); }
};

}  // namespace pennantry::cli
