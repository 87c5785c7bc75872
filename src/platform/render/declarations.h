/*
 * Names the rendering types and their shared pointers without pulling in their definitions or
 * library headers.
 */
#pragma once

#include <memory>

namespace platform {

class FilterCache;
class Renderer;
class SdlClipboard;
class SdlInput;
class SurfacePool;
class Window;
struct PixelView;
struct RenderTarget;
struct ShadowParams;

using RendererPtr = std::shared_ptr<Renderer>;
using WindowPtr = std::shared_ptr<Window>;

}  // namespace platform
