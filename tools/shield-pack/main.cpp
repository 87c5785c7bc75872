// shield-pack WORD_LIST OUTPUT_FILE: builds the banned-word file from a plain word list.
#include <fstream>
#include <iostream>

#include "ShieldPacker.h"

// Exits with 2 on wrong usage and 1 when reading, packing or writing fails.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: shield-pack WORD_LIST OUTPUT_FILE\n";
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::cerr << "shield-pack: cannot read " << argv[1] << "\n";
    return 1;
  }
  const auto packed = shieldpack::ShieldPacker::pack(shieldpack::ShieldPacker::joinWords(list));
  if (!packed.ok()) {
    std::cerr << "shield-pack: " << packed.error << "\n";
    return 1;
  }
  // Opened only after packing has succeeded, because trunc empties an existing file at once.
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(packed.bytes.data()),
            static_cast<std::streamsize>(packed.bytes.size()));
  // A failed open or write leaves the stream in a failed state, so this one check covers opening,
  // writing and flushing.
  if (!out.flush()) {
    std::cerr << "shield-pack: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
