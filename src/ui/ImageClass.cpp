/*
 * Keeps one ImageClass per name in the run context and makes bitmaps for them from the installed
 * kit movie. createInstance() looks the kit up on each call, so a newly installed kit also serves
 * classes named earlier.
 */
#include "ui/ImageClass.h"

#include <stdexcept>

#include "core/RunContext.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/Movie.h"

namespace ui {

namespace {

struct State {
  // Entries are added on first use and not removed, so a class lives at least as long as this
  // state.
  std::map<std::string, ImageClassPtr> classes;
  platform::MoviePtr kitMovie;
};

State& state() { return core::RunContext::current().get<State>(); }
std::map<std::string, ImageClassPtr>& classes() { return state().classes; }
platform::MoviePtr& kitMovie() { return state().kitMovie; }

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
