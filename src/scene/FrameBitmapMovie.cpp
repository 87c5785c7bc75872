/*
 * Turns a strip movie into a list of cell bitmaps. The registered factories build the object from
 * its placed children; the constructor picks out header text and strip and hands them to cut,
 * which reads the cell size from the header and copies the cells out from left to right. FramePool
 * later takes the list and the rewritten header from the finished object.
 */
#include "scene/FrameBitmapMovie.h"

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/movie/PlacedInstance.h"
#include "platform/text/TextField.h"
#include "scene/StripHeader.h"

namespace scene {

void FrameBitmapMovie::registerClasses(platform::ApplicationDomain& domain) {
  // Paired with CLASS_NAMES by index, so both must keep the same order.
  const Variant variants[] = {Variant::Whole, Variant::WholeAlt, Variant::Real};
  for (int i = 0; i < 3; ++i) {
    domain.registerClass(CLASS_NAMES[i],
                         [variant = variants[i]](const platform::PlacedInstance& p) {
                           return std::make_shared<FrameBitmapMovie>(variant, p);
                         });
  }
}

FrameBitmapMovie::FrameBitmapMovie(Variant variant, const platform::PlacedInstance& placed) {
  std::shared_ptr<platform::TextField> header;
  std::shared_ptr<platform::Bitmap> strip;
  // With several candidates the last `_TFXML` text and the first bitmap count.
  for (const auto& child : placed.children) {
    if (auto text = std::dynamic_pointer_cast<platform::TextField>(child);
        text && text->name() == "_TFXML")
      header = text;
    else if (auto bitmap = std::dynamic_pointer_cast<platform::Bitmap>(child); bitmap && !strip)
      strip = bitmap;
  }
  // The list stays empty here, which FramePool treats as a failed try.
  if (!header || !strip || !strip->bitmapData()) return;
  m_list = cut(header->text(), *strip->bitmapData(), variant != Variant::Real, &m_xml);
  header->setText(m_xml);
  // The strip is not needed once cut.
  strip->setBitmapData(nullptr);
}

std::vector<platform::BitmapDataPtr> FrameBitmapMovie::cut(const std::string& text,
                                                           const platform::BitmapData& strip,
                                                           bool whole, std::string* rewritten) {
  std::vector<platform::BitmapDataPtr> cells;
  const auto header = StripHeader::read(text);
  if (!header) return cells;
  if (rewritten) *rewritten = header->xml;
  const StripHeader::Cells size = header->cellsIn(strip.width(), strip.height(), whole);
  const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
  cells.reserve(static_cast<std::size_t>(size.count));
  for (int i = 0; i < size.count; ++i) {
    auto cell = std::make_shared<platform::BitmapData>(w, h, true, 0);
    // A real width of 50.5 gives cells 50 pixels wide that start at 0, 50, 101 and 151; rounding
    // down per cell keeps the fractions from adding up.
    const double left = std::floor(i * size.width);
    cell->copyPixels(strip, {left, 0, double(w), double(h)}, {0, 0});
    // Mirrors each row in place: with a width of 4, columns 0 and 3 swap, then 1 and 2; an odd
    // middle column stays. The rewritten header carries no `dir`, so the cells are not flipped
    // again when drawn.
    if (header->dir != 1) {
      std::uint32_t* pixels = cell->data();
      for (int y = 0; y < h; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * w;
        for (int a = 0, b = w - 1; a < b; ++a, --b) std::swap(row[a], row[b]);
      }
      cell->markChanged();
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace scene
