/*
 * Decodes the video track of a WebM input into bitmaps, one picture per call. Both factories fetch
 * the shared libraries, fill in the input and let the state open demuxer and codec before a
 * decoder object exists. Each request for a frame then asks the codec for a picture, feeds it
 * packets while it has none, and converts the picture to 32-bit pixels at the size found on
 * opening. The end of the video or a failure sets a flag that makes later requests return false at
 * once.
 */
#include "platform/video/VideoDecoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/display/BitmapData.h"
#include "platform/video/LibAv.h"

namespace platform {

namespace {

constexpr int kIoBufferSize = 32 * 1024;
constexpr std::int64_t kProbeBytes = 1 << 20;

// The bytes the demuxer reads: a file or a buffer, read only through these callbacks, so no
// path or protocol name ever reaches libavformat.
struct Input {
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
  std::FILE* file = nullptr;

  ~Input() {
    if (file) std::fclose(file);
  }

  // The end of the input must be reported as AVERROR_EOF, not as 0 bytes. A file read that yields
  // nothing counts as the end, whatever its cause.
  static int read(void* opaque, std::uint8_t* buffer, int size) {
    auto& in = *static_cast<Input*>(opaque);
    if (in.file) {
      const std::size_t got = std::fread(buffer, 1, static_cast<std::size_t>(size), in.file);
      return got == 0 ? AVERROR_EOF : static_cast<int>(got);
    }
    const std::size_t left = in.bytes.size() - in.position;
    const std::size_t got = std::min(left, static_cast<std::size_t>(size));
    if (got == 0) return AVERROR_EOF;
    std::memcpy(buffer, in.bytes.data() + in.position, got);
    in.position += got;
    return static_cast<int>(got);
  }

  static std::int64_t seek(void* opaque, std::int64_t offset, int whence) {
    auto& in = *static_cast<Input*>(opaque);
    const std::int64_t size = in.size();
    // AVSEEK_SIZE asks for the length only, so the position must stay as it is.
    if (whence & AVSEEK_SIZE) return size;
    std::int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET: base = 0; break;
      case SEEK_CUR: base = in.tell(); break;
      case SEEK_END: base = size; break;
      default: return -1;
    }
    // The offset is compared with the room on either side before it is added, so the sum cannot
    // overflow. At position 40 of 100 bytes, SEEK_CUR accepts -40 to 60.
    if (offset < -base || offset > size - base) return -1;
    const std::int64_t to = base + offset;
    if (in.file) return std::fseek(in.file, static_cast<long>(to), SEEK_SET) == 0 ? to : -1;
    in.position = static_cast<std::size_t>(to);
    return to;
  }

  // A file is measured by going to its end and back, which leaves the read position where it was.
  std::int64_t size() const {
    if (!file) return static_cast<std::int64_t>(bytes.size());
    const long at = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    std::fseek(file, at, SEEK_SET);
    return end;
  }
  std::int64_t tell() const {
    return file ? std::ftell(file) : static_cast<std::int64_t>(position);
  }
};

// Both sides and the area are limited: 4096x2304 just fits, while 4096x4096 passes the side limit
// but fails on its area. The product is taken in 64 bits.
bool fitsCaps(int width, int height) {
  return width > 0 && height > 0 && width <= VideoDecoder::kMaxSide &&
         height <= VideoDecoder::kMaxSide &&
         std::int64_t{width} * height <= VideoDecoder::kMaxPixels;
}

}  // namespace

struct VideoDecoder::State {
  // The libraries member is declared before av, so it is already set when the reference binds to
  // the table it holds.
  explicit State(std::shared_ptr<const LibAv> api) : libraries(std::move(api)), av(*libraries) {}

  // Holds the libraries open while the decoder lives.
  std::shared_ptr<const LibAv> libraries;
  const LibAv& av;
  // The I/O context keeps the address of this member, so the state must not move in memory; only
  // the unique_ptr to it is passed on.
  Input input;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  int width = 0;
  int height = 0;
  double frameRate = 0;
  // Set once the input has run out and the codec was told to hand over what it still holds.
  bool draining = false;
  bool ended = false;
  std::string error;

