#include <memory>

#include <gtest/gtest.h>

#include "core/RunContext.h"
#include "platform/core/FaultGuard.h"
#include "support/ExpectContainedFaults.h"

namespace {

// Every test runs in a fresh context of its own, made before its fixture and destroyed after
// it, so no test sees the state another left.
class FreshRunContext : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    m_context = std::make_unique<core::RunContext>();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { m_context.reset(); }

 private:
  std::unique_ptr<core::RunContext> m_context;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The program's own context serves what runs outside a test (suite and environment set-up).
  core::RunContext program;
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunContext);
  // Tests stay strict: a fault the loop contained fails the test it happened in.
  platform::FaultGuard::setObserver(support::ExpectContainedFaults::observe);
  return RUN_ALL_TESTS();
}
