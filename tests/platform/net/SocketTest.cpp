/*
 * Drives a real Socket over loopback against FakeGameServer, with both on one event loop that the
 * tests pump by hand. The fixture's listeners log event types in order, add up the bytes that
 * arrived and, unless readFrames is off, cut the buffered data into frames. A test therefore
 * sends, waits on the loop for a condition, and then compares the events, the frames or the bytes
 * the server got. The timeout test stands apart, with a manually advanced clock and no server.
 */
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <asio/connect.hpp>
#include <gtest/gtest.h>

#include "platform/core/ErrorEvent.h"
#include "platform/core/Loop.h"
#include "platform/core/ProgressEvent.h"
#include "platform/net/Socket.h"
#include "support/FakeGameServer.h"

using platform::ByteArray;
using platform::EndOfDataError;
using platform::ErrorEvent;
using platform::Event;
using platform::Loop;
using platform::ProgressEvent;
using platform::Socket;
using support::FakeGameServer;
using Bytes = FakeGameServer::Bytes;
using namespace std::chrono_literals;

namespace {

// A reply frame as the game server sends it: i16 number, i8 key, i32 body length, body.
Bytes frame(std::int16_t number, const std::string& body) {
  // The byte order has to be set before the first write. The header is 2 + 1 + 4 = 7 bytes, so
  // frame(130, "first body") is 17 bytes long and frame(-1, "") is the bare header.
  ByteArray out;
  out.setEndian(platform::Endian::Little);
  out.writeShort(number);
  out.writeByte(1);
  out.writeInt(static_cast<std::int32_t>(body.size()));
  out.writeUTFBytes(body);
  return out.bytes();
}

struct Frame {
  std::int16_t number;
  std::string body;
  bool operator==(const Frame&) const = default;
};

// Records the socket's events and cuts its data into frames the way the game's reader does:
// it takes a header once 7 bytes are there, then waits until the whole body has arrived.
class SocketTest : public ::testing::Test {
 protected:
  SocketTest() {
    // These types and the data events go into one list, so tests can compare the order across
    // types.
    for (const char* type : {Event::CONNECT, Event::CLOSE, ErrorEvent::IO_ERROR}) {
      socket.addEventListener(type, [this](Event& e) { events.push_back(e.type()); });
    }
    socket.addEventListener(ProgressEvent::SOCKET_DATA, [this](Event& e) {
      events.push_back(e.type());
      // Each event's bytesLoaded is taken as the bytes new with that event, so the sum is the
      // total received, whether or not it has been read.
      arrived += static_cast<ProgressEvent&>(e).bytesLoaded;
      // Tests that want the bytes left in the socket's buffer turn readFrames off.
      if (readFrames) readAvailableFrames();
    });
  }

  // Works as a two-state reader that keeps its place between data events: a negative pendingLength
  // means a header is wanted, any other value that its body is. It loops because one event may
  // bring several frames, and returns as soon as the next part is incomplete.
  void readAvailableFrames() {
    for (;;) {
      if (pendingLength < 0 && socket.bytesAvailable() >= 7) {
        pendingNumber = socket.readShort();
        socket.readByte();
        pendingLength = socket.readInt();
      }
      // Nothing is taken until the whole body is there, so a partial one stays in the socket. A
      // body length of 0 passes at once.
      if (pendingLength < 0 || socket.bytesAvailable() < static_cast<std::size_t>(pendingLength)) {
        return;
      }
      ByteArray body;
      // An empty body makes no read call, which leaves the bytes of the next frame alone.
      if (pendingLength > 0) socket.readBytes(body, 0, static_cast<std::size_t>(pendingLength));
      frames.push_back({pendingNumber, std::string(body.bytes().begin(), body.bytes().end())});
      pendingLength = -1;
    }
  }

  void connectToServer() {
    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(loop.runUntil([&] { return socket.connected(); }, 5s));
    // The client can see its connection established before the server has accepted it, so both
    // sides are awaited before a test sends anything.
    ASSERT_TRUE(server.waitForClient(loop));
  }

  // Counts bytes since arrived was last set to 0, not bytes still unread, so it works even when
  // the frame reader has already consumed them.
  bool waitForArrived(std::size_t count) {
    return loop.runUntil([&] { return arrived >= count; }, 5s);
  }

