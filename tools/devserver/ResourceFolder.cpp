#include "devserver/ResourceFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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
    if (entry.extension == extension) return entry.type;
  }
  return "application/octet-stream";
}

}  // namespace

ResourceFolder::ResourceFolder(std::filesystem::path root) : m_root(std::move(root)) {}

HttpResponse ResourceFolder::get(std::string_view relative) const {
  const auto file = platform::PathResolver::resolve(m_root, relative);
  if (!file) return HttpResponse::error(403);
  std::error_code error;
  if (!std::filesystem::is_regular_file(*file, error)) return HttpResponse::error(404);
  std::ifstream in(*file, std::ios::binary);
  if (!in) return HttpResponse::error(404);
  HttpResponse response{200, contentType(*file), {}};
  response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return response;
}

std::vector<std::string> ResourceFolder::list() const {
  std::vector<std::string> paths;
  std::error_code error;
  std::filesystem::recursive_directory_iterator it(m_root, error), end;
  for (; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.')) {
      if (it->is_directory(error)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(error)) continue;
    const std::string path = it->path().lexically_relative(m_root).generic_string();
    if (path.find(',') == std::string::npos) paths.push_back(path);
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace devserver
