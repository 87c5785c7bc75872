#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace platform {

struct DrawnArea;

// Finds the stage pixels that changed since the frame before. Each object keeps where it
// last drew (DrawnArea, in stage pixels, with its revisions then); a walk from the stage goes
// down only through objects whose subtree changed, and an object that changed itself gives
// where it drew before and where it draws now, its subtree measured and recorded afresh.
// Objects taken off the stage or restacked leave their areas with the stage (Stage::uncover).
class DamageTracker {
 public:
  // The areas to draw again since the last call, in whole stage pixels within the stage,
  // without overlaps; nullopt when the whole stage is to be drawn: records that another
  // renderer or an older epoch wrote, a blend that reaches beyond its object, or changes
  // that cover most of the stage. Either way it records where every changed object draws now,
  // but while most of the stage has changed at every frame for a while, when it answers the
  // whole stage at once.
  std::optional<std::vector<Rectangle>> collect(const Stage& stage);
  // Every record becomes stale (the frame drawn from them was lost): the next collect asks
  // for the whole stage and measures it afresh.
  void forget() { ++m_epoch; }
  // Some changes to what a shown object draws reach neither the object nor the stage: its
  // mask moved with the mask's own ancestors, or its button state's content changed (states
  // are not children). Invalidates each such object, so that the stage tells the change.
  void announceUnannounced();

 private:
  std::optional<std::vector<Rectangle>> look(const Stage& stage);
  void visit(const DisplayObject& object, const Matrix& toDevice, const ColorTransform& inherited,
             double reach);
  // Records object and its subtree as they draw now; the area of the whole.
  std::optional<Rectangle> measure(const DisplayObject& object, const Matrix& toDevice,
                                   const ColorTransform& inherited, double reach);
  bool current(const DrawnArea& drawn) const;
  void stamp(const DisplayObject& object) const;
  // Keeps how a part that a shown object draws without holding it as a child stands: its
  // mask (where it lies on the stage) or a button's current state.
  void watch(const DisplayObject& object, const DisplayObject& part, const Matrix& place);

  struct Watched {
    std::weak_ptr<const DisplayObject> object;
    Matrix place;
    std::uint64_t selfRevision = 0;
    std::uint64_t contentRevision = 0;
  };

  std::uint64_t m_epoch = 1;
  std::vector<Rectangle> m_changed;
  bool m_whole = false;
  int m_wholeRun = 0;  // answers of the whole stage in a row
  // By object and part; the object holds the part.
  std::map<std::pair<const DisplayObject*, const DisplayObject*>, Watched> m_watched;
};

}  // namespace platform
