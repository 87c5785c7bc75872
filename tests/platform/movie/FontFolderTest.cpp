/*
 * Checks that FontFolder writes font bytes into a directory of its own, open to its owner alone,
 * and removes that directory when it is destroyed. Each test creates a TempDir before the folder,
 * so the parent outlives it. One test plants symbolic links where a write could follow them and
 * checks that their target stays empty.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/movie/FontFolder.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::uint8_t> kFont{'f', 'o', 'n', 't'};

TEST(FontFolderTest, WritesIntoAFreshPrivateDirectoryThatGoesWithIt) {
  support::TempDir parent;
  // Declared outside the block so the path can still be checked after the folder's destructor has
  // run.
  fs::path folderPath;
  {
    FontFolder folder(parent.path());
    // The file lands directly in the folder despite the a/ in its name, and keeps its extension.
    const fs::path first = folder.write("a/face.ttf", kFont);
    const fs::path second = folder.write("face.otf", {'x'});
    folderPath = folder.path();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.parent_path(), folderPath);
    EXPECT_EQ(folderPath.parent_path(), parent.path());
    EXPECT_EQ(first.extension(), ".ttf");
    EXPECT_EQ(second.extension(), ".otf");
    EXPECT_NE(first, second);
    EXPECT_EQ(readText(first), "font");

    struct stat info {};
    // lstat does not follow links, so a link to a directory would fail the next check. The mask
    // 07777 also covers the setuid, setgid and sticky bits, which must all be clear.
    ASSERT_EQ(::lstat(folderPath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
  }
  EXPECT_FALSE(fs::exists(folderPath));
}

TEST(FontFolderTest, NeverWritesThroughALink) {
  support::TempDir parent;
  const fs::path victim = parent / "victim";
  fs::create_directories(victim);
  // Links planted in the parent under the names a predictable folder would take.
  for (const std::string& name :
       {std::string("vorn-fonts"), "vorn-fonts-" + std::to_string(::getpid())}) {
    fs::create_directory_symlink(victim, parent / name);
  }
  FontFolder folder(parent.path());
  const fs::path first = folder.write("face.ttf", kFont);
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(fs::is_symlink(first.parent_path()));
  EXPECT_TRUE(fs::is_empty(victim));

  // A link inside the folder under the next name is replaced, not written through.
  const fs::path planted = folder.path() / "1.ttf";
  // The link's target does not exist yet. Writing through the link would create it, and victim
  // would no longer be empty.
  fs::create_symlink(victim / "player-file", planted);
  EXPECT_EQ(folder.write("face.ttf", kFont), planted.string());
  EXPECT_FALSE(fs::is_symlink(planted));
  EXPECT_EQ(readText(planted), "font");
  EXPECT_TRUE(fs::is_empty(victim));
}

TEST(FontFolderTest, AMissingParentGivesNoPath) {
  support::TempDir parent;
  FontFolder folder(parent / "missing");
  // A missing parent is reported by an empty path, not by an exception.
  EXPECT_EQ(folder.write("face.ttf", kFont), "");
  EXPECT_TRUE(folder.path().empty());
}

}  // namespace
}  // namespace platform
