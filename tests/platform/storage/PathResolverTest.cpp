/*
 * Checks how PathResolver turns a relative path into one under a root, following symlinks, or
 * refuses it with an empty result. The cases use real links in a temporary folder, because the
 * outcome depends on where a link leads and not just on its text.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/PathResolver.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using platform::PathResolver;

TEST(PathResolverTest, MapsAcceptedPathsUnderTheRoot) {
  support::TempDir tmp;
  // The temporary folder may itself be reached through a link, so the expected paths start from
  // its resolved form.
  const fs::path root = fs::canonical(tmp.path());
  fs::create_directories(root / "real");
  fs::create_directory_symlink(root / "real", root / "inner");

  // Only a whole ".." component climbs, so "..x" and "y.." are ordinary names, and a query stays
  // part of the file name.
  const struct {
    const char* path;
    fs::path expected;
  } cases[] = {
      {"a/b.txt", root / "a" / "b.txt"},
      {"./a//b.txt", root / "a" / "b.txt"},
      {"x.swf?rnd=123", root / "x.swf?rnd=123"},
      {"assets/login.swf?rnd=1?2", root / "assets" / "login.swf?rnd=1?2"},
      {"inner/x", root / "real" / "x"},
      {"..x/y..", root / "..x" / "y.."},
  };
  for (const auto& c : cases) {
    const auto resolved = PathResolver::resolve(root, c.path);
    ASSERT_TRUE(resolved) << c.path;
    EXPECT_EQ(*resolved, c.expected) << c.path;
  }
}

TEST(PathResolverTest, RefusesWhatLeadsNowhereOrOutside) {
  support::TempDir tmp;
  const fs::path root = tmp / "root";
  fs::create_directories(root);
  fs::create_directories(tmp / "outside");
  fs::create_directory_symlink(tmp / "outside", root / "escape");
  fs::create_symlink(tmp / "missing", root / "dangling");
  fs::create_symlink(root / "dangling", root / "chain");

  // ".", "a/./.." and "a/.." fold back to the root itself, which names no file. The chain reaches
  // its missing target through a second link.
  for (const char* path : {".", "a/./..", "escape/x", "dangling", "chain", "a/.."}) {
    EXPECT_FALSE(PathResolver::resolve(root, path)) << path;
  }
}

TEST(PathResolverTest, AcceptsARootThatDoesNotExistYet) {
  support::TempDir tmp;
  const auto resolved = PathResolver::resolve(tmp / "later" / "root", "a.txt");
  ASSERT_TRUE(resolved);
  // canonical needs an existing path, so it is applied to the part that exists and the rest is
  // appended.
  EXPECT_EQ(*resolved, fs::canonical(tmp.path()) / "later" / "root" / "a.txt");
  EXPECT_FALSE(fs::exists(tmp / "later"));
}
