// The results table of the two transient engines, element 0 its header. A run at a small step
// stores millions of node values: the table keeps each field in a column of its own, in blocks,
// and makes a block only when a value other than zero is written into it, so that a field a
// run leaves at zero (the purge's velocities and positions in a transient, the piece lengths
// and node elevations past the steady level) takes no room. A copy shares the blocks with its
// original until either writes into one.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace kx {

// One element of the results table. Element 0 is the header: Res_Time the node count,
// Res_Pressure the index of the last element written, Res_Flow the number of stored time
// levels (the steady state included), Res_Piece_Length the total pipe length in feet.
// Stored level L (0 the steady state) occupies elements L * N + 1 to (L + 1) * N, N the node
// count, in node order from the inlet.
struct Tran_Result_Record {
  float Res_Time = 0;            // s
  float Res_Pressure = 0;        // gauge, display pressure unit
  float Res_Flow = 0;            // display flow unit
  float Res_Elevation = 0;       // ft
  float Res_Piece_Length = 0;    // ft, steady level only: the piece that begins at the node
  float Res_Node_Elevation = 0;  // ft, elements 1 to N only
  float Res_Velocity = 0;        // written by the purge engine only
  std::int16_t Res_Arrived = 0;  // purge engine only
  double Res_Position = 0;       // purge engine only
};

class Tran_Result_Table {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { *this = Tran_Result_Table{}; }
  // New elements are zero; elements cut off are gone.
  void resize(std::size_t n);
  void assign(std::size_t n, const Tran_Result_Record& value);
  Tran_Result_Record operator[](std::size_t i) const;
  void Set(std::size_t i, const Tran_Result_Record& r);
  // Single fields of element i, for a reader that walks many elements.
  float Time(std::size_t i) const { return time_.Get(i); }
  float Pressure(std::size_t i) const { return pressure_.Get(i); }
  float Flow(std::size_t i) const { return flow_.Get(i); }
  float Velocity(std::size_t i) const { return velocity_.Get(i); }
  // Reads element i, lets `change` change it and writes it back.
  template <class F>
  void Update(std::size_t i, F change) {
    Tran_Result_Record r = (*this)[i];
    change(r);
    Set(i, r);
  }
  // The bytes the stored values take.
  std::size_t Bytes() const;

 private:
  static constexpr std::size_t Block_Bits = 16, Block_Size = std::size_t{1} << Block_Bits;
  template <class T>
  struct Column {
    std::vector<std::shared_ptr<std::vector<T>>> blocks;
    T Get(std::size_t i) const {
      const std::size_t b = i >> Block_Bits;
      return b < blocks.size() && blocks[b] ? (*blocks[b])[i & (Block_Size - 1)] : T{};
    }
    void Put(std::size_t i, T v) {
      const std::size_t b = i >> Block_Bits;
      // Zero by its bits: a negative zero is kept as written.
      using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                      std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>>;
      const bool zero = std::bit_cast<Bits>(v) == 0;
      if (b >= blocks.size()) {
        if (zero) return;
        blocks.resize(b + 1);
      }
      std::shared_ptr<std::vector<T>>& block = blocks[b];
      if (!block) {
        if (zero) return;
        block = std::make_shared<std::vector<T>>(Block_Size, T{});
      } else if (block.use_count() > 1) {
        block = std::make_shared<std::vector<T>>(*block);
      }
      (*block)[i & (Block_Size - 1)] = v;
    }
    // Zeroes elements from n on, dropping the blocks wholly past it.
    void Cut(std::size_t n, std::size_t size) {
      const std::size_t keep = (n + Block_Size - 1) >> Block_Bits;
      if (blocks.size() > keep) blocks.resize(keep);
      for (std::size_t i = n; i < size && i < keep * Block_Size; ++i) Put(i, T{});
    }
    std::size_t Bytes() const {
      std::size_t n = 0;
      for (const auto& b : blocks)
        if (b) n += Block_Size * sizeof(T);
      return n;
    }
  };
  std::size_t size_ = 0;
  Column<float> time_, pressure_, flow_, elevation_, piece_length_, node_elevation_, velocity_;
  Column<std::int16_t> arrived_;
  Column<double> position_;
};

}  // namespace kx
