/*
 * Cuts strips of a sprite sheet into bitmaps, keeps them in a shared cache and plays them through
 * one picture on a timer. Taking frames sets the list, the total and the index, but shows nothing
 * by itself: a tick or stopAtFrame() does that. Each tick books the next one, shows the frame at
 * m_index, moves the index on and then runs the callbacks. m_index counts from 0, while the frame
 * numbers given to and by callers count from 1.
 */
#include "battle/display/CustomFrameClip.h"

#include <algorithm>
#include <cmath>

#include "core/RunContext.h"
#include "platform/core/Loop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"

namespace battle {

namespace {

struct State {
  // Null until the first cut or setBitmapList(); clips that run under the same context share it.
  CustomFrameClip::FrameCachePtr cache;
};

State& state() { return core::RunContext::current().get<State>(); }

constexpr std::uint32_t kRegPointColor = 0xFF0000;
constexpr double kRegPointRadius = 10;
constexpr double kRegPointArm = 15;

// The cache key of a strip offset: its two numbers joined by a comma.
std::string offsetKey(double x, double y) {
  // std::to_string writes six decimals, so 12.5 becomes "12.500000" and is trimmed to "12.5", and
  // 40 becomes "40." and then "40"; the point keeps the trimming away from the zero of 40 itself.
  // Negative zero is folded into "0" so that both zeros find the same entry.
  const auto text = [](double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? std::string("0") : s;
  };
  return text(x) + "," + text(y);
}

// A count of whole cells, at most MAX_FRAMES + 1; none for sizes that are no number.
// Takes a child off, if it is still there.
void detach(platform::DisplayObjectContainer& parent, const platform::DisplayObjectPtr& child) {
  const auto& children = parent.children();
  if (std::find(children.begin(), children.end(), child) != children.end())
    parent.removeChild(child);
}

}  // namespace

const CustomFrameClip::FrameCachePtr& CustomFrameClip::bitmapList() { return state().cache; }

void CustomFrameClip::setBitmapList(FrameCachePtr cache) { state().cache = std::move(cache); }

// The loop is kept by reference and must outlive the clip. No tick is booked before play().
CustomFrameClip::CustomFrameClip(platform::Loop& loop, double frameRate)
    : m_loop(loop), m_frameRate(frameRate), m_picture(std::make_shared<platform::Bitmap>()) {
  m_picture->setSmoothing(true);
  addChild(m_picture);
}

CustomFrameClip::~CustomFrameClip() = default;

// The picture is taken off for good, as no method of this class adds it again. The end and default
// frame actions and the registration marker are left as they are.
void CustomFrameClip::clear() {
  stop();
  detach(*this, m_picture);
  m_picture->setBitmapData(nullptr);
  m_frames.reset();
  m_frameActions.clear();
  m_tickHook = nullptr;
  cancelTimer();
}

void CustomFrameClip::showRegPoint() {
  // A set m_regMarker means that the marker is shown, so a second call adds nothing.
  if (m_regMarker) return;
  m_regMarker = std::make_shared<platform::Shape>();
  auto& g = m_regMarker->graphics();
  g.lineStyle(1, kRegPointColor);
  g.drawCircle(0, 0, kRegPointRadius);
  g.moveTo(-kRegPointArm, 0);
  g.lineTo(kRegPointArm, 0);
  g.moveTo(0, -kRegPointArm);
  g.lineTo(0, kRegPointArm);
  addChild(m_regMarker);
}

void CustomFrameClip::hideRegPoint() {
  if (!m_regMarker) return;
  detach(*this, m_regMarker);
  m_regMarker.reset();
}

// --- Frame actions

void CustomFrameClip::addFrameAction(int frame, FrameAction callback) {
  // emplace does not overwrite, so the old callback has to go first. An empty callback therefore
  // just removes the one that was there.
  m_frameActions.erase(frame);
  if (callback) m_frameActions.emplace(frame, std::move(callback));
}

void CustomFrameClip::removeFrameAction(int frame) { m_frameActions.erase(frame); }

void CustomFrameClip::removeAllFrameAction() { m_frameActions.clear(); }

void CustomFrameClip::setSize(double width, double height) {
  m_picture->setWidth(width);
  m_picture->setHeight(height);
  // The flips are set again so that the signs of the scales match the flags, whatever the sizing
  // left there.
  setIsFilpH(m_flipH);
  setIsFilpV(m_flipV);
}

// --- Taking frames

void CustomFrameClip::analyze0(const platform::BitmapDataPtr& sheet,
                               const CustomFrameClipDataFormat& format) {
  // Only recorded here; the next tick sees that it differs from the applied point and moves the
  // picture.
  m_pendingRegPoint = format.regPoint;
  setIsFilpH(format.isFilpH);
  setIsFilpV(format.isFilpV);
  // Ready frames win over both ways of cutting, and then the sheet is not touched.
  if (format.frames) {
    m_frames = format.frames;
    m_totalFrames = static_cast<int>(m_frames->size());
    m_index = 0;
  } else if (format.frameCount > 0) {
    analyze1(sheet, format.frameCount, format.bigWidth, format.bigHeight, format.offset.x,
             format.offset.y);
  } else {
    analyze(sheet, format.smallWidth, format.smallHeight, format.bigWidth, format.bigHeight,
            format.offset.x, format.offset.y);
  }
}

void CustomFrameClip::analyze1(const platform::BitmapDataPtr& sheet, int frameCount,
                               double stripWidth, double stripHeight, double offsetX,
                               double offsetY) {
  // The cell width is cut to whole pixels: a strip 100 wide for 3 frames gives cells of 33, of
  // which analyze() finds 3, leaving one pixel over. A count of 0 or less gives width 0 and no
  // division.
  const double cellWidth = frameCount > 0 ? std::trunc(stripWidth / frameCount) : 0;
  analyze(sheet, cellWidth, stripHeight, stripWidth, stripHeight, offsetX, offsetY);
}

int CustomFrameClip::wholeCells(double length, double cell) {
  const double count = std::floor(length / cell);
  // Written as a negated test so that 0 / 0, which is no number, also gives 0.
  if (!(count >= 1)) return 0;
  // The limit is applied before the cast because a cell of 0 makes the count infinite, which no
  // int can hold. One more than MAX_FRAMES is enough for callers to see that there are too many.
  return static_cast<int>(std::min<double>(count, MAX_FRAMES + 1));
}

int CustomFrameClip::frameCount(const CustomFrameClipDataFormat& format) {
  if (format.frames) return static_cast<int>(format.frames->size());
  // The same arithmetic as analyze0() and the methods it calls, without cutting, so the two must
  // change together. A 300 × 200 strip with cells of 100 × 100 gives 3 columns and 2 rows, so 6.
  const double cellWidth = format.frameCount > 0 ? std::trunc(format.bigWidth / format.frameCount)
                                                 : format.smallWidth;
  const double cellHeight = format.frameCount > 0 ? format.bigHeight : format.smallHeight;
  const int columns = wholeCells(format.bigWidth, cellWidth);
  const int rows = wholeCells(format.bigHeight, cellHeight);
  return std::int64_t(columns) * rows > MAX_FRAMES ? 0 : columns * rows;
}

void CustomFrameClip::analyze(const platform::BitmapDataPtr& sheet, double cellWidth,
                              double cellHeight, double stripWidth, double stripHeight,
                              double offsetX, double offsetY) {
  int columns = wholeCells(stripWidth, cellWidth);
  int rows = wholeCells(stripHeight, cellHeight);
  // Too many cells count as none: 101 columns by 100 rows make 10100, over the limit, so the clip
  // gets an empty list and a total of 0.
  if (std::int64_t(columns) * rows > MAX_FRAMES) columns = rows = 0;
  FrameCachePtr& cache = state().cache;
  if (!cache) cache = std::make_shared<FrameCache>();
  // A reference to the slot in the map, so filling it below stores the list for later clips with
  // the same sheet and offset. An empty list is stored too and is not cut again.
  FrameListPtr& cached = (*cache)[sheet][offsetKey(offsetX, offsetY)];
  if (!cached) {
    auto frames = std::make_shared<FrameList>();
    const int w = columns > 0 ? static_cast<int>(cellWidth) : 0;
    const int h = rows > 0 ? static_cast<int>(cellHeight) : 0;
    const bool cut = sheet && w > 0 && h > 0;
    for (int row = 0; cut && row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        auto frame = std::make_shared<platform::BitmapData>(w, h, true, 0);
        // With 3 columns of 100 × 80 cells and offset (10, 0), row 1, column 2 is copied from
        // (210, 80) and becomes index 5, frame number 6.
        frame->copyPixels(*sheet,
                          {column * cellWidth + offsetX, row * cellHeight + offsetY, cellWidth,
                           cellHeight},
                          {0, 0});
        frames->push_back(std::move(frame));
      }
    }
    cached = std::move(frames);
  }
  m_frames = cached;
  m_totalFrames = columns * rows;
  m_index = 0;
}