  // Also cleans up after an open that stopped halfway, since the pointers not yet filled are null.
  // The body runs before the members are destroyed, so the libraries and the input are still there
  // for these calls.
  ~State() {
    av.sws_freeContext(scaler);
    av.av_frame_free(&frame);
    av.av_packet_free(&packet);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&format);
    // With custom I/O, closing the input leaves the I/O context to its creator. The buffer is
    // freed through the context because libavformat may have replaced the one first allocated.
    if (io) av.av_freep(&io->buffer);
    av.avio_context_free(&io);
  }

  // Returns false so that callers can record the reason and leave in one statement.
  bool fail(std::string text) {
    ended = true;
    error = std::move(text);
    return false;
  }

  // Sets up I/O, demuxer, stream and codec in that order. On failure it gives the reason in why
  // and leaves whatever it has made so far to the destructor.
  bool open(std::string& why) {
    auto* buffer = static_cast<unsigned char*>(av.av_malloc(kIoBufferSize));
    if (!buffer) return (why = "out of memory", false);
    io = av.avio_alloc_context(buffer, kIoBufferSize, 0, &input, &Input::read, nullptr,
                               &Input::seek);
    if (!io) {
      // Until a context exists, nothing else owns the buffer.
      av.av_free(buffer);
      return (why = "out of memory", false);
    }
    format = av.avformat_alloc_context();
    if (!format) return (why = "out of memory", false);
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Limits how much input is examined to identify the streams: 1 MiB here and two seconds of
    // media on the next line.
    format->probesize = kProbeBytes;
    format->max_analyze_duration = 2 * AV_TIME_BASE;
    // The format context frees this string itself, so it must come from the libav allocator rather
    // than be a literal.
    format->codec_whitelist = av.av_strdup("vp8,vp9");
    // Naming the demuxer skips format detection. On failure this call frees the context and nulls
    // the pointer, so the destructor does not free it again.
    if (av.avformat_open_input(&format, nullptr, av.av_find_input_format("webm"), nullptr) < 0)
      return (why = "not a WebM video", false);
    if (av.avformat_find_stream_info(format, nullptr) < 0)
      return (why = "unreadable video streams", false);
    const AVCodec* decoder = nullptr;
    stream = av.av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0 || !decoder) return (why = "no VP8 or VP9 video track", false);
    const AVStream* video = format->streams[stream];
    const AVCodecParameters* params = video->codecpar;
    if (params->codec_id != AV_CODEC_ID_VP8 && params->codec_id != AV_CODEC_ID_VP9)
      return (why = "no VP8 or VP9 video track", false);
    width = params->width;
    height = params->height;
    if (!fitsCaps(width, height))
      return (why = "video of " + std::to_string(width) + "x" + std::to_string(height) +
                    " exceeds the size limit",
              false);
    const AVRational rate = av.av_guess_frame_rate(format, const_cast<AVStream*>(video), nullptr);
    // An unknown rate becomes 0 and is refused by the range check below. 30000/1001 gives about
    // 29.97 and passes.
    frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    if (!(frameRate >= 1 && frameRate <= kMaxFrameRate))
      return (why = "video without a usable frame rate", false);
    codec = av.avcodec_alloc_context3(decoder);
    if (!codec || av.avcodec_parameters_to_context(codec, params) < 0)
      return (why = "out of memory", false);
    // Keeps decoding on the calling thread.
    codec->thread_count = 1;
    // The size check above covers only what the container declares; this makes the codec apply the
    // area limit to the sizes in the stream itself.
    codec->max_pixels = kMaxPixels;
    if (av.avcodec_open2(codec, decoder, nullptr) < 0)
      return (why = "video decoder refused", false);
    packet = av.av_packet_alloc();
    frame = av.av_frame_alloc();
    if (!packet || !frame) return (why = "out of memory", false);
    return true;
  }

  // Sends packets of the video track until the decoder may have a frame; false when the
  // input is exhausted or refused.
  bool feed() {
    for (int read = 0; read < kMaxPacketsPerFrame; ++read) {
      // A failed read counts as the end of the input. The null packet switches the codec to
      // draining, and true is returned because it may still hold pictures.
      if (av.av_read_frame(format, packet) < 0) {
        draining = true;
        av.avcodec_send_packet(codec, nullptr);
        return true;
      }
      const bool ours = packet->stream_index == stream;
      const int sent = ours ? av.avcodec_send_packet(codec, packet) : 0;
      // The packet is reused for each read, so its data is released whether or not it belonged to
      // the video track.
      av.av_packet_unref(packet);
      if (sent < 0 && sent != AVERROR(EAGAIN)) return fail("damaged video data");
      if (ours) return true;
    }
    return fail("no picture within the packet limit");
  }

  bool draw(BitmapData& into) {
    // A stream can change its picture size midway, so each frame is checked again before it is
    // scaled to the size found on opening.
    if (!fitsCaps(frame->width, frame->height)) return fail("damaged video frame");
    // Returns the same scaler while sizes and pixel format stay the same, and a new one when they
    // change.
    scaler = av.sws_getCachedContext(scaler, frame->width, frame->height,
                                     static_cast<AVPixelFormat>(frame->format), width, height,
                                     AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return fail("unsupported video pixel format");
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(into.data()), nullptr, nullptr,
                               nullptr};
    const int strides[4] = {into.stride(), 0, 0, 0};
    av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    av.av_frame_unref(frame);
    // The video is opaque whatever the conversion left in the alpha byte.
    std::uint32_t* pixel = into.data();
    for (std::size_t i = 0, n = std::size_t(width) * std::size_t(height); i < n; ++i)
      pixel[i] |= 0xFF000000u;
    into.markChanged();
    return true;
  }

  // Takes a picture the codec already has before reading more input, because one packet need not
  // give exactly one picture.
  bool next(BitmapData& into) {
    if (ended) return false;
    // The conversion writes width by height pixels straight into the bitmap's memory, so the size
    // must match exactly.
    if (into.width() != width || into.height() != height || !into.data())
      return fail("frame bitmap of the wrong size");
    for (int tries = 0; tries <= kMaxPacketsPerFrame; ++tries) {
      const int got = av.avcodec_receive_frame(codec, frame);
      if (got == 0) return draw(into);
      // The codec reports this after draining. It is the clean end, so error stays empty, unlike
      // the endings through fail.
      if (got == AVERROR_EOF) {
        ended = true;
        return false;
      }
      if (got != AVERROR(EAGAIN)) return fail("damaged video data");
      // A draining codec gets no more packets, so asking for input again could never lead to a
      // picture.
      if (draining) return fail("decoder stalled at the end");
      if (!feed()) return false;
    }
    return fail("no picture within the packet limit");
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<State> state) : m_state(std::move(state)) {}
VideoDecoder::~VideoDecoder() = default;

