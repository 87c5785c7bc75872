/*
 * Decodes and encodes LZMA-alone streams in memory through liblzma, returning either the bytes or
 * an error text. Decoding reads the size from the header itself, refuses one over the cap, then
 * lets liblzma parse the same header again and grows the output buffer as data arrives. Encoding
 * writes the 13 header bytes by hand and appends the output of a raw encoder, so the header must
 * describe exactly the options that encoder was given.
 */
#include "platform/formats/Lzma.h"

#include <algorithm>

#include <lzma.h>

namespace platform {

namespace {

constexpr std::uint64_t kUnknownSize = ~std::uint64_t{0};
constexpr std::size_t kFirstChunk = 64 * 1024;

// Frees the coder on every return path.
struct Stream {
  lzma_stream strm = LZMA_STREAM_INIT;
  ~Stream() { lzma_end(&strm); }
};

std::string describe(lzma_ret ret) {
  switch (ret) {
    case LZMA_BUF_ERROR:
      return "LZMA stream is truncated";
    case LZMA_DATA_ERROR:
      return "LZMA stream is corrupt";
    case LZMA_FORMAT_ERROR:
      return "LZMA header is invalid";
    case LZMA_OPTIONS_ERROR:
      return "LZMA options are not supported";
    case LZMA_MEMLIMIT_ERROR:
      return "LZMA dictionary exceeds the memory limit";
    case LZMA_MEM_ERROR:
      return "LZMA ran out of memory";
    default:
      return "LZMA error " + std::to_string(static_cast<int>(ret));
  }
}

Lzma::Result failure(std::string error) {
  Lzma::Result result;
  result.error = std::move(error);
  return result;
}

}  // namespace

Lzma::Result Lzma::decodeAlone(const void* data, std::size_t size, std::size_t maxOutput,
                               std::uint64_t memoryLimit) {
  const auto* in = static_cast<const std::uint8_t*>(data);
  if (size < kHeaderSize) return failure("LZMA stream is shorter than its header");
  std::uint64_t declared = 0;
  // Bytes 5 to 12 hold the size, least significant first, so the loop starts at the top byte. With
  // byte 6 equal to 1 and the others 0 the result is 256.
  for (int i = 12; i >= 5; --i) declared = declared << 8 | in[i];
  if (declared != kUnknownSize && declared > maxOutput) {
    return failure("LZMA stream declares " + std::to_string(declared) +
                   " bytes, more than the limit of " + std::to_string(maxOutput));
  }

  Stream s;
  lzma_ret ret = lzma_alone_decoder(&s.strm, memoryLimit);
  if (ret != LZMA_OK) return failure(describe(ret));
  s.strm.next_in = in;
  s.strm.avail_in = size;

  // The buffer grows with the output, so a header that lies about the size costs nothing.
  const std::size_t limit =
      declared == kUnknownSize ? maxOutput : static_cast<std::size_t>(declared);
  Result result;
  std::vector<std::uint8_t>& out = result.bytes;
  // With a limit of 1 MiB, 100 bytes of input start at 65536 and 100000 bytes start at 400000. A
  // limit of 0 gives an empty buffer and goes straight to the probe below.
  out.resize(std::min(limit, std::max(kFirstChunk, size * 4)));
  s.strm.next_out = out.data();
  s.strm.avail_out = out.size();
  for (;;) {
    if (s.strm.avail_out == 0) {
      const std::size_t used = out.size();
      if (used >= limit) {
        // Full: the stream may end here, or it has more to give than allowed.
        std::uint8_t probe = 0;
        s.strm.next_out = &probe;
        s.strm.avail_out = 1;
        // A full buffer does not tell whether the stream is over, so one spare byte is offered.
        // The stream end with that byte unused means an exact fit, a filled byte means too much
        // output. Missing input ends the loop with LZMA_BUF_ERROR.
        do {
          ret = lzma_code(&s.strm, LZMA_FINISH);
        } while (ret == LZMA_OK && s.strm.avail_out == 1);
        if (ret == LZMA_STREAM_END && s.strm.avail_out == 1) return result;
        if (s.strm.avail_out == 0) {
          return failure("LZMA output exceeds the limit of " + std::to_string(maxOutput));
        }
        return failure(describe(ret));
      }
      // Doubles up to the limit: with a limit of 100000, 65536 grows to 100000. The resize may
      // move the buffer, so next_out is set again from its start.
      out.resize(std::min(limit, std::max(used * 2, kFirstChunk)));
      s.strm.next_out = out.data() + used;
      s.strm.avail_out = out.size() - used;
    }
    ret = lzma_code(&s.strm, LZMA_FINISH);
    if (ret == LZMA_STREAM_END) break;
    if (ret != LZMA_OK) return failure(describe(ret));
  }
  out.resize(out.size() - s.strm.avail_out);
  return result;
}

Lzma::Result Lzma::encodeAlone(const void* data, std::size_t size, std::uint32_t preset) {
  lzma_options_lzma options;
  // liblzma returns true here when the preset is not supported.
  if (lzma_lzma_preset(&options, preset)) return failure("LZMA preset is not supported");
  options.ext_flags = 0;  // no end marker: the size is in the header
  const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

  Result result;
  std::vector<std::uint8_t>& out = result.bytes;
  // Packs three options into one byte: pb 2, lp 0 and lc 3 give (2 * 5 + 0) * 9 + 3 = 93.
  out.push_back(static_cast<std::uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc));
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<std::uint8_t>(options.dict_size >> (8 * i)));
  for (int i = 0; i < 8; ++i) {
    out.push_back(static_cast<std::uint8_t>(std::uint64_t{size} >> (8 * i)));
  }

  Stream s;
  lzma_ret ret = lzma_raw_encoder(&s.strm, filters);
  if (ret != LZMA_OK) return failure(describe(ret));
  s.strm.next_in = static_cast<const std::uint8_t*>(data);
  s.strm.avail_in = size;
  out.resize(kHeaderSize + lzma_stream_buffer_bound(size));
  s.strm.next_out = out.data() + kHeaderSize;
  s.strm.avail_out = out.size() - kHeaderSize;
  ret = lzma_code(&s.strm, LZMA_FINISH);
  // LZMA_OK after LZMA_FINISH means the encoder still has output to deliver, so the loop adds room
  // until the stream ends.
  while (ret == LZMA_OK) {
    const std::size_t used = out.size() - s.strm.avail_out;
    out.resize(out.size() * 2);
    s.strm.next_out = out.data() + used;
    s.strm.avail_out = out.size() - used;
    ret = lzma_code(&s.strm, LZMA_FINISH);
  }
  if (ret != LZMA_STREAM_END) return failure(describe(ret));
  out.resize(out.size() - s.strm.avail_out);
  return result;
}

}  // namespace platform
