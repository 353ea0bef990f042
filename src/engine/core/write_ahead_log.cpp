#include "engine/core/write_ahead_log.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {
namespace {

constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
// The low bit tells in which order the sums read the words of the log.
constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kMagicOfBigEndianSums = 0x377f0683;

uint32_t BigEndian(const char* bytes) {
  const auto* unsigned_bytes = reinterpret_cast<const unsigned char*>(bytes);
  return uint32_t{unsigned_bytes[0]} << 24 | uint32_t{unsigned_bytes[1]} << 16 | uint32_t{unsigned_bytes[2]} << 8 |
         uint32_t{unsigned_bytes[3]};
}

uint32_t LittleEndian(const char* bytes) {
  const auto* unsigned_bytes = reinterpret_cast<const unsigned char*>(bytes);
  return uint32_t{unsigned_bytes[3]} << 24 | uint32_t{unsigned_bytes[2]} << 16 | uint32_t{unsigned_bytes[1]} << 8 |
         uint32_t{unsigned_bytes[0]};
}

// The two running sums that the log keeps, over pairs of 32-bit words. The stored sums are big-endian whatever the
// order of the words summed.
struct Sum {
  uint32_t first = 0;
  uint32_t second = 0;

  static Sum StoredAt(const char* bytes) { return {BigEndian(bytes), BigEndian(bytes + 4)}; }

  bool operator==(const Sum&) const = default;
};

Sum Summed(Sum sum, std::string_view bytes, bool big_endian) {
  for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    const char* words = bytes.data() + at;
    sum.first += (big_endian ? BigEndian(words) : LittleEndian(words)) + sum.second;
    sum.second += (big_endian ? BigEndian(words + 4) : LittleEndian(words + 4)) + sum.first;
  }
  return sum;
}

}  // namespace

bool HoldsCommitsPastDamage(const Path& log) {
  std::ifstream in(log, std::ios::binary);
  std::string header(kHeaderSize, '\0');
  if (!in.read(header.data(), kHeaderSize)) return false;
  const uint32_t magic = BigEndian(header.data());
  const uint32_t page_size = BigEndian(header.data() + 8);
  if (magic != kMagic && magic != kMagicOfBigEndianSums) return false;
  if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0) return false;
  const bool big_endian = magic == kMagicOfBigEndianSums;
  const std::string_view salts = std::string_view(header).substr(16, 8);
  Sum before = Sum::StoredAt(header.data() + 24);
  if (Summed({}, std::string_view(header).substr(0, 24), big_endian) != before) return false;

  // Each frame: its page's number, the file's size in pages where it ends a commit and else 0, the header's salts,
  // and the sums of its first 8 bytes and its page, run on from those of the frame before it.
  std::string frame(kFrameHeaderSize + page_size, '\0');
  const std::string_view bytes(frame);
  bool past_damage = false;
  while (in.read(frame.data(), static_cast<std::streamsize>(frame.size()))) {
    const Sum stored = Sum::StoredAt(frame.data() + 16);
    const Sum summed =
        Summed(Summed(before, bytes.substr(0, 8), big_endian), bytes.substr(kFrameHeaderSize), big_endian);
    const bool holds = bytes.substr(8, 8) == salts && summed == stored;
    if (!past_damage) {
      past_damage = !holds || BigEndian(frame.data()) == 0;
    } else if (holds && BigEndian(frame.data() + 4) != 0) {
      return true;
    }
    before = stored;
  }
  return false;
}

}  // namespace engine
