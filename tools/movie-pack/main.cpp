// movie-pack SOURCE_FOLDER OUTPUT_FILE: builds a movie container from a readable source.
#include <iostream>

#include "MoviePacker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: movie-pack SOURCE_FOLDER OUTPUT_FILE\n";
    return 2;
  }
  const std::string error = moviepack::MoviePacker::pack(argv[1], argv[2]);
  if (!error.empty()) {
    std::cerr << "movie-pack: " << error << "\n";
    return 1;
  }
  return 0;
}
