/*
 * Turns the exception nlohmann::json throws on malformed text into an error string beside a null
 * value.
 */
#include "platform/formats/Json.h"

namespace platform {

Json::Result Json::parse(std::string_view text) {
  Result result;
  try {
    result.value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    result.value = nullptr;
    result.error = e.what();
  }
  return result;
}

}  // namespace platform
