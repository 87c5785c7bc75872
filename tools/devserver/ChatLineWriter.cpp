/*
 * Lays out one chat line field by field, so the order of the writes is the format itself. The text
 * goes out at its own length behind a byte count, while the name and the face lists are blocks of
 * set widths.
 */
#include "devserver/ChatLineWriter.h"

namespace devserver {

using core::DataUtils;

platform::ByteArray ChatLineWriter::body(const Line& line) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(line.channel);
  // The block is the cut text filled with zeros; the line carries the text without them.
  const std::string block = DataUtils::transStrToByteArray(line.text, MAX_TEXT);
  const std::string text = block.substr(0, block.find('\0'));
  // One byte is enough for the count, since the block above holds at most MAX_TEXT (128) bytes.
  body.writeByte(static_cast<int>(text.size()));
  body.writeUTFBytes(text);
  body.writeInt(line.modelId);
  DataUtils::write(DataUtils::GuidUtil, line.guid, body);
  body.writeUTFBytes(DataUtils::transStrToByteArray(line.name, DataUtils::SIZE32));
  body.writeInt(line.extra);
  body.writeInt(line.param);
  DataUtils::write(DataUtils::GuidUtil, line.familyGuid, body);
  body.writeByte(line.faces ? 1 : 0);
  if (line.faces) {
    body.writeUTFBytes(DataUtils::transStrToByteArray(line.faceIds, FACE_LIST));
    body.writeUTFBytes(DataUtils::transStrToByteArray(line.facePositions, FACE_LIST));
  }
  return body;
}

}  // namespace devserver
