#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pennantry::cli {

// A refusal of the command line itself: main prints it with the command's
// usage line and exits with status 2 (a command that fails otherwise exits 1).
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The largest seed any command takes (every command takes 0 and up).
inline constexpr long long kMaxSeed = std::numeric_limits<long long>::max();

// The arguments after the command name, e.g. "--seed 4 --json". Every
// refusal is a UsageError naming the option.
class Args {
public:
    explicit Args(std::vector<std::string> args) : args_(std::move(args)) {}

    bool Flag(const std::string& name) const;  // "--json"
    // "--seed 4": none when the option is absent; refused when it ends the line.
    std::optional<std::string> Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // The value of an option that must be given.
    std::string Required(const std::string& name) const;
    // A team code: none when absent, refused when empty.
    std::optional<std::string> Code(const std::string& name) const;
    // A whole number written as plain decimal digits ("7"; not "+7", " 7",
    // "07" or "-7"), from 0 to `max`; `fallback` when the option is absent.
    long long Number(const std::string& name, long long fallback, long long max) const;
    long long RequiredNumber(const std::string& name, long long max) const;
    // "--seed S", which every command that takes it requires.
    long long Seed() const { return RequiredNumber("--seed", kMaxSeed); }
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
