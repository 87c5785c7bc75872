/*
 * Checks both ends of a client session's life through the process-wide state it leaves behind. One
 * test runs the loop against a development server until the login screen exists, then shuts down
 * and expects the shared instances to be gone. The other makes construction fail and expects the
 * native operator not to be ready.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "DevServerRun.h"
#include "launcher/CliendAnd.h"
#include "launcher/Login.h"
#include "launcher/NativeOperator.h"
#include "platform/render/Window.h"
#include "platform/system/Application.h"
#include "platform/system/Clipboard.h"
#include "support/TempDir.h"
#include "ui/Button.h"
#include "ui/ImageClass.h"

namespace {

// Without a user id the launcher's login screen waits for its button, which the kit skins.
TEST(ClientSessionTest, LoginButtonsAreKitControlsAndShutdownReleasesTheRun) {
  apptest::DevServerRun run;
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client());
  EXPECT_NE(ui::ImageClass::kit(), nullptr);
  // Document, login and symbol are each tested for null because the loop polls this before they
  // exist; the lines below dereference all three.
  ASSERT_TRUE(session.loop().runUntil(
      [] {
        const auto* document = launcher::CliendAnd::instance();
        return document != nullptr && document->login() && document->login()->symbol();
      },
      apptest::kDeadline));
  const auto& screen = launcher::CliendAnd::instance()->login()->symbol();
  for (const char* name : {"_btn", "_btnExit"}) {
    // The cast gives null for a missing child as well as for one of another class, so this covers
    // both.
    EXPECT_NE(std::dynamic_pointer_cast<ui::Button>(screen->getChildByName(name)), nullptr) << name;
  }
  // What the game copies lands on the window's clipboard.
  launcher::CliendAnd::instance()->application().clipboard().setText("Name_1");
  EXPECT_EQ(session.window().clipboard().text(), "Name_1");

  session.shutdown();
  EXPECT_EQ(session.stage().numChildren(), 0);
  EXPECT_EQ(launcher::CliendAnd::instance(), nullptr);
  EXPECT_EQ(ui::ImageClass::kit(), nullptr);
  EXPECT_FALSE(launcher::NativeOperator::ready());
}

TEST(ClientSessionTest, PackageWithoutTheKitIsRefused) {
  support::TempDir dir;
  const CommandLine line =
      CommandLine::parse({"--headless", "--package", (dir / "package").string(), "--storage",
                          (dir / "storage").string()});
  EXPECT_THROW(ClientSession session(line), std::runtime_error);
  // A constructor that throws leaves no session to shut down, so this checks what the failed
  // construction itself left behind.
  EXPECT_FALSE(launcher::NativeOperator::ready());
}

}  // namespace
