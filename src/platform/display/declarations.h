/*
 * Forward-declares the display types and gives shared_ptr aliases to many of them, so a header can
 * name or pass a display object without including its class. An alias works while the type is
 * incomplete; code that creates or dereferences the object needs the full definition.
 */
#pragma once

#include <memory>

namespace platform {

// These four value structs get no pointer alias below.
struct Point;
struct Rectangle;
struct Matrix;
struct ColorTransform;
class BitmapData;
class BitmapFilter;
class GlowFilter;
class DropShadowFilter;
class BlurFilter;
class ColorMatrixFilter;
class Graphics;
class DisplayObject;
class InteractiveObject;
class DisplayObjectContainer;
class Sprite;
class Shape;
class SimpleButton;
class Bitmap;
class MovieClip;
class Stage;
// The router and the event types have no alias either.
class InputRouter;
class MouseEvent;
class KeyboardEvent;
class FocusEvent;
class TextEvent;

using BitmapDataPtr = std::shared_ptr<BitmapData>;
using BitmapFilterPtr = std::shared_ptr<BitmapFilter>;
using GlowFilterPtr = std::shared_ptr<GlowFilter>;
using DropShadowFilterPtr = std::shared_ptr<DropShadowFilter>;
using BlurFilterPtr = std::shared_ptr<BlurFilter>;
using ColorMatrixFilterPtr = std::shared_ptr<ColorMatrixFilter>;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;
using InteractiveObjectPtr = std::shared_ptr<InteractiveObject>;
using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;
using SpritePtr = std::shared_ptr<Sprite>;
using ShapePtr = std::shared_ptr<Shape>;
using SimpleButtonPtr = std::shared_ptr<SimpleButton>;
using BitmapPtr = std::shared_ptr<Bitmap>;
using MovieClipPtr = std::shared_ptr<MovieClip>;
using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
