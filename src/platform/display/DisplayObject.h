#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DrawnArea.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"

namespace platform {

// A node of the display list. Held by std::shared_ptr; the parent is known weakly.
//
// dispatchEvent walks the ancestor chain as it stands when dispatch starts (capture from the
// top down to the parent, the target, then bubbling back up when the event bubbles);
// listeners that move objects around do not change who hears the event in flight.
//
// Every change that can alter what is drawn calls invalidate(), which bumps the stage's
// revision while the object is on a stage.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;

  // --- Tree
  const std::string& name() const { return m_name; }
  void setName(std::string name) { m_name = std::move(name); }
  DisplayObjectContainerPtr parent() const;
  // Set while the object is on a stage.
  Stage* stage() const { return m_stage; }
  // On a stage: the ancestor that is the stage's child (the stage for the stage itself);
  // off it: the topmost ancestor.
  DisplayObjectPtr root();

  // --- Transform
  double x() const { return m_x; }
  void setX(double x);
  double y() const { return m_y; }
  void setY(double y);
  double scaleX() const { return m_scaleX; }
  void setScaleX(double s);
  double scaleY() const { return m_scaleY; }
  void setScaleY(double s);
  double rotation() const { return m_rotation; }  // degrees, -180..180
  void setRotation(double degrees);
  // The transform to the parent's space, built from x, y, scale and rotation.
  Matrix matrix() const;
  // Takes translation, scale and rotation from m (skew is not kept).
  void setMatrix(const Matrix& m);
  // This object's space to the top of its chain (the stage when on one).
  Matrix concatenatedMatrix() const;

  // --- Appearance
  double alpha() const { return m_alpha; }
  void setAlpha(double alpha);
  bool visible() const { return m_visible; }
  void setVisible(bool visible);
  BlendMode blendMode() const { return m_blendMode; }
  void setBlendMode(BlendMode mode);
  const ColorTransform& colorTransform() const { return m_colorTransform; }
  void setColorTransform(const ColorTransform& ct);
  bool cacheAsBitmap() const { return m_cacheAsBitmap; }
  void setCacheAsBitmap(bool on);
  // The list holds copies: setFilters clones each filter, so changing one afterwards needs
  // another setFilters, as in the runtime. A list with the settings held changes nothing.
  const std::vector<BitmapFilterPtr>& filters() const { return m_filters; }
  void setFilters(const std::vector<BitmapFilterPtr>& filters);
  // A mask is drawn only as the mask and takes no pointer input.
  DisplayObjectPtr mask() const { return m_mask; }
  void setMask(DisplayObjectPtr mask);
  // The object this one masks, if any.
  DisplayObject* maskOwner() const { return m_maskOwner; }

  // --- Coordinates (global = the top of the chain, the stage when on one)
  Point localToGlobal(const Point& p) const;
  Point globalToLocal(const Point& p) const;
  // The stage's pointer position in this object's space (0 when off stage).
  double mouseX() const;
  double mouseY() const;

  // --- Bounds: everything drawn, hidden children included, empty bitmaps excluded, filters
  // ignored. targetSpace nullptr means global space. Nothing drawn gives (0, 0, 0, 0) at the
  // object's registration point in target space.
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  // As getBounds without line strokes.
  Rectangle getRect(const DisplayObject* targetSpace) const;
  virtual double width() const;
  virtual double height() const;
  // Scales the object so its bounds in the parent's space take this size.
  virtual void setWidth(double w);
  virtual void setHeight(double h);
  // A global point against the bounds, or against what is drawn when shapeFlag.
  bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
  bool hitTestObject(const DisplayObject& other) const;

  // --- Hooks for subclasses: own content in local coordinates (children excluded).
  // nullopt when the object draws nothing of its own.
  virtual std::optional<Rectangle> contentBounds(bool withStrokes) const;
  virtual bool hitTestContent(double localX, double localY, bool shapeFlag) const;
  // The bounds of this object and its subtree mapped through `toSpace` (local → target).
  virtual std::optional<Rectangle> boundsThrough(const Matrix& toSpace, bool withStrokes) const;
  // A point in local coordinates against own drawing and the subtree's (for shapeFlag tests).
  virtual bool hitTestLocal(double localX, double localY, bool shapeFlag) const;

  // --- Redraw bookkeeping
  // What the object draws changed: its own picture and every ancestor's.
  void invalidate() const;
  // Grows with every change to what the object and its subtree draw in its own space; its
  // own transform, alpha, colour transform, blend mode, visibility, filters and mask change
  // only its ancestors' pictures.
  std::uint64_t contentRevision() const { return m_contentRevision; }
  // Grows with every change to the object itself: its own content, transform, alpha, colour
  // transform, blend mode, visibility, filters or mask (not its descendants').
  std::uint64_t selfRevision() const { return m_selfRevision; }
  // Written by the stage's renderer as it draws.
  DrawnArea& drawnArea() const { return m_drawn; }

  // --- Events
  bool dispatchEvent(Event& event) override;
  using EventDispatcher::dispatchEvent;

  // --- Internal to the display list
  // Which of the drawing classes the object is (the most derived of them), so that the
  // renderer tells them apart without a cast for each object of each frame.
  enum class Kind : std::uint8_t { Plain, Container, Sprite, Shape, Bitmap, Text, Button };
  Kind kind() const { return m_kind; }
  // A number that grows with creation order; frame events go out in this order.
  std::uint64_t serial() const { return m_serial; }
  // The serial the next object of this thread will get.
  static std::uint64_t nextSerial();
  // The display objects of this thread that exist now, for tests and measures of what a
  // closed window leaves alive.
  static std::size_t liveCount();

 protected:
  void setKind(Kind kind) { m_kind = kind; }
  // Called when the object joins (stage != nullptr) or leaves a stage, for subclasses that
  // keep per-stage state; containers pass it on to their children.
  virtual void setStage(Stage* stage);

 private:
  friend class DisplayObjectContainer;

  void setParentLink(DisplayObjectContainer* parent);
  // The object moved or changed how it is composited: its ancestors' pictures changed.
  void invalidatePlacement() const;
  // Which children a container holds, or their order, changed.
  void invalidateChildren() const;
  // Tells the ancestors, the stage and the masked object that something under them changed.
  void announceChange() const;
  // Whether the object or an ancestor listens to events of that type.
  bool heardOnPath(const std::string& type) const;

  std::string m_name;
  // Not owning: the parent owns its children and unlinks them when it goes. A plain pointer,
  // since a child added inside its parent's constructor comes before any owner of the parent.
  DisplayObjectContainer* m_parent = nullptr;
  Stage* m_stage = nullptr;
  double m_x = 0;
  double m_y = 0;
  double m_scaleX = 1;
  double m_scaleY = 1;
  double m_rotation = 0;
  double m_alpha = 1;
  bool m_visible = true;
  bool m_cacheAsBitmap = false;
  Kind m_kind = Kind::Plain;
  BlendMode m_blendMode = BlendMode::Normal;
  ColorTransform m_colorTransform;
  std::vector<BitmapFilterPtr> m_filters;
  DisplayObjectPtr m_mask;
  DisplayObject* m_maskOwner = nullptr;  // the object whose mask this is; it holds us
  std::uint64_t m_serial;
  mutable std::uint64_t m_contentRevision = 0;
  mutable std::uint64_t m_selfRevision = 0;
  mutable DrawnArea m_drawn;
};

}  // namespace platform
