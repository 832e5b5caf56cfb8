#include <windows.h>

#include "framework/mapped_memory.h"

namespace pitboard {

// Committed pages are zero; Windows maps them as they are first touched.
MappedBlock::MappedBlock(std::size_t bytes) : m_bytes(bytes) {
  m_data = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (m_data == nullptr) throw std::bad_alloc();
}

MappedBlock::~MappedBlock() { VirtualFree(m_data, 0, MEM_RELEASE); }

}  // namespace pitboard
