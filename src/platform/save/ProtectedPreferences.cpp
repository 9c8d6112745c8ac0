/*
 * Stores ints, floats and strings in a Preferences store as scrambled hex text with a keyed check
 * value, and reports entries that fail the check. A setter turns its value into bytes, Write puts
 * a type letter in front, and Encode adds the check; Read undoes this and hands the bytes back to
 * the getter. Both directions depend on an install key kept in the same store, which the first
 * write creates. A missing entry, or one of another type, gives the fallback without a report,
 * whereas text that does not decode goes to ReportTampered.
 */
#include "platform/save/ProtectedPreferences.h"

#include <array>
#include <bit>
#include <charconv>
#include <initializer_list>
#include <random>

#include "platform/save/CheatingDetector.h"

namespace lanehold {

namespace {

// The type letter is the first plain byte of each entry and is covered by its check. Changing a
// letter would make entries already saved read as another type.
constexpr char kIntType = 'i';
constexpr char kFloatType = 'f';
constexpr char kStringType = 's';
// A 64-bit word at four bits a digit. Decode splits the stored text at this position.
constexpr std::size_t kCheckDigits = 16;

// ---- Hashing and the keystream (FNV-1a and the splitmix64 finaliser) ----

std::uint64_t Fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char byte : bytes) {
    // Goes through unsigned char because a negative char would be sign-extended and flip the upper
    // 56 bits too.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// Spreads each input bit over the whole word. The multiplications carry only upwards, so the right
// shifts are what bring high bits down to the low ones.
std::uint64_t Finalise(std::uint64_t word) {
  word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9ULL;
  word = (word ^ (word >> 27)) * 0x94d049bb133111ebULL;
  return word ^ (word >> 31);
}

// Lowest byte first whatever the machine's byte order, so hashes and stored values do not depend
// on it: 258 gives 02 01 and six zero bytes.
std::string WordBytes(std::uint64_t word) {
  std::string bytes(8, '\0');
  for (auto& byte : bytes) {
    byte = static_cast<char>(word & 0xff);
    word >>= 8;
  }
  return bytes;
}

// Each part is hashed with its length, so that ("ab", "c") and ("a", "bc") differ.
std::uint64_t KeyedHash(std::uint64_t key, std::initializer_list<std::string_view> parts) {
  std::uint64_t hash = Fnv1a(0xcbf29ce484222325ULL, WordBytes(key));
  for (const auto part : parts) hash = Fnv1a(Fnv1a(hash, WordBytes(part.size())), part);
  return Finalise(hash);
}

// XOR with a keystream that depends on the install key and the entry's key; its own inverse.
std::string Scrambled(std::uint64_t installKey, std::string_view entryKey, std::string_view bytes) {
  // The label "stream" keeps this hash apart from the "check" one made from the same keys.
  std::uint64_t state = KeyedHash(installKey, {"stream", entryKey});
  std::string result(bytes);
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Each state gives eight bytes of stream, lowest first: byte 9 uses the second state, shifted
    // right by 8 × 1 bits.
    if (i % 8 == 0) state += 0x9e3779b97f4a7c15ULL;
    const auto stream = Finalise(state) >> (8 * (i % 8));
    result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^ (stream & 0xff));
  }
  return result;
}

// A bound value's check also covers the binding; an unbound one's is the form written before
// values could be bound.
std::uint64_t CheckValue(std::uint64_t installKey, std::string_view entryKey,
                         std::string_view plain, std::string_view binding) {
  if (binding.empty()) return KeyedHash(installKey, {"check", entryKey, plain});
  return KeyedHash(installKey, {"check", entryKey, plain, binding});
}

// ---- Text form ----

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Filled from the right, so small words keep their leading zeros: 0x1f gives fourteen zeros and
// then "1f". ParseWordHex relies on the fixed length.
std::string WordHex(std::uint64_t word) {
  std::string text(kCheckDigits, '0');
  for (auto digit = text.rbegin(); digit != text.rend(); ++digit, word >>= 4) {
    *digit = kHexDigits[word & 0xf];
  }
  return text;
}

std::optional<std::uint64_t> ParseWordHex(std::string_view text) {
  std::uint64_t word = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word, 16);
  // from_chars is content with fewer digits and stops quietly at a foreign character, so the
  // length and the end are checked as well. Sixteen digits cannot overflow the word.
  if (text.size() != kCheckDigits || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return word;
}

std::string BytesHex(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    // Without the cast a negative char would give an index outside the digit table.
    text += kHexDigits[static_cast<unsigned char>(byte) >> 4];
    text += kHexDigits[static_cast<unsigned char>(byte) & 0xf];
  }
  return text;
}