  std::size_t count(const std::string& type) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), type));
  }

  // Declared before the socket that is built on it, so it is also destroyed after it.
  Loop loop;
  FakeGameServer server;
  Socket socket{loop};
  std::vector<std::string> events;
  std::size_t arrived = 0;
  bool readFrames = true;
  std::vector<Frame> frames;
  std::int16_t pendingNumber = 0;
  // The mark for "no header read yet" is -1, because 0 is a valid body length.
  std::int32_t pendingLength = -1;
};

TEST_F(SocketTest, FramesCutAnywhereArriveWholeAndInOrder) {
  Bytes stream = frame(130, "first body");
  const Bytes second = frame(-1, "");
  const Bytes third = frame(401, std::string(300, 'x'));
  stream.insert(stream.end(), second.begin(), second.end());
  stream.insert(stream.end(), third.begin(), third.end());
  const std::vector<Frame> expected = {{130, "first body"}, {-1, ""}, {401, std::string(300, 'x')}};

  // The cuts are offsets into the 17 + 7 + 307 = 331 bytes of stream. In the last list 17 and 24
  // are frame ends, 20 lies inside the second header and 200 inside the third body.
  const std::vector<std::vector<std::size_t>> cutLists = {
      {},                        // one write
      {3, 7},                    // header in 3 + 4, then the rest
      {1, 2, 3, 4, 5, 6, 7, 8},  // byte by byte through the first header
      {17, 20, 24, 200},         // across frame boundaries
  };
  connectToServer();
  for (const auto& cuts : cutLists) {
    SCOPED_TRACE(::testing::PrintToString(cuts));
    frames.clear();
    // All the lists run over one connection, so the counter starts anew for each. pendingLength
    // needs no reset, as the last complete frame has put it back to -1.
    arrived = 0;
    server.sendPieces(stream, cuts);
    ASSERT_TRUE(waitForArrived(stream.size()));
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(socket.bytesAvailable(), 0u);
  }
}

TEST_F(SocketTest, ALongStreamOfLargeFramesStaysIntact) {
  // Frames larger than one read, so that most data events end inside a frame and the reader
  // leaves part of the buffer unread for a long run of events.
  Bytes stream;
  std::vector<Frame> expected;
  for (int i = 0; i < 20; ++i) {
    // Each body has its own length, 30001 to 30020, and its own letter, so lost, doubled or
    // swapped bytes show up in the comparison.
    std::string body(30001 + i, static_cast<char>('a' + i));
    // The first byte is the frame's index, which puts a zero byte into the first body.
    body[0] = static_cast<char>(i);
    const Bytes bytes = frame(static_cast<std::int16_t>(i), body);
    stream.insert(stream.end(), bytes.begin(), bytes.end());
    expected.push_back({static_cast<std::int16_t>(i), body});
  }
  connectToServer();
  // The first frame takes 30008 bytes, so these cuts fall inside frames; 70001 and 70002 make a
  // piece of a single byte.
  server.sendPieces(stream, {5000, 70001, 70002, 300000});
  ASSERT_TRUE(waitForArrived(stream.size()));
  EXPECT_EQ(frames, expected);
}

TEST_F(SocketTest, UnreadBytesWaitForTheNextDataEvent) {
  const Bytes bytes = frame(103, "abcdef");
  connectToServer();

  // The frame is 7 + 6 = 13 bytes. Three of them are less than a header, so the reader must leave
  // them in the socket.
  server.send(Bytes(bytes.begin(), bytes.begin() + 3));
  ASSERT_TRUE(waitForArrived(3));
  EXPECT_EQ(socket.bytesAvailable(), 3u);
  EXPECT_TRUE(frames.empty());

  server.send(Bytes(bytes.begin() + 3, bytes.begin() + 7));
  ASSERT_TRUE(waitForArrived(7));
  // With byte 7 the header is complete and consumed: the length 6 is remembered and the buffer is
  // empty.
  EXPECT_EQ(pendingLength, 6);
  EXPECT_EQ(socket.bytesAvailable(), 0u);

  server.send(Bytes(bytes.begin() + 7, bytes.begin() + 10));
  ASSERT_TRUE(waitForArrived(10));
  EXPECT_TRUE(frames.empty());
  // Half of the body is there, and it stays unread until the rest comes.
  EXPECT_EQ(socket.bytesAvailable(), 3u);

  server.send(Bytes(bytes.begin() + 10, bytes.end()));
  ASSERT_TRUE(waitForArrived(bytes.size()));
  ASSERT_EQ(frames, (std::vector<Frame>{{103, "abcdef"}}));
  // Each piece was awaited before the next was sent, so there are at least four events; the
  // network may split a piece into more.
  EXPECT_GE(count(ProgressEvent::SOCKET_DATA), 4u);
}

