// The Station MatchMaker's reader of a station file's match block (the regulator and monitor
// station's and the regulator and relief-valve station's files): a block taken for matching
// holds finite limits in internal units, and one not taken comes back marked so.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "stations/engine/station_match.h"

KX_FUZZ_ENTRY(station_match) {
  const std::string path = kx::fuzz::Input_File(kx::fuzz::Bytes(data, size), "station.mon");
  const kx::Station_Match_Values v = kx::Get_Sta_Match_Values(path);
  if (v.Include == 0) return 0;
  if (!std::isfinite(v.Flow_Min) || !std::isfinite(v.Flow_Max) || !std::isfinite(v.In_Min) ||
      !std::isfinite(v.In_Max) || !std::isfinite(v.Out_Min) || !std::isfinite(v.Out_Max))
    kx::fuzz::Fail("a station taken for matching holds a limit that is no number");
  // The same file read again gives the same block.
  const kx::Station_Match_Values again = kx::Get_Sta_Match_Values(path);
  if (again.Include != v.Include || again.Flow_Min != v.Flow_Min || again.Flow_Max != v.Flow_Max ||
      again.Description != v.Description || again.Drawing != v.Drawing)
    kx::fuzz::Fail("the match block read twice reads otherwise");
  return 0;
}
