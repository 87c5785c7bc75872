#include "ui/ImageClass.h"

#include <stdexcept>

#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"

namespace ui {

namespace {

std::map<std::string, ImageClassPtr>& classes() {
  static std::map<std::string, ImageClassPtr> all;
  return all;
}

platform::MoviePtr& kitMovie() {
  static platform::MoviePtr movie;
  return movie;
}

}  // namespace

ImageClassPtr ImageClass::forName(const std::string& name) {
  auto& all = classes();
  auto it = all.find(name);
  if (it == all.end()) it = all.emplace(name, std::make_shared<const ImageClass>(name)).first;
  return it->second;
}

void ImageClass::installKit(platform::MoviePtr kit) { kitMovie() = std::move(kit); }

const platform::MoviePtr& ImageClass::kit() { return kitMovie(); }

platform::BitmapPtr ImageClass::createInstance() const {
  const auto& movie = kitMovie();
  if (!movie) throw std::runtime_error("No kit movie for the image " + m_name);
  return std::make_shared<platform::Bitmap>(movie->getBitmapData(m_name));
}

}  // namespace ui
