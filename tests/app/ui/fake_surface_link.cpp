// The recording surface of the report tests, for the result grid's report section.
#include "report/fake_surface.cpp"
