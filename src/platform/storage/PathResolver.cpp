#include "platform/storage/PathResolver.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isWithin(const fs::path& path, const fs::path& root) {
  auto [rootEnd, pathEnd] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

// The components of a lexically acceptable name, or nothing when it must be refused.
std::optional<std::vector<std::string_view>> components(std::string_view name) {
  if (name.empty() || name.front() == '/') return std::nullopt;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

}  // namespace

std::optional<fs::path> PathResolver::resolve(const fs::path& root, std::string_view relative) {
  const auto parts = components(relative);
  if (!parts) return std::nullopt;

  std::error_code ec;
  const fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
  if (ec) return std::nullopt;

  // Walk the existing prefix one component at a time so that every link is followed and
  // checked; once a component is missing, nothing below it can be a link.
  fs::path current = base;
  bool existing = true;
  for (const std::string_view part : *parts) {
    fs::path next = current / fs::path(std::string(part));
    if (existing) {
      const fs::file_status status = fs::symlink_status(next, ec);
      if (status.type() == fs::file_type::not_found || ec == std::errc::not_a_directory) {
        existing = false;
      } else if (ec) {
        return std::nullopt;
      } else if (status.type() == fs::file_type::symlink) {
        next = fs::canonical(next, ec);
        if (ec || !isWithin(next, base)) return std::nullopt;
      }
    }
    current = std::move(next);
  }
  return current;
}

}  // namespace platform
