#pragma once

#include <string>
#include <string_view>

#include "devserver/HttpServer.h"
#include "devserver/ResourceFolder.h"

namespace devserver {

// The version list and the patch lists, made from the resource folder on every request.
// "version.xml" announces the configured version and names every file of the folder;
// "version_N.xml" exists for 1 <= N <= the version's third number and names no file, so a
// client that is behind fetches its patch lists and then every file once.
class VersionLists {
 public:
  // The folder the lists live in, below the server's root.
  static constexpr const char* FOLDER = "version_1";

  VersionLists(const ResourceFolder& folder, std::string version);

  // `name` is the file name inside the folder: "version.xml" or "version_N.xml".
  HttpResponse get(std::string_view name) const;

  static std::string document(std::string_view version, std::string_view resources);

 private:
  const ResourceFolder& m_folder;
  std::string m_version;
  int m_patch = 0;
};

}  // namespace devserver
