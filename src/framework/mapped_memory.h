#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace pitboard {

// Zero-filled memory taken from the system for data that will fill it: every
// page is mapped when the block is made, in one call, rather than by a page
// fault when it is first written. On a virtual machine each fault costs
// microseconds, and the tables of a large log fill forty pages. Throws
// std::bad_alloc when the system has no room.
class MappedBlock {
 public:
  explicit MappedBlock(std::size_t bytes);
  ~MappedBlock();
  MappedBlock(const MappedBlock&) = delete;
  MappedBlock& operator=(const MappedBlock&) = delete;

  void* data() const { return m_data; }
  std::size_t size() const { return m_bytes; }

 private:
  void* m_data;
  std::size_t m_bytes;
};

// A value-initialised T in a MappedBlock of its own.
template <typename T>
class Mapped {
  static_assert(std::is_trivially_destructible_v<T>, "the block is released without destroying T");

 public:
  Mapped() : m_block(sizeof(T)), m_object(new (m_block.data()) T()) {}

  T& operator*() const { return *m_object; }
  T* operator->() const { return m_object; }

 private:
  MappedBlock m_block;
  T* m_object;
};

}  // namespace pitboard
