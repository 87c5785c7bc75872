/*
 * Forward declares the sound types and their shared pointers, so headers can name them without
 * full definitions.
 */
#pragma once

#include <memory>

namespace platform {

class AudioDevice;
class Sound;
class SoundChannel;
struct SoundTransform;

using AudioDevicePtr = std::shared_ptr<AudioDevice>;
using SoundPtr = std::shared_ptr<Sound>;
using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace platform