std::optional<std::string> ParseBytesHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    unsigned byte = 0;
    const auto pair = text.substr(i, 2);
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + 2, byte, 16);
    // The end check catches a pair such as "7g", where from_chars reads the 7 and reports no
    // error. Empty text passes and gives no bytes, which Decode turns down.
    if (error != std::errc{} || end != pair.data() + 2) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

// The stored form: the check value's 16 hex digits, then the scrambled type and value bytes.
std::string Encode(std::uint64_t installKey, std::string_view entryKey, std::string_view plain,
                   std::string_view binding) {
  // The check is made over the plain bytes, so Decode has to unscramble before it can compare. An
  // int has one type byte and four value bytes, so its text is 16 + 10 = 26 characters long.
  return WordHex(CheckValue(installKey, entryKey, plain, binding)) +
         BytesHex(Scrambled(installKey, entryKey, plain));
}

// The type and value bytes, or nothing when the text is not in the stored form or fails its check.
std::optional<std::string> Decode(std::uint64_t installKey, std::string_view entryKey,
                                  std::string_view text, std::string_view binding) {
  const auto check = ParseWordHex(text.substr(0, kCheckDigits));
  // The min keeps substr from throwing on text shorter than the check; such text then fails in
  // ParseWordHex.
  const auto scrambled = ParseBytesHex(text.substr(std::min(text.size(), kCheckDigits)));
  // Refusing an empty value part guarantees a type letter, which Read takes with front().
  if (!check || !scrambled || scrambled->empty()) return std::nullopt;
  auto plain = Scrambled(installKey, entryKey, *scrambled);
  const bool bound = CheckValue(installKey, entryKey, plain, binding) == *check;
  // An entry written without a binding is accepted under any binding, so older values still read;
  // GetIntBoundTo then rewrites them.
  if (!bound && CheckValue(installKey, entryKey, plain, {}) != *check) return std::nullopt;
  return plain;
}

// ---- Values as bytes ----

std::string WordBytes32(std::uint32_t word) {
  return WordBytes(word).substr(0, 4);
}

std::optional<std::uint32_t> ParseWord32(const std::string& bytes) {
  if (bytes.size() != 4) return std::nullopt;
  std::uint32_t word = 0;
  // Goes from the last byte to the first, undoing WordBytes: 02 01 00 00 builds up 0, 0, 1 and
  // then 1 × 256 + 2 = 258.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    word = (word << 8) | static_cast<unsigned char>(*byte);
  }
  return word;
}

