#include "files/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/temp_dir.h"

namespace zardi {
namespace {

// A change of the content is seen whether or not it keeps the size or the modification time.
TEST(FileStamp, ChangesOfTheContentAreSeen) {
  testing::TempDir dir;
  const std::filesystem::path file = std::filesystem::u8path(dir.File("season.kom"));
  testing::WriteBytes(file.string(), "abcdef");
  const FileStamp seen = StampOf(file, "abcdef");
  ASSERT_TRUE(seen.exists);
  EXPECT_EQ(CurrentStamp(file, 100), seen);

  // The same size, the same time, another byte.
  const auto time = std::filesystem::last_write_time(file);
  testing::WriteBytes(file.string(), "abcdeX");
  std::filesystem::last_write_time(file, time);
  EXPECT_NE(CurrentStamp(file, 100), seen);

  // The same bytes written again later.
  testing::WriteBytes(file.string(), "abcdef");
  std::filesystem::last_write_time(file, time + std::chrono::seconds(2));
  EXPECT_NE(CurrentStamp(file, 100), seen);

  std::filesystem::last_write_time(file, time);
  EXPECT_EQ(CurrentStamp(file, 100), seen);

  std::filesystem::remove(file);
  EXPECT_FALSE(CurrentStamp(file, 100).exists);
  EXPECT_NE(CurrentStamp(file, 100), seen);
}

}  // namespace
}  // namespace zardi
