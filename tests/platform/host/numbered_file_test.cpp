// The window's numbered files: the first free number, a name that appeared while the file was
// written passed over, and no number left.
#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/host/files/output_file.h"
#include "platform/host/run/numbered_file.h"
#include "tests/platform/host/run_util.h"

namespace {

// Runs in a directory of its own, made empty, and goes back after.
class NumberedFileTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(home_, sizeof home_), nullptr);
    char dir[] = "numbered_file_test.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    ASSERT_EQ(chdir(dir), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(home_), 0);
    std::filesystem::remove_all(dir_);
  }
  char home_[4096];
  std::string dir_;
};

int files_here() {
  int n = 0;
  DIR* d = opendir(".");
  while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
  closedir(d);
  return n;
}

TEST_F(NumberedFileTest, TakesTheFirstFreeNumberAndPassesOverOneThatAppeared) {
  write_text("orb-0001.png", "older");
  int n = numbered_first_free(NUMBERED_PICTURES);
  EXPECT_EQ(n, 2);
  OutputFile f;
  ASSERT_EQ(output_open_new(&f, "."), 0);
  ASSERT_EQ(output_write(&f, "new", 3), 0);
  write_text("orb-0002.png", "appeared meanwhile");
  char name[NUMBERED_NAME_BYTES];
  EXPECT_EQ(numbered_commit(&f, NUMBERED_PICTURES, &n, name), 0);
  EXPECT_EQ(n, 3);
  EXPECT_STREQ(name, "orb-0003.png");
  EXPECT_EQ(read_file("orb-0001.png"), "older");
  EXPECT_EQ(read_file("orb-0002.png"), "appeared meanwhile");
  EXPECT_EQ(read_file("orb-0003.png"), "new");
  EXPECT_EQ(files_here(), 3);
}

TEST_F(NumberedFileTest, NoNumberLeftIsNamedForAllOfThem) {
  char name[NUMBERED_NAME_BYTES];
  for (int i = 1; i <= 9999; i++) {
    std::snprintf(name, sizeof name, "orb-%04d.gif", i);
    std::FILE* f = std::fopen(name, "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  EXPECT_EQ(numbered_first_free(NUMBERED_ANIMATIONS), 10000);
  EXPECT_EQ(numbered_first_free(NUMBERED_PICTURES), 1);  // each kind counts its own
  OutputFile f;
  ASSERT_EQ(output_open_new(&f, "."), 0);
  int n = 9999;
  EXPECT_EQ(numbered_commit(&f, NUMBERED_ANIMATIONS, &n, name), EEXIST);
  EXPECT_STREQ(name, "orb-NNNN.gif");
  output_abort(&f);
  EXPECT_EQ(files_here(), 9999);  // nothing left behind
}

}  // namespace
