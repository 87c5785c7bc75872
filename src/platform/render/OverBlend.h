#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Whether this processor blends with blendOver (it has AVX2); where not, pixman's own blend is
// the faster.
bool blendsOver();

// Lays rows of premultiplied ARGB pixels, faded by fade / 255, over premultiplied ARGB pixels as
// pixman's OVER through a solid mask does, to the last level: each source channel s becomes
// s × fade / 255, then each target channel d becomes s + d × (255 − the faded alpha) / 255, the
// products rounded as pixman rounds and the sum saturated. Strides count pixels; a source stride
// of 0 lays one row on every row. Eight pixels at a time; only where blendsOver().
void blendOver(const std::uint32_t* source, std::ptrdiff_t sourceStride, std::uint32_t* target,
               std::ptrdiff_t targetStride, int width, int height, int fade = 255);

}  // namespace platform
