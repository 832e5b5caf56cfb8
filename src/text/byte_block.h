#pragma once

// Where the CPU compares 16 bytes at once (SSE2: every x86-64), short texts are
// searched a block at a time rather than byte by byte.
#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace pitboard {

// 32 bytes looked at together: where a byte stands among them, a bit each (bit
// 0 for the first). All 32 are read, whatever part of them is wanted.
class ByteBlock {
 public:
  static constexpr std::size_t SIZE = 32;

  explicit ByteBlock(const char* bytes)
      : m_low(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes))),
        m_high(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + SIZE / 2))) {}

  uint64_t Positions(char byte) const {
    const __m128i wanted = _mm_set1_epi8(byte);
    const auto low = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(m_low, wanted)));
    const auto high = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(m_high, wanted)));
    return low | (static_cast<uint64_t>(high) << (SIZE / 2));
  }

  // The bits of the first `count` bytes (at most SIZE).
  static uint64_t First(std::size_t count) { return (uint64_t{1} << count) - 1; }

 private:
  __m128i m_low;
  __m128i m_high;
};

}  // namespace pitboard

#endif
