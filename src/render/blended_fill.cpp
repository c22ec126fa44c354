#include "render/blended_fill.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vajeh::render {

void FillBlendedRow(uint8_t* p, int count, Rgba c) {
  const unsigned a = c.a, keep = 255 - a;
  const uint8_t add[4] = {static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
                          static_cast<uint8_t>(c.b * a / 255), static_cast<uint8_t>(a)};
  int x = 0;
#ifdef __SSE2__
  // Four pixels at a time, in 16-bit lanes: a product of two bytes fits one,
  // and (v + 1 + (v >> 8)) >> 8 is v / 255 for all of them. Dimming the
  // whole screen under a panel is a translucent fill.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i adds = _mm_set1_epi32(
      static_cast<int>(add[0] | add[1] << 8 | add[2] << 16 | static_cast<unsigned>(add[3]) << 24));
  auto kept = [&](__m128i v) {
    v = _mm_mullo_epi16(v, keeps);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  for (; x + 4 <= count; x += 4, p += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i low = kept(_mm_unpacklo_epi8(v, zero)), high = kept(_mm_unpackhi_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p),
                     _mm_add_epi8(_mm_packus_epi16(low, high), adds));
  }
#endif
  for (; x < count; ++x, p += 4)
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(keep * p[i] / 255 + add[i]);
}

}  // namespace vajeh::render
