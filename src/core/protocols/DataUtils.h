#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocols/Value.h"
#include "platform/core/ByteArray.h"

namespace core {

enum class FieldType : std::uint8_t {
  BooleanUtil,
  ByteUtil,
  UbyteUtil,
  ShortUtil,
  IntUtil,
  UintUtil,
  FloatUtil,
  DoubleUtil,
  StringUtil,
  MultiByteUtil,
  GuidUtil,
  OPENIDUtil,
  JSONUtil,
  DynamicUtil,
  List,  // a nested type list held in `nested`
};

struct Field;
using TypeList = std::vector<Field>;

struct Field {
  Field(FieldType t) : type(t) {}
  FieldType type;
  TypeList nested;
};

// The field types of the protocol and their little-endian reads and writes.
class DataUtils {
 public:
  static constexpr FieldType BooleanUtil = FieldType::BooleanUtil;
  static constexpr FieldType ByteUtil = FieldType::ByteUtil;
  static constexpr FieldType UbyteUtil = FieldType::UbyteUtil;
  static constexpr FieldType ShortUtil = FieldType::ShortUtil;
  static constexpr FieldType IntUtil = FieldType::IntUtil;
  static constexpr FieldType UintUtil = FieldType::UintUtil;
  static constexpr FieldType FloatUtil = FieldType::FloatUtil;
  static constexpr FieldType DoubleUtil = FieldType::DoubleUtil;
  static constexpr FieldType StringUtil = FieldType::StringUtil;
  static constexpr FieldType MultiByteUtil = FieldType::MultiByteUtil;
  static constexpr FieldType GuidUtil = FieldType::GuidUtil;
  static constexpr FieldType OPENIDUtil = FieldType::OPENIDUtil;
  static constexpr FieldType JSONUtil = FieldType::JSONUtil;
  static constexpr FieldType DynamicUtil = FieldType::DynamicUtil;

  static constexpr const char* GUID_INVALID = "ffffffffffffffff";
  static constexpr int SIZE20 = 20;
  static constexpr int SIZEOPENIDUtil = 40;
  static constexpr int SIZE32 = 32;
  static constexpr const char* CODE = "utf-8";

  // A nested type list as one element of a type list.
  // Whether the text is a GUID as peers carry it: exactly 16 hex digits.
  static bool isGuid(std::string_view text);
  static Field list(TypeList types);

  // The text as UTF-8, cut at a whole character or zero-filled to exactly `length` bytes.
  // Only "utf-8" is known; the block travels as a text value.
  static std::string transStrToByteArray(std::string_view value, std::size_t length,
                                         std::string_view charset = CODE);

  // One scalar field; throws platform::EndOfDataError past the end and moves nothing.
  static Value read(FieldType type, platform::ByteArray& buffer);
  static void write(FieldType type, const Value& value, platform::ByteArray& buffer);
  // Bytes a field takes at least; used to refuse counts the body cannot hold.
  static std::size_t minimumSize(const Field& field);
};

}  // namespace core
