// Writes the benchmarks' full season of 48 matches to the file named on the command line.
#include <cstdio>

#include "files/file_io.h"
#include "full_season.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_full_season FILE.kom\n");
    return 1;
  }
  return zardi::WriteFileWhole(zardi::PathFromUtf8(argv[1]),
                               zardi::SeasonFileBytes(zardi::bench::FullSeason()))
             ? 0
             : 1;
}
