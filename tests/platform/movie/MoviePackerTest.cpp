// Runs the built tools/movie-pack on source folders.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/movie/ManifestParser.h"
#include "platform/movie/MovieArchive.h"
#include "support/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Checks the packer from outside, as a separate process judged by its exit code, its stderr text
// and the archive it writes. Each test fills the src folder of a temporary directory through
// write, then calls pack, which runs the tool through the shell and gives back code and message.
// The good case reads the result with MovieArchive; the bad ones expect that no output file
// appears.
class MoviePackerTest : public ::testing::Test {
 protected:
  void write(const std::string& name, const std::string& text) {
    fs::create_directories((dir / "src" / name).parent_path());
    std::ofstream(dir / "src" / name, std::ios::binary) << text;
  }
  // Exit code and what the tool printed.
  std::pair<int, std::string> pack() {
    // std::system hands back just a status, so stderr goes to a file that is read afterwards.
    const std::string command = std::string(VORN_MOVIE_PACK) + " " + (dir / "src").string() + " " +
                                (dir / "out.vmv").string() + " 2>" + (dir / "err.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream err(dir / "err.txt");
    // The status from std::system is a wait status, in which exit code 1 is stored as 256;
    // WEXITSTATUS extracts the code.
    return {WEXITSTATUS(status), std::string(std::istreambuf_iterator<char>(err), {})};
  }

  support::TempDir dir;
};

TEST_F(MoviePackerTest, PacksTheManifestAndOnlyTheFilesItNames) {
  write("manifest.xml", "<movie><text class='Lang' file='texts/lang.xml'/></movie>");
  write("texts/lang.xml", "<Lang/>");
  write("notes.txt", "not packed");
  EXPECT_EQ(pack().first, 0);
  std::ifstream in(dir / "out.vmv", std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  std::string error;
  const auto archive = MovieArchive::read(bytes.data(), bytes.size(), error);
  ASSERT_TRUE(archive) << error;
  // The manifest is an entry itself, so one named file makes two.
  EXPECT_EQ(archive->size(), 2u);
  EXPECT_TRUE(archive->contains("manifest.xml"));
  ASSERT_TRUE(archive->file("texts/lang.xml"));
  EXPECT_EQ(archive->file("texts/lang.xml")->size(), 7u);
}

TEST_F(MoviePackerTest, RefusesABadSourceWithAClearMessageAndNoOutput) {
  const struct {
    const char* manifest;  // null: no manifest at all
    const char* message;
  } cases[] = {
      {nullptr, "cannot read"},
      {"<movie><sprite class='A'><widget/></sprite></movie>", "unknown child element <widget>"},
      {"<movie><bitmap class='I' file='missing.png'/></movie>",
       "file \"missing.png\" named by the manifest is missing"},
  };
  for (const auto& c : cases) {
    // The cases share one directory, so each starts from an empty src and cannot pick up an
    // earlier manifest.
    fs::remove_all(dir / "src");
    fs::create_directories(dir / "src");
    if (c.manifest) write("manifest.xml", c.manifest);
    const auto [code, message] = pack();
    EXPECT_EQ(code, 1);
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(dir / "out.vmv"));
  }
}

}  // namespace
}  // namespace platform
