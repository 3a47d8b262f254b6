// The recording surface of the report tests, for the relief valve and piping system reports.
#include "report/fake_surface.cpp"
