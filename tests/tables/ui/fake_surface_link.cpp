// The recording surface of the report tests, shared by the table printing tests.
#include "report/fake_surface.cpp"
