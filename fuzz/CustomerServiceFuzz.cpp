// Arbitrary bytes as the customer-service list reply: rows for a list of text pairs (one
// row each), none otherwise; never an exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/customerservice/SendBugView.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  const std::string body(reinterpret_cast<const char*>(data), size);
  (void)shell::SendBugView::parseQuestionList(body);
  (void)shell::SendBugView::submitSucceeded(body);
  return 0;
}
