#include "platform/render/OverBlend.h"

#include <immintrin.h>

namespace platform {

namespace {

// Each 16-bit lane of values (0 to 255) times the lane of by (0 to 255) over 255, rounded as
// (t + 0x80) × 0x101 >> 16.
__attribute__((target("avx2"))) __m256i times(__m256i values, __m256i by) {
  const __m256i t = _mm256_adds_epu16(_mm256_mullo_epi16(values, by), _mm256_set1_epi16(0x80));
  return _mm256_mulhi_epu16(t, _mm256_set1_epi16(0x101));
}

// Each channel of eight pixels times fade (in every 16-bit lane, 0 to 255) over 255.
__attribute__((target("avx2"))) __m256i faded(__m256i sv, __m256i fade) {
  const __m256i zero = _mm256_setzero_si256();
  return _mm256_packus_epi16(times(_mm256_unpacklo_epi8(sv, zero), fade),
                             times(_mm256_unpackhi_epi8(sv, zero), fade));
}

// Eight source pixels over eight target pixels: each channel d to s + d × (255 − alpha) / 255,
// the sum saturated.
__attribute__((target("avx2"))) __m256i overLanes(__m256i sv, __m256i dv) {
  const __m256i zero = _mm256_setzero_si256();
  // Each pixel's alpha byte into its four channels, turned to 255 − alpha.
  const __m256i alphaBytes =
      _mm256_setr_epi8(3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 3, 3, 3, 3, 7, 7, 7,
                       7, 11, 11, 11, 11, 15, 15, 15, 15);
  const __m256i rest = _mm256_xor_si256(_mm256_shuffle_epi8(sv, alphaBytes), _mm256_set1_epi8(-1));
  const __m256i lo = times(_mm256_unpacklo_epi8(dv, zero), _mm256_unpacklo_epi8(rest, zero));
  const __m256i hi = times(_mm256_unpackhi_epi8(dv, zero), _mm256_unpackhi_epi8(rest, zero));
  return _mm256_adds_epu8(sv, _mm256_packus_epi16(lo, hi));
}

__attribute__((target("avx2"))) void blendRows(const std::uint32_t* source,
                                               std::ptrdiff_t sourceStride, std::uint32_t* target,
                                               std::ptrdiff_t targetStride, int width, int height,
                                               int fade) {
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000));
  const __m256i fadeLanes = _mm256_set1_epi16(static_cast<short>(fade));
  const bool unfaded = fade == 255;
  // The lanes of a row's last pixels, fewer than eight.
  const int blocks = width & ~7;
  const __m256i tail = _mm256_cmpgt_epi32(_mm256_set1_epi32(width - blocks),
                                          _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* s = source + y * sourceStride;
    std::uint32_t* d = target + y * targetStride;
    for (int x = 0; x < blocks; x += 8) {
      __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
      // See-through pixels change nothing, opaque ones unfaded are copied.
      if (_mm256_testz_si256(sv, sv)) continue;
      auto* at = reinterpret_cast<__m256i*>(d + x);
      if (unfaded &&
          _mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sv, alphas), alphas)) == -1) {
        _mm256_storeu_si256(at, sv);
        continue;
      }
      if (!unfaded) sv = faded(sv, fadeLanes);
      _mm256_storeu_si256(at, overLanes(sv, _mm256_loadu_si256(at)));
    }
    if (blocks == width) continue;
    __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + blocks), tail);
    if (_mm256_testz_si256(sv, sv)) continue;
    if (!unfaded) sv = faded(sv, fadeLanes);
    int* at = reinterpret_cast<int*>(d + blocks);
    _mm256_maskstore_epi32(at, tail, overLanes(sv, _mm256_maskload_epi32(at, tail)));
  }
}

}  // namespace

bool blendsOver() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

void blendOver(const std::uint32_t* source, std::ptrdiff_t sourceStride, std::uint32_t* target,
               std::ptrdiff_t targetStride, int width, int height, int fade) {
  blendRows(source, sourceStride, target, targetStride, width, height, fade);
}

}  // namespace platform
