/*
 * Converts between whole records and the nine columns that hold their fields. Set and operator[]
 * must pair each field with the same column, and resize and Bytes must cover every column too.
 * Growth only raises size_, since an element without a block reads as zero.
 */
#include "pipe/engine/tran_result_table.h"

namespace kx {

void Tran_Result_Table::resize(std::size_t n) {
  if (n < size_) {
    // Cutting zeroes the tail, so growing again brings back no old values. With n = 70000 a column
    // keeps at most two blocks of 65536 and clears its elements from 70000 on.
    time_.Cut(n, size_);
    pressure_.Cut(n, size_);
    flow_.Cut(n, size_);
    elevation_.Cut(n, size_);
    piece_length_.Cut(n, size_);
    node_elevation_.Cut(n, size_);
    velocity_.Cut(n, size_);
    arrived_.Cut(n, size_);
    position_.Cut(n, size_);
  }
  size_ = n;
}

void Tran_Result_Table::assign(std::size_t n, const Tran_Result_Record& value) {
  clear();
  size_ = n;
  // Writing zeros makes no block: only a value with a field other than zero is written out.
  Tran_Result_Table probe;
  probe.size_ = 1;
  probe.Set(0, value);
  if (probe.Bytes() == 0) return;
  for (std::size_t i = 0; i < n; ++i) Set(i, value);
}

Tran_Result_Record Tran_Result_Table::operator[](std::size_t i) const {
  Tran_Result_Record r;
  r.Res_Time = time_.Get(i);
  r.Res_Pressure = pressure_.Get(i);
  r.Res_Flow = flow_.Get(i);
  r.Res_Elevation = elevation_.Get(i);
  r.Res_Piece_Length = piece_length_.Get(i);
  r.Res_Node_Elevation = node_elevation_.Get(i);
  r.Res_Velocity = velocity_.Get(i);
  r.Res_Arrived = arrived_.Get(i);
  r.Res_Position = position_.Get(i);
  return r;
}

void Tran_Result_Table::Set(std::size_t i, const Tran_Result_Record& r) {
  time_.Put(i, r.Res_Time);
  pressure_.Put(i, r.Res_Pressure);
  flow_.Put(i, r.Res_Flow);
  elevation_.Put(i, r.Res_Elevation);
  piece_length_.Put(i, r.Res_Piece_Length);
  node_elevation_.Put(i, r.Res_Node_Elevation);
  velocity_.Put(i, r.Res_Velocity);
  arrived_.Put(i, r.Res_Arrived);
  position_.Put(i, r.Res_Position);
}

std::size_t Tran_Result_Table::Bytes() const {
  // Whole blocks are counted: one nonzero float adds 65536 * 4 = 262144 bytes.
  return time_.Bytes() + pressure_.Bytes() + flow_.Bytes() + elevation_.Bytes() + piece_length_.Bytes() +
         node_elevation_.Bytes() + velocity_.Bytes() + arrived_.Bytes() + position_.Bytes();
}

}  // namespace kx
