/*
 * Splits looks 0 to 16 between two groups without overlap; other values belong to neither.
 */
#include "casino/records/CasinoTables.h"

bool IsLookGroupA(int32_t look) {
  switch (look) {
    case 0: case 2: case 3: case 4: case 5: case 8: case 9: case 10: case 11: return true;
    default: return false;
  }
}

bool IsLookGroupB(int32_t look) { return look == 1 || look == 6 || look == 7 || (look >= 12 && look <= 16); }
