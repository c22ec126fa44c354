/*
 * Ties a folder on disk to an object's lifetime: the constructor creates it under a name made from
 * the running test and a random number, and the destructor deletes it with its contents.
 */
#pragma once
// A fresh folder under the system temp folder for one test, removed after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace engine::testing {

class TempFolder {
 public:
  TempFolder() {
    // Null when no test is running, hence the fallback words below.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vajeh-") + (info ? info->test_suite_name() : "test") + "-" +
                       (info ? info->name() : "x") + "-" + std::to_string(std::random_device{}());
    // Parameterized tests have slashes in their names, which would nest folders and leave the
    // outer one behind on removal.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The error_code overload reports a failed removal without throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
