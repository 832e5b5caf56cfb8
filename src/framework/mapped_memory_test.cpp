/*
 * Checks that mapped memory starts as zeros and can be written to its last byte, both as raw
 * blocks and as an object.
 */
#include "framework/mapped_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pitboard {
namespace {

struct Tables {
  int32_t count;
  char cells[300][1000];
};

TEST(MappedMemoryTest, BlocksAreZeroWritableAndApart) {
  constexpr std::size_t BYTES = 300 * 1000;
  MappedBlock first(BYTES);
  MappedBlock second(BYTES);
  auto* a = static_cast<unsigned char*>(first.data());
  auto* b = static_cast<unsigned char*>(second.data());
  EXPECT_TRUE(std::all_of(a, a + BYTES, [](unsigned char byte) { return byte == 0; }));
  std::memset(a, 0xA5, BYTES);
  EXPECT_EQ(a[BYTES - 1], 0xA5);
  // Checked after `first` was filled, so blocks that overlap would show 0xA5 here.
  EXPECT_TRUE(std::all_of(b, b + BYTES, [](unsigned char byte) { return byte == 0; }));
}

TEST(MappedMemoryTest, MappedObjectIsValueInitialised) {
  const Mapped<Tables> tables;
  EXPECT_EQ(tables->count, 0);
  EXPECT_EQ(tables->cells[299][999], 0);
  // The constant `tables` still gives a writable object, as a pointer would.
  tables->cells[299][999] = 'x';
  EXPECT_EQ((*tables).cells[299][999], 'x');
}

}  // namespace
}  // namespace pitboard
