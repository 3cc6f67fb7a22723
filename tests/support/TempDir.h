#pragma once

#include <filesystem>

namespace rv::test {

// A fresh folder under the system's temporary folder. It is removed when the test passed and
// kept (its path printed) when the test failed, so that the files can be looked at.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

} // namespace rv::test
