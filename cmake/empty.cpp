// An area with no sources yet still builds its library.
namespace kx { [[maybe_unused]] static int empty_area_placeholder = 0; }
