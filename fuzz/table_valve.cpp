// The valve table files, both readers.
#include "fuzz/table_fuzz.h"

KX_TABLE_FUZZ_TARGET(table_valve, Valve)
