/*
 * Checks how StorageRoots picks its folders from environment variables. Each case sets the
 * variables through scoped EnvVar objects, which restore the old values in reverse order, so cases
 * do not affect one another.
 */
#include <optional>
#include <stdlib.h>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/StorageRoots.h"

using platform::StorageRoots;

namespace {

// Sets or unsets a variable for one scope and puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : m_name(name) {
    // Copied into a string, since a later setenv or unsetenv may invalidate the pointer from
    // getenv.
    if (const char* old = getenv(name)) m_old = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (m_old) {
      setenv(m_name, m_old->c_str(), 1);
    } else {
      unsetenv(m_name);
    }
  }

 private:
  // The pointer alone is kept, so the name must outlive the object, as a literal does.
  const char* m_name;
  // Empty when the variable was unset, which differs from set to an empty text.
  std::optional<std::string> m_old;
};

TEST(StorageRootsTest, EnvironmentThenXdgThenHome) {
  // An empty storage variable counts as unset, and a relative XDG path is skipped, so "relative"
  // falls through to the folder under HOME.
  const struct {
    const char* storageDir;
    const char* xdg;
    const char* expected;
  } cases[] = {
      {"/srv/save", "/xdg", "/srv/save"},
      {nullptr, "/xdg", "/xdg/vorn"},
      {"", "/xdg", "/xdg/vorn"},
      {nullptr, "relative", "/home/p/.local/share/vorn"},
      {nullptr, nullptr, "/home/p/.local/share/vorn"},
  };
  EnvVar home("HOME", "/home/p");
  for (const auto& c : cases) {
    EnvVar storage("VORN_STORAGE_DIR", c.storageDir);
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(StorageRoots::fromEnvironment().storage, c.expected);
  }
}

TEST(StorageRootsTest, PackageDirFromEnvironmentOrTheBuild) {
  {
    EnvVar package("VORN_PACKAGE_DIR", "/opt/vorn/assets");
    EXPECT_EQ(StorageRoots::fromEnvironment().package, "/opt/vorn/assets");
  }
  EnvVar package("VORN_PACKAGE_DIR", nullptr);
  EXPECT_FALSE(StorageRoots::fromEnvironment().package.empty());
}

}  // namespace
