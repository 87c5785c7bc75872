// Every input into one client for the whole fuzzing run: one data root with every table's
// handlers, over the development configuration, reads each input's frames and lets a second
// of its clock pass, so whatever a frame leaves behind adds up from input to input. The heap
// the client gains across all inputs may not pass a fixed budget: no run of replies grows
// memory without bound (a lookup of ids that the configuration lacks stores nothing).
// After its own frames each input also arrives as the rows of a long family, mail, relation
// and arena ranking list, twice as long as each list's cap, so the caps are reached on every input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sanitizer/allocator_interface.h>
#include <string>
#include <vector>

#include "challenge/Mod_SuperSport.h"
#include "challenge/arena/SuperSportData.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "chat/mail/MailData.h"
#include "chat/mail/Mod_Mail.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "family/Family.h"
#include "family/Mod_Family.h"
#include "launcher/NativeOperator.h"
#include "launcher/ServerType.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"
#include "platform/storage/FileStorage.h"

namespace {

constexpr std::size_t kMaxInput = 64 * 1024;
// Far above what the models' caps let a session hold, far below what a per-id store reaches
// over a fuzzing run.
constexpr std::int64_t kBudget = std::int64_t{48} << 20;

std::string readFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Client {
  platform::Loop loop{platform::Loop::Clock::Manual};
  std::filesystem::path root = std::filesystem::temp_directory_path();
  platform::FileStorage storage{loop, {root, root}};
  core::RunContext run;
  core::Data data{loop};

  Client() {
    launcher::NativeOperator::setup(loop, storage);
    launcher::ServerType::formatConfig(platform::Xml::parse(readFile(VORN_DEV_CONFIG)));
    data.registerTables();
    loop.advance(1000);
  }
};

// One reply frame: the prefix, a count of `rows`, then `room` bytes a row, cut from the input
// over and over (room is at least the list's record size).
platform::ByteArray longList(const core::ActionRecord& reply,
                             const std::vector<std::uint8_t>& prefix, std::size_t rows,
                             std::size_t room, const std::uint8_t* bytes, std::size_t size) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeBytes(prefix.data(), prefix.size());
  body.writeInt(static_cast<std::int32_t>(rows));
  for (std::size_t i = 0; i < rows * room; ++i) body.writeByte(size ? bytes[i % size] : 0);
  platform::ByteArray frame;
  frame.setEndian(platform::Endian::Little);
  frame.writeShort(reply.protocol_res);
  frame.writeByte(0);
  frame.writeInt(static_cast<std::int32_t>(body.length()));
  frame.writeBytes(body);
  frame.setPosition(0);
  return frame;
}

void readLongLists(core::Data& data, const std::uint8_t* bytes, std::size_t size) {
  // Room for a family row (124 bytes) and a relation entry (72 bytes).
  constexpr std::size_t kFamilyRoom = 128;
  constexpr std::size_t kRelationRoom = 72;
  platform::ByteArray lists[] = {
      longList(family::Mod_Family::FAMILYLIST, {}, 2 * family::Family::MAX_LIST_NUM, kFamilyRoom,
               bytes, size),
      // Two GUIDs before the count.
      longList(chat::Mod_Mail::OPEN_MAIL, std::vector<std::uint8_t>(40),
               2 * chat::MailData::MAX_MAIL_NUM, chat::MailData::RECORD_SIZE, bytes, size),
      // The flags (int16) name the friend group alone.
      longList(chat::Mod_Friend::GET_FRIEND_LIST, {1, 0}, 2 * chat::FriendData::MAX_RELATION_NUM,
               kRelationRoom, bytes, size),
      // A GUID before the count.
      longList(challenge::Mod_SuperSport::GET_RANK_LIST, std::vector<std::uint8_t>(20),
               2 * challenge::arena::SuperSportData::MAX_RANK_NUM,
               challenge::arena::SuperSportData::RANK_SIZE, bytes, size)};
  for (auto& list : lists) data.readFrames(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size > kMaxInput) return 0;
  // Made once and never destroyed: the client lives as long as the fuzzing run.
  static Client& client = *new Client;
  static std::int64_t gained = 0;
  const auto before = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
  {
    platform::ByteArray input(bytes, size);
    input.setEndian(platform::Endian::Little);
    client.data.readFrames(input);
    readLongLists(client.data, bytes, size);
    client.loop.advance(1000);
  }
  gained += static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes()) - before;
  if (gained > kBudget) {
    std::fprintf(stderr, "the client gained %lld bytes over the run\n",
                 static_cast<long long>(gained));
    std::abort();
  }
  return 0;
}
