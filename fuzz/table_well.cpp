// The well table files, both readers.
#include "fuzz/table_fuzz.h"

KX_TABLE_FUZZ_TARGET(table_well, Well)
