#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/HttpServer.h"

namespace devserver {

// A folder served read-only: files by relative path, resolved so that no path leaves it.
// Hidden names (a leading dot) and links are neither listed nor served, at any depth.
class ResourceFolder {
 public:
  explicit ResourceFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return m_root; }
  // 200 with the file, 403 for a path that would leave the folder, 404 when there is none or
  // the path is hidden or goes through a link.
  HttpResponse get(std::string_view relative) const;
  // Every regular file as a resource path ("a/b.vmv"), sorted. Names that a resource list
  // cannot carry (a comma) are left out.
  std::vector<std::string> list() const;

 private:
  std::filesystem::path m_root;
};

}  // namespace devserver
