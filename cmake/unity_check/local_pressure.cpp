// A file-local Pressure beside a directive's: the directive's user would find both.
namespace kx {
namespace {
constexpr int Pressure = 3;
}  // namespace
int Local_Pressure() { return Pressure; }
}  // namespace kx
