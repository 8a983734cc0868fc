#include "CellName.h"

namespace {

const unsigned kLettersInName = 26;

}

std::string cell_name(unsigned column, unsigned row)
{
  if (column == 0 || row == 0)
    return std::string();
  // The letters count from 1, not 0: a multiple of 26 ends in Z (52 is AZ,
  // not B followed by nothing), and ZZ is followed by AAA.
  std::string letters;
  for (unsigned rest = column; rest > 0; rest = (rest - 1) / kLettersInName)
    letters.insert(letters.begin(), char('A' + (rest - 1) % kLettersInName));
  return letters + std::to_string(row);
}
