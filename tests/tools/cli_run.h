#pragma once

// Runs the built pennantry-cli the way a user does and collects what it prints.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace pennantry::cli_test {

// pennantry-cli sits in the build's tools/ folder, beside the test's tests/ folder.
inline std::filesystem::path CliPath()
{
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    return self.parent_path().parent_path() / "tools" / "pennantry-cli";
}

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;  // the error text
};

// Runs the tool with `args` (shell words) and collects its output and error text apart.
inline CliRun RunCli(const std::string& args)
{
    CliRun run;
    std::string errFile = (std::filesystem::temp_directory_path() / "pennantry-cli-err-XXXXXX").string();
    const int errFd = ::mkstemp(errFile.data());
    if (errFd < 0) {
        return run;
    }
    ::close(errFd);
    const std::string command = CliPath().string() + " " + args + " 2>" + errFile;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 65536> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.out.append(buffer.data(), n);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return run;
}

// Tests of the tool refuse to run without it.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(CliPath())) << "build pennantry-cli first: " << CliPath();
    }
};

}  // namespace pennantry::cli_test
