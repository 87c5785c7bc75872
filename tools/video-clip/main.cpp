// video-clip OUTPUT_FILE DURATION_MS [WIDTH HEIGHT]: writes a stand-in VP8 WebM clip, 160 × 120
// pixels unless told, at 25 frames a second: a white square crossing a background whose
// colour drifts, so every frame differs from the one before.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

namespace {

constexpr int kFps = 25;

// Draws one picture straight into the Y, U and V planes. Rows are addressed through linesize,
// which may be larger than the width because of padding.
void paint(AVFrame& frame, int index, int frames) {
  const int width = frame.width, height = frame.height;
  const int side = std::max(2, std::min(width, height) / 5);
  // Moves the square from the left edge on the first frame to the right edge on the last. At 160 ×
  // 120 the side is 24, so over 25 frames left runs from 0 to 136, with 68 at index 12. A single
  // frame divides by 1 instead of 0.
  const int left = (width - side) * index / (frames > 1 ? frames - 1 : 1);
  const int top = (height - side) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inSquare = x >= left && x < left + side && y >= top && y < top + side;
      // The background brightness stays within 40 to 159, so the square at 235 stands out; the
      // pattern shifts by three columns a frame.
      frame.data[0][y * frame.linesize[0] + x] =
          static_cast<std::uint8_t>(inSquare ? 235 : 40 + (x + index * 3) % 120);
    }
  }
  // In 4:2:0 the colour planes have half the resolution; rounding up covers the last row and
  // column of odd sizes.
  for (int y = 0; y < (height + 1) / 2; ++y) {
    for (int x = 0; x < (width + 1) / 2; ++x) {
      frame.data[1][y * frame.linesize[1] + x] = static_cast<std::uint8_t>(90 + index % 60);
      frame.data[2][y * frame.linesize[2] + x] = static_cast<std::uint8_t>(170 - index % 60);
    }
  }
}

// Writes out the packets the encoder has ready. True means it wants another frame or, after the
// final flush, has ended; false means an encoding or writing error.
bool drain(AVCodecContext& codec, AVFormatContext& out, AVStream& stream, AVPacket& packet) {
  for (;;) {
    const int got = avcodec_receive_packet(&codec, &packet);
    if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
    if (got < 0) return false;
    // The encoder counts in frames but the muxer picks its own unit when the header is written.
    // With WebM's milliseconds, frame 1 becomes 40.
    av_packet_rescale_ts(&packet, codec.time_base, stream.time_base);
    packet.stream_index = stream.index;
    // Takes over the packet's data and leaves the packet blank, ready for the next round.
    if (av_interleaved_write_frame(&out, &packet) < 0) return false;
  }
}

int fail(const std::string& what) {
  std::cerr << "video-clip: " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  av_log_set_level(AV_LOG_ERROR);
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: video-clip OUTPUT_FILE DURATION_MS [WIDTH HEIGHT]\n";
    return 2;
  }
  const std::string path = argv[1];
  // Rounds down to whole frames: 1000 ms gives 25, 40 ms gives 1, and 39 ms gives 0, which is
  // refused below, as is text that atoi reads as 0.
  const int frames = std::atoi(argv[2]) * kFps / 1000;
  const int width = argc == 5 ? std::atoi(argv[3]) : 160;
  const int height = argc == 5 ? std::atoi(argv[4]) : 120;
  if (frames < 1) return fail("the duration must be at least one frame");
  if (width < 2 || height < 2 || width > 16383 || height > 16383)
    return fail("the size must be 2 to 16383 pixels a side");

  const AVCodec* encoder = avcodec_find_encoder_by_name("libvpx");
  if (!encoder) return fail("no VP8 encoder in libavcodec");
  AVFormatContext* out = nullptr;
  if (avformat_alloc_output_context2(&out, nullptr, "webm", path.c_str()) < 0)
    return fail("no WebM muxer");
  AVStream* stream = avformat_new_stream(out, nullptr);
  AVCodecContext* codec = avcodec_alloc_context3(encoder);
  codec->width = width;
  codec->height = height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = AVRational{1, kFps};
  codec->framerate = AVRational{kFps, 1};
  codec->bit_rate = 200000;
  codec->gop_size = kFps;
  codec->thread_count = 1;
  // Must be set before avcodec_open2, which is when the encoder decides where its global headers
  // go.
  if (out->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  av_opt_set_int(codec->priv_data, "auto-alt-ref", 0, 0);
  // With no look-ahead and no alternate reference frames, the encoder need not hold frames back.
  av_opt_set_int(codec->priv_data, "lag-in-frames", 0, 0);
  if (avcodec_open2(codec, encoder, nullptr) < 0) return fail("the VP8 encoder refused");
  // Copied after opening, so that the stream also gets what the encoder filled in.
  avcodec_parameters_from_context(stream->codecpar, codec);
  stream->time_base = codec->time_base;
  stream->avg_frame_rate = codec->framerate;
  if (avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return fail("cannot write " + path);
  if (avformat_write_header(out, nullptr) < 0) return fail("cannot write the header");

  AVFrame* frame = av_frame_alloc();
  frame->format = codec->pix_fmt;
  frame->width = width;
  frame->height = height;
  av_frame_get_buffer(frame, 0);
  AVPacket* packet = av_packet_alloc();
  for (int i = 0; i < frames; ++i) {
    // The encoder may still hold a reference to the last picture; this gives the frame a buffer of
    // its own before paint overwrites it.
    av_frame_make_writable(frame);
    paint(*frame, i, frames);
    frame->pts = i;
    if (avcodec_send_frame(codec, frame) < 0 || !drain(*codec, *out, *stream, *packet))
      return fail("encoding failed");
  }
  // A null frame starts the flush, so drain now runs until the encoder reports its end; the
  // trailer must come after these last packets.
  if (avcodec_send_frame(codec, nullptr) < 0 || !drain(*codec, *out, *stream, *packet))
    return fail("encoding failed");
  if (av_write_trailer(out) < 0) return fail("cannot write the trailer");

  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avio_closep(&out->pb);
  avformat_free_context(out);
  return 0;
}
