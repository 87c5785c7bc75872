#pragma once

#include <memory>
#include <string>

#include "launcher/URI.h"
#include "ui/Image.h"

namespace familywar {

// A family's logo as the war windows show it: the logo number's picture of the family icon
// folder, at scale 0.7.
inline std::shared_ptr<ui::Image> familyLogo(int logo) {
  auto image = ui::Image::create(launcher::URI::familyIconUrl() + std::to_string(logo) + ".jpg");
  image->setScaleX(0.7);
  image->setScaleY(0.7);
  return image;
}

}  // namespace familywar
