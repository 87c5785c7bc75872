/*
 * Routes each reported fault to the innermost live object through g_active, or fails the running
 * test when there is none.
 */
#include "support/ExpectContainedFaults.h"

#include <gtest/gtest.h>

namespace support {

namespace {

ExpectContainedFaults* g_active = nullptr;

}  // namespace

ExpectContainedFaults::ExpectContainedFaults() : m_outer(g_active) { g_active = this; }

ExpectContainedFaults::~ExpectContainedFaults() {
  // Nested objects must end in reverse order for this to hold.
  g_active = m_outer;
  EXPECT_FALSE(m_lines.empty()) << "a contained fault was expected, none was logged";
}

void ExpectContainedFaults::observe(const std::string& line) {
  if (g_active != nullptr) {
    g_active->m_lines.push_back(line);
    return;
  }
  ADD_FAILURE() << "unexpected " << line;
}

}  // namespace support
