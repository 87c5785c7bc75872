#include "platform/movie/MovieManifest.h"

#include <algorithm>

namespace platform {

const SymbolSpec* MovieManifest::find(const std::string& className) const {
  for (const SymbolSpec& symbol : symbols)
    if (symbol.className == className) return &symbol;
  return nullptr;
}

std::vector<std::string> MovieManifest::files() const {
  std::vector<std::string> names;
  for (const SymbolSpec& symbol : symbols)
    if (!symbol.file.empty() && std::find(names.begin(), names.end(), symbol.file) == names.end())
      names.push_back(symbol.file);
  return names;
}

}  // namespace platform
