#pragma once
// The rule flags of an evaluation and the four rule sets the poker game plays with.

#include <cstdint>

namespace poker {

/// The seven rule flags of every evaluation, in their order; any non-zero value
/// turns a flag on. Held as one bit per flag.
class HandRules {
 public:
  enum Flag : uint8_t {
    kHigh = 1,               // best high hand; off: best low hand (smaller is better)
    kAceHigh = 2,            // a natural ace counts 14
    kAceLow = 4,             // a natural ace counts 1
    kStraightsFlushes = 8,   // straights and flushes are recognised
    kFourFlush = 16,         // four of a suit make a Four Flush
    kTiger = 32,             // Tiger and Tiger Flush are recognised
    kDog = 64,               // Dog and Dog Flush are recognised
  };
  static constexpr int kCombinations = 128;

  constexpr HandRules(int high, int aceHigh, int aceLow, int straightsFlushes, int fourFlush,
                      int tiger, int dog)
      : bits_(static_cast<uint8_t>((high != 0) * kHigh | (aceHigh != 0) * kAceHigh |
                                   (aceLow != 0) * kAceLow |
                                   (straightsFlushes != 0) * kStraightsFlushes |
                                   (fourFlush != 0) * kFourFlush | (tiger != 0) * kTiger |
                                   (dog != 0) * kDog)) {}
  static constexpr HandRules FromBits(int bits) {
    HandRules r(0, 0, 0, 0, 0, 0, 0);
    r.bits_ = static_cast<uint8_t>(bits & (kCombinations - 1));
    return r;
  }

  constexpr int Bits() const { return bits_; }
  constexpr bool Has(Flag f) const { return (bits_ & f) != 0; }
  constexpr bool High() const { return Has(kHigh); }
  constexpr bool AceHigh() const { return Has(kAceHigh); }
  constexpr bool AceLow() const { return Has(kAceLow); }
  constexpr bool StraightsFlushes() const { return Has(kStraightsFlushes); }
  constexpr bool FourFlush() const { return Has(kFourFlush); }
  constexpr bool Tiger() const { return Has(kTiger); }
  constexpr bool Dog() const { return Has(kDog); }
  /// The same rules with one flag set or cleared.
  constexpr HandRules With(Flag f, bool on) const {
    return FromBits(on ? (bits_ | f) : (bits_ & ~f));
  }

  constexpr bool operator==(const HandRules&) const = default;

 private:
  uint8_t bits_;
};

/// The four rule sets the poker game plays with.
inline constexpr HandRules kHighRules{1, 1, 1, 1, 0, 0, 0};
inline constexpr HandRules kAceToFiveLowRules{0, 0, 1, 0, 0, 0, 0};
inline constexpr HandRules kLowAceEitherRules{0, 1, 1, 0, 0, 0, 0};
inline constexpr HandRules kLowStraightsFlushesCountRules{0, 1, 1, 1, 0, 0, 0};

}  // namespace poker
