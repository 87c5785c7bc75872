#pragma once

#include <string>
#include <vector>

namespace support {

// The shared test main fails a test in which the loop contained a fault. A test that provokes
// one on purpose says so with this object: while it lives, contained faults are collected
// here instead, and the test fails if none came.
class ExpectContainedFaults {
 public:
  ExpectContainedFaults();
  ~ExpectContainedFaults();
  ExpectContainedFaults(const ExpectContainedFaults&) = delete;
  ExpectContainedFaults& operator=(const ExpectContainedFaults&) = delete;

  // The logged lines, in order ("contained fault in timer: ...").
  const std::vector<std::string>& lines() const { return m_lines; }

  // The test main's observer of contained faults.
  static void observe(const std::string& line);

 private:
  ExpectContainedFaults* m_outer;
  std::vector<std::string> m_lines;
};

}  // namespace support
