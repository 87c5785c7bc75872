// Pushed chat lines through the chat panel, headless: each world line read from its frame,
// formatted, added to the lists and the current tab of 20 lines re-rendered with its faces.
// Goal: a median of 2 ms a line or less.

#include <benchmark/benchmark.h>

#include "ChatPanelFixture.h"
#include "platform/core/ByteArray.h"
#include "support/ReplyFrame.h"

namespace {

constexpr int kLines = 1000;

class ChatPanelPush : public chat::testing::ChatPanelFixture {
 public:
  void TestBody() override {}

  ChatPanelPush() {
    const auto body = chat::testing::ChatBody::line(chat::Mod_Chat::WORLD,
                                                    "*01 大家好 *12 hello *33 组队打副本 *50",
                                                    "00000002000000aa", "他人");
    m_frame = support::replyFrame(chat::Mod_Chat::RECEIVE_CHAT.protocol_res, body.bytes());
    // The lists full, so that each line re-renders 20.
    for (int i = 0; i < 20; ++i) push();
  }

  std::size_t lines() { return panel().allList().size(); }

  void push() {
    platform::ByteArray input(m_frame.data(), m_frame.size());
    input.setEndian(platform::Endian::Little);
    data.readFrames(input);
  }

 private:
  std::vector<std::uint8_t> m_frame;
};

void BM_ChatPanelPushedLine(benchmark::State& state) {
  ChatPanelPush panel;
  for (auto _ : state) panel.push();
  state.counters["lines"] = static_cast<double>(panel.lines());
}
BENCHMARK(BM_ChatPanelPushedLine)
    ->Iterations(kLines)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
