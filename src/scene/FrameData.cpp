/*
 * Turns a strip's header text into the record by which FrameSprite places and times its cells.
 */
#include "scene/FrameData.h"

#include "scene/StripHeader.h"

namespace scene {

FrameData FrameData::parse(std::string_view xml) {
  FrameData data;
  const auto header = StripHeader::read(xml);
  if (!header) return data;
  // FrameSprite multiplies its horizontal scale by dir, so a 0 would flatten the body.
  data.dir = header->dir == 0 ? 1 : header->dir;
  data.totalFrams = header->Frame;
  data.x = header->X;
  data.y = header->Y;
  data.time = header->Time;
  data.nameX = header->NameX;
  // Lifts the name by 8 pixels: -100 becomes -108.
  data.nameY = header->NameY - 8;
  data.shadowX = header->shadowX / 100;
  data.shadowY = header->shadowY / 100;
  return data;
}

}  // namespace scene
