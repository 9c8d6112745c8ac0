#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace lanehold {

// A cache whose entries go once no frame has used them for a while: what a scene stops
// drawing is released a little later, what it keeps drawing stays.
template <class Key, class Value>
class FrameCache {
 public:
  explicit FrameCache(std::uint64_t keepFrames) : keepFrames_(keepFrames) {}

  // The entry, marked as used in this frame, or nullptr.
  Value* Find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.value;
  }

  Value& Insert(Key key, Value value) {
    auto& entry = entries_[std::move(key)];
    entry = Entry{std::move(value), frame_};
    return entry.value;
  }

  // Ends a frame: drops the entries that the last `keepFrames` frames did not use.
  void EndFrame() {
    ++frame_;
    std::erase_if(entries_,
                  [this](const auto& item) { return frame_ - item.second.lastUsed > keepFrames_; });
  }

  std::size_t Size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Value value;
    std::uint64_t lastUsed = 0;
  };

  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t keepFrames_;
};

}  // namespace lanehold