TEST_F(SocketTest, ReadPastTheArrivedBytesThrowsAndMovesNothing) {
  readFrames = false;
  connectToServer();
  server.send({0x34, 0x12, 0xFF});
  ASSERT_TRUE(waitForArrived(3));
  // Each of these reads needs four bytes where three are there. The reads further down prove that
  // the failed ones consumed nothing.
  EXPECT_THROW(socket.readInt(), EndOfDataError);
  EXPECT_THROW(socket.readUTFBytes(4), EndOfDataError);
  ByteArray dst;
  EXPECT_THROW(socket.readBytes(dst, 0, 4), EndOfDataError);
  EXPECT_EQ(socket.bytesAvailable(), 3u);
  // 34 12 read as little-endian gives 0x1234, and the remaining FF is -1 as a signed byte.
  EXPECT_EQ(socket.readShort(), 0x1234);
  EXPECT_EQ(socket.readByte(), -1);
}

TEST_F(SocketTest, WritesAreLittleEndianAndFlushedInOrder) {
  connectToServer();
  ByteArray extra(Bytes{9, 8, 7, 6});
  socket.writeShort(0x0102);
  socket.writeByte(-2);
  socket.writeInt(-3);
  socket.writeUnsignedInt(0x0A0B0C0D);
  socket.writeBoolean(true);
  socket.writeUTFBytes("hé");
  // Offset 1 and length 2 pick 8 and 7 out of 9, 8, 7, 6.
  socket.writeBytes(extra, 1, 2);
  socket.flush();
  socket.writeFloat(1.0f);
  socket.writeDouble(-2.0);
  socket.flush();

  // Negative numbers appear in two's complement, so -3 is FD FF FF FF. The text is bare UTF-8 with
  // no length in front, é being C3 A9. The first flush covers 17 bytes; the float 1.0 (0x3F800000)
  // and the double -2.0 (0xC0 in its top byte) follow with the second.
  const Bytes expected = {0x02, 0x01, 0xFE, 0xFD, 0xFF, 0xFF, 0xFF, 0x0D, 0x0C, 0x0B,
                          0x0A, 0x01, 'h',  0xC3, 0xA9, 8,    7,    0x00, 0x00, 0x80,
                          0x3F, 0,    0,    0,    0,    0,    0,    0x00, 0xC0};
  ASSERT_TRUE(server.waitForBytes(loop, expected.size()));
  EXPECT_EQ(server.received(), expected);
}

TEST_F(SocketTest, OutputWrittenWhileClosedIsDropped) {
  // Written before there is a connection. Were it kept, 07 00 00 00 would reach the server ahead
  // of the single byte expected below.
  socket.writeInt(7);
  socket.flush();
  connectToServer();
  socket.writeByte(1);
  socket.flush();
  ASSERT_TRUE(server.waitForBytes(loop, 1));
  EXPECT_EQ(server.received(), Bytes{1});
}

TEST_F(SocketTest, PeerCloseRaisesCloseOnceAfterTheLastData) {
  readFrames = false;
  connectToServer();
  server.send({1, 2, 3});
  server.closeClient();
  ASSERT_TRUE(loop.runUntil([&] { return count(Event::CLOSE) > 0; }, 5s));
  EXPECT_EQ(events,
            (std::vector<std::string>{Event::CONNECT, ProgressEvent::SOCKET_DATA, Event::CLOSE}));
  EXPECT_FALSE(socket.connected());
  // Data that arrived before the close can still be read after it.
  EXPECT_EQ(socket.bytesAvailable(), 3u);

  // Closing a socket the peer has already closed must not add a second CLOSE; the poll lets a
  // queued one come out.
  socket.close();
  loop.poll();
  EXPECT_EQ(count(Event::CLOSE), 1u);
}

TEST_F(SocketTest, OwnCloseRaisesNothing) {
  connectToServer();
  socket.close();
  EXPECT_FALSE(socket.connected());
  // Waiting for the server to see the close proves that the connection really ended, and the poll
  // gives a stray event its chance to show.
  ASSERT_TRUE(server.waitForPeerClose(loop));
  loop.poll();
  EXPECT_EQ(events, std::vector<std::string>{Event::CONNECT});
}