// Returns a decoder only for a state that opened fully; otherwise the state is destroyed here
// along with all it acquired.
std::unique_ptr<VideoDecoder> VideoDecoder::start(std::unique_ptr<State> state,
                                                  std::string& error) {
  if (!state->open(error)) return nullptr;
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(state)));
}

std::unique_ptr<VideoDecoder> VideoDecoder::open(const std::filesystem::path& path,
                                                 std::string& error) {
  std::shared_ptr<const LibAv> av = LibAv::get(error);
  if (!av) return nullptr;
  auto state = std::make_unique<State>(std::move(av));
  // The input has to be in place before start, since opening the demuxer already reads through it.
  state->input.file = std::fopen(path.c_str(), "rb");
  if (!state->input.file) {
    error = "cannot open " + path.string();
    return nullptr;
  }
  return start(std::move(state), error);
}

std::unique_ptr<VideoDecoder> VideoDecoder::fromBytes(std::vector<std::uint8_t> bytes,
                                                      std::string& error) {
  std::shared_ptr<const LibAv> av = LibAv::get(error);
  if (!av) return nullptr;
  auto state = std::make_unique<State>(std::move(av));
  // With file left null, the callbacks read from this buffer, which the state owns for as long as
  // the decoder lives.
  state->input.bytes = std::move(bytes);
  return start(std::move(state), error);
}

int VideoDecoder::width() const { return m_state->width; }
int VideoDecoder::height() const { return m_state->height; }
double VideoDecoder::frameRate() const { return m_state->frameRate; }
bool VideoDecoder::nextFrame(BitmapData& into) { return m_state->next(into); }
bool VideoDecoder::ended() const { return m_state->ended; }
const std::string& VideoDecoder::error() const { return m_state->error; }

}  // namespace platform