std::uint64_t NewInstallKey() {
  std::random_device device;
  // Each draw gives 32 bits; the shifted one fills the upper half and the other the lower.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

ProtectedPreferences::ProtectedPreferences(Preferences& store) : store_(store) {}

int ProtectedPreferences::GetInt(std::string_view key, int fallback) const {
  const auto bytes = Read(key, kIntType);
  const auto word = bytes ? ParseWord32(*bytes) : std::nullopt;
  // The entry passed its check and has the right type but is not four bytes long, so it does not
  // hold what Write stores for an int.
  if (bytes && !word) ReportTampered(key);
  return word ? static_cast<int>(*word) : fallback;
}

int ProtectedPreferences::GetIntAcceptingPlain(std::string_view key, int fallback) const {
  // An entry held as a plain int is returned without a check; all others take the protected path.
  return store_.HoldsInt(key) ? store_.GetInt(key) : GetInt(key, fallback);
}

int ProtectedPreferences::GetInt(std::string_view key, IntRange range, int fallback) const {
  return InRange(key, GetInt(key, fallback), range, fallback);
}

int ProtectedPreferences::GetIntAcceptingPlain(std::string_view key, IntRange range,
                                               int fallback) const {
  return InRange(key, GetIntAcceptingPlain(key, fallback), range, fallback);
}

int ProtectedPreferences::GetIntBoundTo(std::string_view key, std::string_view binding,
                                        IntRange range, int fallback) const {
  const auto bytes = Read(key, kIntType, binding);
  const auto word = bytes ? ParseWord32(*bytes) : std::nullopt;
  if (bytes && !word) ReportTampered(key);
  // Read cut off the type letter, so it is put back before encoding. This has to precede InRange,
  // which may delete the entry: binding afterwards would store the bad value again.
  if (word) BindInPlace(key, kIntType + *bytes, binding);
  return InRange(key, word ? static_cast<int>(*word) : fallback, range, fallback);
}

// A value written before it was bound is bound from now on (saved with the next save).
void ProtectedPreferences::BindInPlace(std::string_view key, const std::string& plain,
                                       std::string_view binding) const {
  const auto installKey = InstallKey();
  if (!installKey) return;
  const std::string bound = Encode(*installKey, key, plain, binding);
  // Encoding the same input gives the same text, so an entry already bound is left alone.
  if (store_.GetString(key) != bound) store_.SetString(key, bound);
}

void ProtectedPreferences::SetIntBoundTo(std::string_view key, int value,
                                         std::string_view binding) {
  Write(key, kIntType, WordBytes32(static_cast<std::uint32_t>(value)), binding);
}

int ProtectedPreferences::InRange(std::string_view key, int value, IntRange range,
                                  int fallback) const {
  if (range.Contains(value)) return value;
  // Changes the store as well as reporting: the entry is removed and the file saved, so the next
  // read finds no entry and gives the fallback.
  store_.SetEntryAside(key, "holds " + std::to_string(value) + ", expected a whole number from " +
                                std::to_string(range.min) + " to " + std::to_string(range.max));
  return fallback;
}

float ProtectedPreferences::GetFloat(std::string_view key, float fallback) const {
  const auto bytes = Read(key, kFloatType);
  const auto word = bytes ? ParseWord32(*bytes) : std::nullopt;
  if (bytes && !word) ReportTampered(key);
  return word ? std::bit_cast<float>(*word) : fallback;
}

std::string ProtectedPreferences::GetString(std::string_view key, std::string_view fallback) const {
  auto bytes = Read(key, kStringType);
  return bytes ? std::move(*bytes) : std::string(fallback);
}

void ProtectedPreferences::SetInt(std::string_view key, int value) {
  Write(key, kIntType, WordBytes32(static_cast<std::uint32_t>(value)));
}

void ProtectedPreferences::SetFloat(std::string_view key, float value) {
  // The bit pattern is stored, not a decimal text, so each float comes back exactly, infinities
  // included.
  Write(key, kFloatType, WordBytes32(std::bit_cast<std::uint32_t>(value)));
}

void ProtectedPreferences::SetString(std::string_view key, std::string_view value) {
  Write(key, kStringType, value);
}

bool ProtectedPreferences::HasKey(std::string_view key) const {
  // Tells only that an entry exists; reading it can still fail the check.
  return store_.HasKey(key);
}

void ProtectedPreferences::DeleteKey(std::string_view key) {
  store_.DeleteKey(key);
}

bool ProtectedPreferences::Save() {
  return store_.Save();
}

std::optional<std::string> ProtectedPreferences::Read(std::string_view key, char type,
                                                      std::string_view binding) const {
  // Checked before the install key, so that a store without this entry is not taken for a tampered
  // one.
  if (!store_.HasKey(key)) return std::nullopt;
  const auto installKey = InstallKey();
  // An entry that is not a string reads as empty text, which is never in the stored form.
  const auto plain =
      installKey ? Decode(*installKey, key, store_.GetString(key), binding) : std::nullopt;
  // Also reached when the entry is there but the install key is missing or unreadable.
  if (!plain) {
    ReportTampered(key);
    return std::nullopt;
  }
  if (plain->front() != type) return std::nullopt;
  return plain->substr(1);
}

void ProtectedPreferences::Write(std::string_view key, char type, std::string_view bytes,
                                 std::string_view binding) {
  // A key created here goes into the same store as the entry, so one save writes both; without the
  // key the entry could not be decoded.
  const auto installKey = InstallKeyForWriting();
  store_.SetString(key, Encode(installKey, key, type + std::string(bytes), binding));
}

// Gives nothing both for a missing key and for one that is not 16 hex digits; InstallKeyForWriting
// tells the two apart with HasKey.
std::optional<std::uint64_t> ProtectedPreferences::InstallKey() const {
  if (!store_.HasKey(kInstallKeyName)) return std::nullopt;
  return ParseWordHex(store_.GetString(kInstallKeyName));
}

// A damaged install key is reported and replaced; the values it kept then read as tampered.
std::uint64_t ProtectedPreferences::InstallKeyForWriting() {
  if (const auto existing = InstallKey()) return *existing;
  // Has to come before the new key is stored, because the report deletes the entry of this name.
  if (store_.HasKey(kInstallKeyName)) ReportTampered(kInstallKeyName);
  const auto created = NewInstallKey();
  store_.SetString(kInstallKeyName, WordHex(created));
  return created;
}

// The entry is taken out of the file, so that the next start can go on without it.
void ProtectedPreferences::ReportTampered(std::string_view key) const {
  const std::string file = store_.File().string();
  // Done before the report, whose handler may quit the application. The entry also leaves memory
  // here, so a later read returns the fallback and does not report it again.
  const std::string what = store_.DropTamperedEntry(key);
  CheatingDetector::ReportTampering("protected preference \"" + std::string(key) + "\" in " + file +
                                    " was changed outside the game; " + what);
}

}  // namespace lanehold