TEST_F(SocketTest, CloseFromADataListenerStopsFurtherEvents) {
  readFrames = false;
  connectToServer();
  // Closes during the dispatch of the first data event. The second byte, sent separately, must
  // then raise nothing.
  socket.addEventListener(ProgressEvent::SOCKET_DATA, [&](Event&) { socket.close(); });
  server.send({1});
  server.send({2});
  ASSERT_TRUE(server.waitForPeerClose(loop));
  loop.poll();
  EXPECT_EQ(events, (std::vector<std::string>{Event::CONNECT, ProgressEvent::SOCKET_DATA}));
}

TEST_F(SocketTest, ConnectingAgainClosesTheOpenConnectionQuietly) {
  connectToServer();
  socket.connect("127.0.0.1", server.port());
  // Waits for the second CONNECT event rather than for connected(), which was already true for the
  // first connection.
  ASSERT_TRUE(loop.runUntil([&] { return count(Event::CONNECT) == 2; }, 5s));
  socket.writeByte(5);
  socket.flush();
  ASSERT_TRUE(server.waitForBytes(loop, 1));
  // The server has seen two clients and the byte came through the new one, while the dropped
  // connection raised no CLOSE.
  EXPECT_EQ(server.clientCount(), 2u);
  EXPECT_EQ(count(Event::CLOSE), 0u);
}

TEST_F(SocketTest, ClosedPortGivesOneIoError) {
  std::uint16_t port = 0;
  {
    // Port 0 lets the system pick a free port. The acceptor closes at the end of the block, so
    // nothing listens there when the socket connects.
    asio::ip::tcp::acceptor probe(loop.io(), {asio::ip::address_v4::loopback(), 0});
    port = probe.local_endpoint().port();
  }
  socket.connect("127.0.0.1", port);
  ASSERT_TRUE(loop.runUntil([&] { return !events.empty(); }, 5s));
  // A second error still waiting in the loop would be raised here and break the comparison.
  loop.poll();
  EXPECT_EQ(events, std::vector<std::string>{ErrorEvent::IO_ERROR});
  EXPECT_FALSE(socket.connected());
}

TEST_F(SocketTest, DestroyingWithOperationsInFlightIsSafe) {
  connectToServer();
  server.send({1, 2, 3});
  {
    // Goes out of scope before the loop runs again, so its connect is abandoned unfinished. The
    // name localhost, unlike a numeric address, has to be resolved first.
    Socket connecting(loop);
    connecting.connect("localhost", server.port());
  }
  socket.close();

  // A full exchange on a second connection runs the abandoned handlers' completions.
  Socket next(loop);
  bool gotData = false;
  next.addEventListener(ProgressEvent::SOCKET_DATA, [&](Event&) { gotData = true; });
  next.connect("127.0.0.1", server.port());
  ASSERT_TRUE(loop.runUntil([&] { return next.connected(); }, 5s));
  // Once its byte arrives the server is serving this client, not an abandoned one.
  next.writeByte(9);
  next.flush();
  ASSERT_TRUE(server.waitForBytes(loop, 1));
  server.send({4});
  ASSERT_TRUE(loop.runUntil([&] { return gotData; }, 5s));
  EXPECT_EQ(next.readByte(), 4);
}

TEST(SocketTimeoutTest, AConnectThatHangsFailsAfterTheTimeout) {
  // With a manual clock, time moves through advance, so the one-second timeout needs no real
  // waiting.
  Loop loop(Loop::Clock::Manual);
  // A listener whose backlog is full: further handshakes go unanswered.
  asio::ip::tcp::acceptor full(loop.io());
  full.open(asio::ip::tcp::v4());
  full.bind({asio::ip::address_v4::loopback(), 0});
  full.listen(0);
  asio::ip::tcp::socket filler(loop.io());
  filler.connect(full.local_endpoint());

  Socket socket(loop);
  std::vector<int> errors;
  socket.addEventListener(ErrorEvent::IO_ERROR,
                          [&](Event& e) { errors.push_back(static_cast<ErrorEvent&>(e).errorID); });
  socket.setTimeout(1000);
  socket.connect("127.0.0.1", full.local_endpoint().port());
  // At 999 ms nothing may be raised yet; the next millisecond reaches the limit of 1000 and brings
  // the one error.
  loop.advance(999);
  EXPECT_TRUE(errors.empty());
  loop.advance(1);
  EXPECT_EQ(errors, std::vector<int>{ETIMEDOUT});
  EXPECT_FALSE(socket.connected());
}

}  // namespace
