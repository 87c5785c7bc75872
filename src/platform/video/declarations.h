/*
 * Forward-declares the video classes; a source has one owner, a holder several.
 */
#pragma once

#include <memory>

namespace platform {

class VideoSource;
class VideoDecoder;
class VideoHolder;

using VideoSourcePtr = std::unique_ptr<VideoSource>;
using VideoHolderPtr = std::shared_ptr<VideoHolder>;

}  // namespace platform
