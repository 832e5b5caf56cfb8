#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace pitboard {

// A fresh folder for one test, removed with everything in it afterwards; a test
// that needs several gives each its own `label`.
class TestFolder {
 public:
  explicit TestFolder(const std::string& label = "files") {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    m_path = std::filesystem::path(testing::TempDir()) /
             (std::string("pitboard_") + std::to_string(getpid()) + "_" + test->test_suite_name() +
              "_" + test->name() + "_" + label);
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~TestFolder() { std::filesystem::remove_all(m_path); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  std::filesystem::path Path(const std::string& name) const { return m_path / name; }
  std::wstring WidePath(const std::string& name) const { return Path(name).wstring(); }

  // Writes `bytes` to the file `name` and returns its wide path.
  std::wstring Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return WidePath(name);
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The names of the folder's entries.
  std::set<std::string> Contents() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace pitboard
