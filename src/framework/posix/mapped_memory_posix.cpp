#include <sys/mman.h>

#include "framework/mapped_memory.h"

namespace pitboard {
namespace {

#ifdef MAP_POPULATE
constexpr int MAPPED_AT_ONCE = MAP_POPULATE;
#else
constexpr int MAPPED_AT_ONCE = 0;
#endif

}  // namespace

MappedBlock::MappedBlock(std::size_t bytes) : m_bytes(bytes) {
  m_data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS | MAPPED_AT_ONCE, -1, 0);
  if (m_data == MAP_FAILED) throw std::bad_alloc();
}

MappedBlock::~MappedBlock() { munmap(m_data, m_bytes); }

}  // namespace pitboard
