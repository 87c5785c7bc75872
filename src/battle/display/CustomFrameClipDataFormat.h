#pragma once

#include <memory>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace battle {

// Frame bitmaps in playing order. Lists are shared (by the frame cache, by the units of one
// kind and by a replay), so nobody that plays them disposes or changes them.
using FrameList = std::vector<platform::BitmapDataPtr>;
using FrameListPtr = std::shared_ptr<const FrameList>;

// Where one action's strip lies in a sheet and how its frames are placed.
struct CustomFrameClipDataFormat {
  // Equal cells of a strip divided by count; 0 divides it by the cell size.
  int frameCount = 0;
  double smallWidth = 0;
  double smallHeight = 0;
  double bigWidth = 0;
  double bigHeight = 0;
  // The strip's top-left corner in the sheet.
  platform::Point offset;
  bool isFilpH = false;
  bool isFilpV = false;
  // Where a frame's top-left corner lies relative to the clip's origin.
  platform::Point regPoint;
  // Ready frames; when set, no sheet is cut. Not owned: clear() only drops the reference.
  FrameListPtr frames;

  void clear();
};

}  // namespace battle
