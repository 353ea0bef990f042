// What a frame shows, written out as bytes: two frames with the same bytes look the same. A frame that would look
// just like the one on the screen need not be drawn.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class DrawList;
class Material;

class FrameSignature {
 public:
  void Clear();

  // Only for values whose every byte means something: no padding, and no pointers to what may change.
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_destructible_v<T>, "its bytes are all of it");
    Bytes(&value, sizeof value);
  }
  template <class T>
  void AddAll(std::span<const T> values) {
    static_assert(std::is_trivially_destructible_v<T>, "its bytes are all of it");
    Add(values.size());
    Bytes(values.data(), values.size_bytes());
  }
  void Add(std::string_view text);
  // What the camera sees and how it lights it. Meshes and textures are kept alive with the signature, so that nothing
  // new can take the address of one while this is compared with the next frame's.
  void Add(const DrawList& list);

  bool operator==(const FrameSignature& other) const { return bytes_ == other.bytes_; }

 private:
  void Bytes(const void* data, size_t size);
  void Add(const Material* material);

  std::vector<std::byte> bytes_;
  std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace engine
