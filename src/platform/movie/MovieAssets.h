#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/image/DecodedImage.h"
#include "platform/movie/MovieManifest.h"

namespace platform {

// A movie read and checked off the loop thread, ready to become a Movie: the manifest and
// the content of its files, by the class of the symbol that names them.
struct MovieAssets {
  MovieManifest manifest;
  std::map<std::string, DecodedImage> images;
  std::map<std::string, std::vector<std::uint8_t>> sounds;
  std::map<std::string, std::string> texts;
  std::map<std::string, std::string> fontFiles;  // written out for the font registry
};

}  // namespace platform
