#pragma once

#include <filesystem>

namespace platform {

// The two folders that relative storage paths live under.
struct StorageRoots {
  // Read-only: the files installed with the app.
  std::filesystem::path package;
  // Writable and kept between runs.
  std::filesystem::path storage;

  // VORN_PACKAGE_DIR and VORN_STORAGE_DIR when set; otherwise the build's asset folder and
  // $XDG_DATA_HOME/vorn (or ~/.local/share/vorn). The embedding program may override
  // either field afterwards.
  static StorageRoots fromEnvironment();
};

}  // namespace platform
