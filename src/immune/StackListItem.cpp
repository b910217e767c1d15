/*
 * Builds production queue items, drawing their identifiers from the caller's generator, so an
 * equally seeded generator repeats the same identifiers.
 */
#include "immune/StackListItem.h"

#include <array>

StackListItem StackListItem::make(int32_t typeindex, std::mt19937_64& source) {
  StackListItem item;
  item._guid = newGuid(source);
  item._typeindex = typeindex;
  return item;
}

std::string StackListItem::newGuid(std::mt19937_64& source) {
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 8) {
    uint64_t word = source();
    // Shifting takes the lowest byte first, whatever the machine's byte order.
    for (size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  // Only the high four bits change: 0xAB becomes 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 produce the 8-4-4-4-12 grouping, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0F]);
  }
  return text;
}