// --- Playing

void CustomFrameClip::play() {
  // Drops a tick still pending, so that a clip never has two chains of ticks. The index is kept,
  // and playing goes on from where it stood.
  cancelTimer();
  m_stoped = false;
  m_playedAt = m_loop.getTimer();
  m_ticks = 0;
  scheduleTick();
}

void CustomFrameClip::stop() {
  cancelTimer();
  m_stoped = true;
}

void CustomFrameClip::playFromFrame(int frame) {
  m_index = frame - 1;
  play();
}

void CustomFrameClip::stopAtFrame(int frame) {
  m_index = frame - 1;
  showFrame(m_index);
  stop();
}

void CustomFrameClip::setFrameRate(double rate) {
  m_frameRate = rate;
  play();
}

void CustomFrameClip::setIsFilpH(bool on) {
  m_flipH = on;
  // Taking the absolute value first makes repeated calls harmless and keeps the size of the scale.
  m_picture->setScaleX(on ? -std::abs(m_picture->scaleX()) : std::abs(m_picture->scaleX()));
}

void CustomFrameClip::setIsFilpV(bool on) {
  m_flipV = on;
  m_picture->setScaleY(on ? -std::abs(m_picture->scaleY()) : std::abs(m_picture->scaleY()));
}

void CustomFrameClip::setRegPoint(const platform::Point& point) {
  m_pendingRegPoint = point;
  applyRegPoint(point);
}

