#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

#include "platform/save/CheatingDetector.h"

namespace lanehold {

namespace protected_value_detail {
// A fresh random key for one stored value.
std::uint64_t NewKey();
}  // namespace protected_value_detail

template <class T>
concept ProtectableValue = std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, bool>;

template <class T>
concept ProtectableNumber = ProtectableValue<T> && !std::same_as<T, bool>;

// A value that memory editors cannot find or change unnoticed, used as the plain value would be.
// It is held XOR-ed with a random key, plus a check copy under a second key; both keys change
// with every Set. When the two disagree the stored words were altered from outside: Get reports
// it to the CheatingDetector, restores the value from the check copy and returns that.
template <ProtectableValue T>
class ProtectedValue {
 public:
  // Implicit, like the plain value it stands for.
  ProtectedValue(T value = T{}) { Set(value); }

  T Get() const {
    const Bits value = scrambled_ ^ key_;
    const Bits lastGood = check_ ^ checkKey_;
    if (value != lastGood) ReportAndRestore(lastGood);
    return FromBits(lastGood);
  }

  void Set(T value) {
    key_ = protected_value_detail::NewKey();
    checkKey_ = protected_value_detail::NewKey();
    scrambled_ = ToBits(value) ^ key_;
    check_ = ToBits(value) ^ checkKey_;
  }

  operator T() const { return Get(); }

  ProtectedValue& operator=(T value) {
    Set(value);
    return *this;
  }

  ProtectedValue& operator+=(T delta) requires ProtectableNumber<T> {
    Set(Get() + delta);
    return *this;
  }

  ProtectedValue& operator-=(T delta) requires ProtectableNumber<T> {
    Set(Get() - delta);
    return *this;
  }

  ProtectedValue& operator++() requires ProtectableNumber<T> { return *this += T{1}; }

  ProtectedValue& operator--() requires ProtectableNumber<T> { return *this -= T{1}; }

  T operator++(int) requires ProtectableNumber<T> {
    const T old = Get();
    Set(old + T{1});
    return old;
  }

  T operator--(int) requires ProtectableNumber<T> {
    const T old = Get();
    Set(old - T{1});
    return old;
  }

  // Test-only: flips one stored bit, as a memory editor would.
  void CorruptForTest() { scrambled_ ^= 1; }

 private:
  using Bits = std::uint64_t;

  static Bits ToBits(T value) {
    if constexpr (std::same_as<T, float>)
      return std::bit_cast<std::uint32_t>(value);
    else if constexpr (std::same_as<T, bool>)
      return value ? 1 : 0;
    else
      return static_cast<Bits>(value);
  }

  static T FromBits(Bits bits) {
    if constexpr (std::same_as<T, float>)
      return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    else if constexpr (std::same_as<T, bool>)
      return bits != 0;
    else
      return static_cast<T>(bits);
  }

  void ReportAndRestore(Bits lastGood) const {
    CheatingDetector::ReportTampering(
        "a protected value in memory was changed while the game ran; the saves are as they were "
        "before it: start the game again");
    scrambled_ = lastGood ^ key_;
  }

  Bits key_ = 0;
  Bits checkKey_ = 0;
  // Mutable so that a Get that finds the stored word altered can put it right.
  mutable Bits scrambled_ = 0;
  Bits check_ = 0;
};

}  // namespace lanehold
