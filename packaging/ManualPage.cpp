// Writes the manual page zibbo-rure.6 (programs/ManualPage.h).
// Usage: zibbo-manual-page VERSION DATE FILE
#include <fstream>
#include <iostream>

#include "programs/ManualPage.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: zibbo-manual-page VERSION DATE FILE\n";
    return 2;
  }
  std::ofstream out(argv[3]);
  WriteManualPage(out, argv[1], argv[2]);
  out.close();
  if (!out) {
    std::cerr << "zibbo-manual-page: cannot write " << argv[3] << '\n';
    return 1;
  }
  return 0;
}
