// Pushed chat lines through the chat panel, headless: each world line read from its frame,
// formatted, added to the lists and the current tab of 20 lines re-rendered with its faces.
// Every line is another text, as players write, so that no kept layout serves it.
// Goal: a median of 5.5 times the plain cairo floor a line or less.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChatPanelFixture.h"
#include "FrameBench.h"
#include "platform/core/ByteArray.h"
#include "support/ReplyFrame.h"

namespace {

class ChatPanelPush : public chat::testing::ChatPanelFixture {
 public:
  void TestBody() override {}

  ChatPanelPush() {
    // The lists full, so that each line re-renders 20.
    for (int i = 0; i < 20; ++i) {
      write(-1 - i);
      push();
    }
  }

  std::size_t lines() { return panel().allList().size(); }

  // The frame of line `index`: the words and faces of a chat line with its own number.
  void write(int index) {
    const std::string text =
        "*01 大家好 *12 hello " + std::to_string(index) + " *33 组队打副本 *50";
    const auto body = chat::testing::ChatBody::line(chat::Mod_Chat::WORLD, text,
                                                    "00000002000000aa", "他人");
    m_frame = support::replyFrame(chat::Mod_Chat::RECEIVE_CHAT.protocol_res, body.bytes());
  }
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
  bench::timeFrames(
      state, [&panel](int index) { panel.write(index); }, [&panel] { panel.push(); });
  state.counters["lines"] = static_cast<double>(panel.lines());
}
BENCHMARK(BM_ChatPanelPushedLine)->Unit(benchmark::kMillisecond);

}  // namespace
