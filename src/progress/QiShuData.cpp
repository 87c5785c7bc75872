/*
 * Holds the research records and applies the server's pushes to them. Both lists are made on first
 * use, also when a push is what first asks for them. Each push checks the body's length and reads
 * its values into locals before it changes a record, so a short body leaves the records as they
 * were. Records are found by table id, because the technology list is sorted by something else.
 */
#include "progress/QiShuData.h"

#include <algorithm>

#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace progress {

namespace {

constexpr std::size_t kPairBytes = 8;
constexpr std::size_t kRecordBytes = 12;
constexpr int kListAll = -1;

struct Pair {
  std::uint32_t seconds;
  std::int32_t level;
};

// Here the seconds come before the level; the formation records in updateDeployInfo() have the
// level first.
Pair readPair(platform::ByteArray& body) {
  const std::uint32_t seconds = body.readUnsignedInt();
  return {seconds, body.readInt()};
}

}  // namespace

LeftTime::Clock QiShuData::clock() {
  if (!m_clock) {
    // Turns the loop's milliseconds into seconds. The function captures this model, so it must not
    // be called after the model is gone. Records receive the clock when they are made, so
    // setClock() belongs before the first request for a list.
    m_clock = [this] { return _data ? static_cast<double>(_data->loop().getTimer()) / 1000.0 : 0.0; };
  }
  return m_clock;
}

const std::vector<std::unique_ptr<TechInfo>>& QiShuData::getTechList() {
  if (m_techs.empty()) {
    for (int id = 0; id < MAX_TECH_COUNT; ++id) {
      if (std::find(NotUseTechList.begin(), NotUseTechList.end(), id) != NotUseTechList.end()) {
        continue;
      }
      m_techs.push_back(std::make_unique<TechInfo>(id, 1, clock()));
    }
  }
  // In open-level order, which the configuration may give after the first push.
  std::stable_sort(m_techs.begin(), m_techs.end(), [](const auto& a, const auto& b) {
    // Being stable, the sort keeps technologies with equal open levels in their earlier order. It
    // moves only the owning pointers, so a TechInfo* taken before stays valid.
    return a->openLevel() < b->openLevel();
  });
  return m_techs;
}

const std::vector<std::unique_ptr<MatrixsInfo>>& QiShuData::getMatrixsList() {
  if (m_matrixs.empty()) {
    for (const int id : CanUseMatrixsId) {
      m_matrixs.push_back(std::make_unique<MatrixsInfo>(id, 1, clock()));
    }
  }
  return m_matrixs;
}

TechInfo* QiShuData::getTechById(int id) {
  for (const auto& tech : getTechList()) {
    if (tech->tableId == id) return tech.get();
  }
  return nullptr;
}

MatrixsInfo* QiShuData::getMatrixById(int id) {
  for (const auto& matrix : getMatrixsList()) {
    if (matrix->tableId == id) return matrix.get();
  }
  return nullptr;
}

int QiShuData::leftTimeOf(int typeId, int id) {
  // Any other kind is looked up as a formation.
  if (typeId == TYPE_TECH) {
    const TechInfo* tech = getTechById(id);
    return tech ? tech->leftTime() : 0;
  }
  const MatrixsInfo* matrix = getMatrixById(id);
  return matrix ? matrix->leftTime() : 0;
}

bool QiShuData::updateTechnology(platform::ByteArray& body) {
  if (body.bytesAvailable() < 4) return false;
  const std::int32_t index = body.readInt();
  if (index == kListAll) {
    // Eight pairs of 8 bytes: 64 bytes must follow the index.
    if (body.bytesAvailable() < kPairBytes * MAX_TECH_COUNT) return false;
    std::array<Pair, MAX_TECH_COUNT> pairs{};
    for (Pair& pair : pairs) pair = readPair(body);
    for (int id = 0; id < MAX_TECH_COUNT; ++id) {
      TechInfo* tech = getTechById(id);
      // Ids 0, 6 and 7 are sent as well but have no record, so their pairs are read and dropped.
      if (!tech) continue;
      const Pair& pair = pairs[static_cast<std::size_t>(id)];
      tech->setLeftTime(pair.seconds);
      tech->setLevel(pair.level);
    }
    return true;
  }
  if (body.bytesAvailable() < kPairBytes) return false;
  const Pair pair = readPair(body);
  // An unknown id changes nothing, yet the push still counts as read.
  if (TechInfo* tech = getTechById(index)) {
    tech->setLeftTime(pair.seconds);
    tech->setLevel(pair.level);
  }
  return true;
}

bool QiShuData::updateDeployInfo(platform::ByteArray& body) {
  if (body.bytesAvailable() < 4) return false;
  const std::int32_t flag = body.readInt();
  // Without a list flag, the flag's value is not used further and exactly one 12-byte record
  // follows.
  std::int64_t count = 1;
  if (flag == -1 || flag == -2) {
    if (body.bytesAvailable() < 4) return false;
    count = body.readInt();
  }
  // Checked before reserve(), so a large count in a short body allocates nothing; a count of 3
  // needs 36 bytes. The negative test has to come before the cast to unsigned.
  if (count < 0 || static_cast<std::uint64_t>(count) * kRecordBytes > body.bytesAvailable()) {
    return false;
  }
  struct Record {
    std::int32_t id;
    std::int32_t level;
    std::uint32_t seconds;
  };
  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int32_t id = body.readInt();
    const std::int32_t level = body.readInt();
    records.push_back({id, level, body.readUnsignedInt()});
  }
  for (const Record& record : records) {
    MatrixsInfo* matrix = getMatrixById(record.id);
    if (!matrix) continue;
    matrix->setLevel(record.level);
    matrix->setLeftTime(record.seconds);
  }
  return true;
}

void QiShuData::updateMatrix(int id, int level) {
  MatrixsInfo* matrix = getMatrixById(id);
  if (!matrix) return;
  matrix->setLevel(level);
  matrix->learned = true;
}

}  // namespace progress

namespace core {

std::shared_ptr<progress::QiShuData> Data::qiShu() { return createObject<progress::QiShuData>(); }

}  // namespace core
