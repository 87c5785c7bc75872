#pragma once

#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

namespace platform {

// The functions the video decoder calls, each with its library's own signature.
#define VORN_LIBAV_FUNCTIONS(X)                                                                \
  X(av_log_set_level)                                                                          \
  X(av_malloc) X(av_free) X(av_freep) X(av_strdup) X(av_frame_alloc) X(av_frame_free)          \
      X(av_frame_unref) X(avio_alloc_context) X(avio_context_free) X(avformat_alloc_context)   \
          X(avformat_open_input) X(avformat_close_input) X(avformat_find_stream_info)          \
              X(av_find_input_format) X(av_find_best_stream) X(av_guess_frame_rate)            \
                  X(av_read_frame) X(avcodec_alloc_context3) X(avcodec_free_context)           \
                      X(avcodec_parameters_to_context) X(avcodec_open2) X(avcodec_send_packet) \
                          X(avcodec_receive_frame) X(av_packet_alloc) X(av_packet_free)        \
                              X(av_packet_unref) X(sws_getCachedContext) X(sws_scale)          \
                                  X(sws_freeContext)

// The video libraries (libavformat, libavcodec, libswscale, libavutil), opened with dlopen
// when a video plays and closed again when the last decoder goes, so that a run without video
// never loads them nor the codec libraries they bring, and a run after its videos holds them
// no longer.
class LibAv {
 public:
#define VORN_LIBAV_MEMBER(name) decltype(&::name) name = nullptr;
  VORN_LIBAV_FUNCTIONS(VORN_LIBAV_MEMBER)
#undef VORN_LIBAV_MEMBER

  // The libraries this build was compiled against, by file name.
  static std::vector<std::string> defaultFiles();
  // The process's libraries, opened unless a holder still has them; null, with error saying
  // why, when they cannot be loaded (then every later call says the same).
  static std::shared_ptr<const LibAv> get(std::string& error);
  // Opens these libraries and finds every function in them; null with error set otherwise.
  static std::unique_ptr<LibAv> load(const std::vector<std::string>& files, std::string& error);

  ~LibAv();
  LibAv(const LibAv&) = delete;
  LibAv& operator=(const LibAv&) = delete;

 private:
  LibAv() = default;

  std::vector<void*> m_handles;
};

}  // namespace platform
