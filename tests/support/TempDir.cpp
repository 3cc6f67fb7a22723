/*
 * Creates a uniquely named folder with mkdtemp and, when destroyed, deletes it unless the Google
 * Test test that is running has failed.
 */
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace rv::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "rv6200-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and returns null on failure.
    char* made = mkdtemp(pattern.data());
    if (!made)
        throw std::runtime_error("cannot create a temporary folder");
    m_path = made;
}

TempDir::~TempDir()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info && info->result() && info->result()->Failed()) {
        std::cerr << "kept temporary folder " << m_path << '\n';
        return;
    }
    // Removal errors are ignored, so the destructor cannot throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace rv::test