void CustomFrameClip::scheduleTick() {
  // Tick k falls due at the first whole millisecond on or after k × 1000 / 12.
  const std::int64_t k = m_ticks + 1;
  // Adding 11 before dividing by 12 rounds up: ticks 1, 2, 3 and 12 fall due 84, 167, 250 and 1000
  // ms after play(). Each is counted from m_playedAt, so the rounding never adds up.
  const std::int64_t due = m_playedAt + (k * 1000 + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
  // An overdue tick gets a delay of 0, so late ticks are made up one after another and not
  // skipped.
  m_pendingTick = m_timer.delay(
      m_loop,
      [this] {
        // Must come before tick(), which books the next tick and stores its id here; clearing
        // afterwards would lose that id and stop() could not cancel it.
        m_pendingTick = 0;
        tick();
      },
      std::max<std::int64_t>(0, due - m_loop.getTimer()));
}

void CustomFrameClip::cancelTimer() {
  if (m_pendingTick != 0) m_timer.cancel(m_pendingTick);
  m_pendingTick = 0;
}

void CustomFrameClip::tick() {
  // A callback may let the last owner go; the clip lives to the end of the tick.
  const auto keep = weak_from_this().lock();
  ++m_ticks;
  // Booked before any callback runs, so that a callback calling stop() or play() cancels this
  // tick; booked later, it would undo the stop.
  scheduleTick();
  showFrame(m_index);
  const int shown = ++m_index;
  if (!(m_pendingRegPoint == m_appliedRegPoint)) applyRegPoint(m_pendingRegPoint);
  if (m_tickHook) m_tickHook();
  if (m_defaultFrameAction) m_defaultFrameAction(shown);
  if (const auto it = m_frameActions.find(shown); it != m_frameActions.end()) {
    // A copy, because the callback may remove or replace its own entry in the map while it runs.
    const FrameAction action = it->second;
    action();
  }
  // At or past the last frame the cycle ends, so a clip with no frames, or started past its
  // last one, still ends its cycles.
  if (shown >= m_totalFrames) {
    // Reset before the end action, so that an action calling playFromFrame() or stopAtFrame()
    // keeps the frame it chose.
    m_index = 0;
    if (m_endFrameAction) {
      const FrameAction action = m_endFrameAction;
      action();
    }
    // Read after the end action, which may still change it with setLoop().
    if (!m_repeat) stop();
  }
}

void CustomFrameClip::showFrame(int index) {
  // An index outside the list, or no list at all, empties the picture.
  const bool inList = m_frames && index >= 0 && index < static_cast<int>(m_frames->size());
  m_picture->setBitmapData(inList ? (*m_frames)[static_cast<std::size_t>(index)] : nullptr);
}

void CustomFrameClip::applyRegPoint(const platform::Point& point) {
  // Kept uncut, though the picture is placed at whole pixels: tick() compares it with the pending
  // point, and a cut value would differ from 3.7 on each tick.
  m_appliedRegPoint = point;
  m_picture->setX(std::trunc(point.x));
  m_picture->setY(std::trunc(point.y));
}

}  // namespace battle
