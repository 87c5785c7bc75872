/*
 * Builds the byte bodies that the family war tests push as server messages. Each factory chains
 * the writer's fields in wire order and returns the finished body, so the order of the calls is
 * the format itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/BodyWriter.h"

namespace familywar::testing {

constexpr const char* kFamilyA = "00000000000000f1";
constexpr const char* kFamilyB = "00000000000000f2";
constexpr const char* kBoss = "00000000000000b1";
constexpr int kGuardian = 5001;

// The module's bodies, little-endian as the server writes them.
class WarBody : public support::BodyWriter<WarBody> {
 public:
  // Pads with zero bytes up to the width and cuts a longer value at that byte, even inside a
  // multi-byte character. "甲" takes three bytes, so a width of 32 adds 29 zeros.
  WarBody& text(const std::string& value, std::size_t width) {
    std::string field = value;
    field.resize(width, '\0');
    // Without the cast, bytes above 127 could reach i8 as negative numbers.
    for (const char c : field) i8(static_cast<unsigned char>(c));
    return *this;
  }
  WarBody& u32(std::uint32_t value) { return i32(static_cast<std::int32_t>(value)); }
  // A bracket push of families named F0, F1, ... with the given rounds won.
  static WarBody bracket(int phase, const std::vector<int>& steps, int hasBet = 0) {
    WarBody body;
    body.i8(hasBet).i32(phase).i32(static_cast<std::int32_t>(steps.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
      body.guid("00000000000000e" + std::to_string(i)).text("F" + std::to_string(i), 32);
      // Positions count from 1, while the loop counts from 0.
      body.i32(static_cast<std::int32_t>(i) + 1).i32(steps[i]);
    }
    return body;
  }
  // The family goes in as a GUID here, whereas record takes a family name as fixed-width text.
  static WarBody boss(const std::string& family, int hp, int maxHp) {
    return WarBody().guid(kBoss).i32(kGuardian).i32(hp).i32(maxHp).guid(family);
  }
  static WarBody record(int hasBet, int currency, int amount, const std::string& family) {
    return WarBody().guid("00000000000000a1").i8(hasBet).i8(currency).i32(amount).text(family, 32);
  }
  // The silver amounts are unsigned, so a test can go past the int range.
  static WarBody pairInfo(std::uint32_t silverA, std::uint32_t silverB) {
    WarBody body;
    body.guid(kFamilyA).text("甲", 32).i32(3).i32(4).i32(20).u32(silverA).u32(7);
    body.guid(kFamilyB).text("乙", 32).i32(5).i32(2).i32(9).u32(silverB).u32(0);
    return body;
  }
};

}  // namespace familywar::testing
