#include <cstddef>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/ByteArray.h"
#include "platform/core/LogOutput.h"
#include "platform/core/Loop.h"
#include "support/ReplyFrame.h"

namespace core {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A decoded reply's body that fills its layout: every scalar at its least size (zero, an
// empty text) and two groups in each list.
void fill(const TypeList& types, Bytes& body) {
  for (const Field& field : types) {
    if (field.type != FieldType::List) {
      body.insert(body.end(), DataUtils::minimumSize(field), 0);
      continue;
    }
    body.insert(body.end(), {2, 0, 0, 0});
    fill(field.nested, body);
    fill(field.nested, body);
  }
}

// Every reply number the tables bind, with every record's handlers and a listener on each
// record; the log goes to a text the sweep reads frame by frame.
class ShortBodySweepTest : public ::testing::Test {
 protected:
  ShortBodySweepTest() {
    data.registerTables();
    for (const auto& [number, records] : data.replyRecords()) {
      for (const ActionRecord* record : records) {
        data.patch(*record, DataListener([this, record] { ++heard[record]; }));
      }
    }
    platform::LogOutput::setEnabled(true);
    m_stderr = std::cerr.rdbuf(log.rdbuf());
  }
  ~ShortBodySweepTest() override {
    std::cerr.rdbuf(m_stderr);
    platform::LogOutput::setEnabled(false);
  }

  // What one frame of the number did.
  struct Outcome {
    std::size_t refused = 0;  // readers that ended early
    std::size_t heard = 0;    // records whose listeners ran
    bool faulted = false;     // a reader or a listener raised what the loop contained
  };
  Outcome route(int number, const std::vector<const ActionRecord*>& records, const Bytes& body) {
    heard.clear();
    log.str("");
    const Bytes frame = support::replyFrame(number, body);
    platform::ByteArray input(frame.data(), frame.size());
    input.setEndian(platform::Endian::Little);
    data.readFrames(input);
    Outcome outcome;
    const std::string text = log.str();
    outcome.faulted = text.find("contained fault") != std::string::npos;
    const std::string refusal = "reply " + std::to_string(number) + " ended early";
    for (std::size_t at = text.find(refusal); at != std::string::npos;
         at = text.find(refusal, at + 1)) {
      ++outcome.refused;
    }
    for (const ActionRecord* record : records) outcome.heard += heard[record] > 0 ? 1 : 0;
    return outcome;
  }
  // Routes the body cut at every length below `full`, and stops at the first length every
  // reader takes when `untilTaken`; a refused body reaches no listener of its reader.
  void sweep(int number, const std::vector<const ActionRecord*>& records, const Bytes& body,
             std::size_t full, bool untilTaken) {
    for (std::size_t length = 0; length < full; ++length) {
      const Outcome outcome =
          route(number, records, Bytes(body.begin(), body.begin() + static_cast<long>(length)));
      ASSERT_FALSE(outcome.faulted) << "reply " << number << " cut at " << length << " bytes";
      ASSERT_LE(outcome.refused + outcome.heard, records.size())
          << "reply " << number << " cut at " << length << " bytes ran a refused reader's "
          << "listeners";
      if (untilTaken && outcome.refused == 0) return;
    }
  }

  platform::Loop loop{platform::Loop::Clock::Manual};
  Data data{loop};
  std::map<const ActionRecord*, int> heard;
  std::ostringstream log;

 private:
  std::streambuf* m_stderr = nullptr;
};

// The longest raw body swept: past it every reader has read its fixed part.
constexpr std::size_t kRawBody = 4096;

TEST_F(ShortBodySweepTest, EveryReplyCutShortIsRefusedWithoutListenersOrFaults) {
  const auto numbers = data.replyRecords();
  ASSERT_GT(numbers.size(), 100u);
  for (const auto& [number, records] : numbers) {
    SCOPED_TRACE("reply " + std::to_string(number));
    const bool decoded = records.size() == 1 && !records.front()->ignore;
    if (decoded) {
      Bytes body;
      fill(records.front()->response, body);
      sweep(number, records, body, body.size(), false);
      const Outcome whole = route(number, records, body);
      EXPECT_FALSE(whole.faulted) << "its whole layout";
      EXPECT_EQ(whole.refused, 0u) << "its whole layout";
      EXPECT_EQ(whole.heard, 1u) << "its whole layout";
      continue;
    }
    // Raw readers: zeros (every count empty), ones in every byte (every count large), then
    // a one in every fourth byte (a count of one where the fields keep four-byte steps).
    Bytes single(kRawBody, 0);
    for (std::size_t at = 0; at < single.size(); at += 4) single[at] = 1;
    for (const Bytes& body : {Bytes(kRawBody, 0), Bytes(kRawBody, 1), single}) {
      sweep(number, records, body, kRawBody, true);
    }
  }
}

}  // namespace
}  // namespace core
