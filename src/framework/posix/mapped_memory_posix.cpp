#include <sys/mman.h>

#include <cstdlib>

#include "framework/mapped_memory.h"

namespace pitboard {
namespace {

#ifdef MAP_POPULATE
constexpr int MAPPED_AT_ONCE = MAP_POPULATE;
#else
constexpr int MAPPED_AT_ONCE = 0;
#endif

// AddressSanitizer watches the heap and not mappings: under it a block comes
// from the heap, so that a read or a write past its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ON_HEAP = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ON_HEAP = true;
#else
constexpr bool ON_HEAP = false;
#endif
#else
constexpr bool ON_HEAP = false;
#endif

}  // namespace

MappedBlock::MappedBlock(std::size_t bytes) : m_bytes(bytes) {
  if constexpr (ON_HEAP) {
    m_data = std::calloc(bytes, 1);
    if (m_data == nullptr) throw std::bad_alloc();
    return;
  }
  m_data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS | MAPPED_AT_ONCE, -1, 0);
  if (m_data == MAP_FAILED) throw std::bad_alloc();
}

MappedBlock::~MappedBlock() {
  if constexpr (ON_HEAP) {
    std::free(m_data);
  } else {
    munmap(m_data, m_bytes);
  }
}

}  // namespace pitboard
