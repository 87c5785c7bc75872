/*
 * Chooses the package and storage folders from environment variables, each with its own fallback.
 * Every lookup goes through one helper, so a variable set to an empty string counts as unset.
 */
#include "platform/storage/StorageRoots.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

const char* nonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// HOME wins over the user database entry; the temporary directory is used only when neither gives
// a folder.
std::filesystem::path homeDir() {
  if (const char* home = nonEmptyEnv("HOME")) return home;
  if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
    return pw->pw_dir;
  }
  return std::filesystem::temp_directory_path();
}

std::filesystem::path defaultStorageDir() {
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = nonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "vorn";
  }
  return homeDir() / ".local" / "share" / "vorn";
}

}  // namespace

StorageRoots StorageRoots::fromEnvironment() {
  StorageRoots roots;
  const char* package = nonEmptyEnv("VORN_PACKAGE_DIR");
  roots.package =
      package != nullptr ? std::filesystem::path(package) : std::filesystem::path(VORN_ASSET_DIR);
  const char* storage = nonEmptyEnv("VORN_STORAGE_DIR");
  // The path is taken as given: nothing here creates the folder or makes a relative one absolute.
  roots.storage = storage != nullptr ? std::filesystem::path(storage) : defaultStorageDir();
  return roots;
}

}  // namespace platform
