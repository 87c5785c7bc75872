/*
 * Answers requests for files under one root folder and lists what can be requested. The get method
 * resolves the path against the root, then has servable walk it name by name, and reads the file
 * only if both accept it. The list method applies the same rules on hidden names and links during
 * its own walk, so a change to one has to be made in the other.
 */
#include "devserver/ResourceFolder.h"

#include <algorithm>

#include "platform/storage/DiskFile.h"
#include "platform/storage/PathResolver.h"

namespace devserver {

namespace {

struct ContentType {
  std::string_view extension;
  const char* type;
};
constexpr ContentType kContentTypes[] = {
    {".xml", "application/xml; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".json", "application/json"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
};

const char* contentType(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  for (const auto& entry : kContentTypes) {
    // The match is exact and case-sensitive: ".PNG" falls through to the generic type.
    if (entry.extension == extension) return entry.type;
  }
  return "application/octet-stream";
}

// True when the path names a regular file below the root through no hidden name and no link.
bool servable(const std::filesystem::path& root, std::string_view relative) {
  // Checks each step of the path, since a hidden folder or a link can sit in the middle.
  // symlink_status describes the link itself, where status would follow it.
  std::filesystem::path current = root;
  std::filesystem::file_status status;
  for (const std::filesystem::path& part : std::filesystem::path(relative)) {
    const std::string name = part.string();
    if (name.empty() || name == ".") continue;
    // This refuses ".." as well.
    if (name.starts_with('.')) return false;
    current /= part;
    std::error_code error;
    status = std::filesystem::symlink_status(current, error);
    if (error || std::filesystem::is_symlink(status)) return false;
  }
  // If no name was checked, status still has its default value and the answer is false.
  return std::filesystem::is_regular_file(status);
}

}  // namespace

ResourceFolder::ResourceFolder(std::filesystem::path root) : m_root(std::move(root)) {}

HttpResponse ResourceFolder::get(std::string_view relative) const {
  const auto file = platform::PathResolver::resolve(m_root, relative);
  if (!file) return HttpResponse::error(403);
  std::vector<std::uint8_t> bytes;
  if (!servable(m_root, relative) || platform::DiskFile::read(*file, bytes) != 0) {
    return HttpResponse::error(404);
  }
  return HttpResponse{200, contentType(*file), std::string(bytes.begin(), bytes.end())};
}

std::vector<std::string> ResourceFolder::list() const {
  std::vector<std::string> paths;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(m_root, error), end;
  for (; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.') || it->is_symlink(error)) {
      // Without this the walk would still descend into a hidden folder whose own name was skipped.
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(error)) continue;
    const std::string path = it->path().lexically_relative(m_root).generic_string();
    if (path.find(',') == std::string::npos) paths.push_back(path);
  }
  // The directory iterator promises no order.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace devserver
