/*
 * Gives a test a scratch folder on disk that lives exactly as long as the object. The constructor
 * makes the folder, Put and Get work on paths relative to it, and the destructor deletes the tree,
 * reporting no errors.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine_test {

// A fresh folder under the system's temporary folder, removed with everything
// in it (permissions restored first) when the test ends.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pennantry-test-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name only
        // after this call.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        // Each entry gets its permissions back before the increment, because the increment is what
        // opens a subfolder and would fail on one a test had locked.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same folder a second time, under the other object's feet.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file directly, bypassing the code under test.
    void Put(const std::filesystem::path& relative, const std::string& content) const
    {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << content;
    }
    std::string Get(const std::filesystem::path& relative) const
    {
        // A file that cannot be opened yields an empty string, not an error.
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine_test
