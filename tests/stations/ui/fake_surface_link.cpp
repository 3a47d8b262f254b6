// The recording surface of the report tests, shared by the station report tests.
#include "report/fake_surface.cpp"
