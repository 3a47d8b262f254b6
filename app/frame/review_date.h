// A review date that fills its next review date (the station screens and the relief valve and
// piping system): the date by which the next review is due under the preferences' regulatory
// code (Next_Review_Date, common/engineering.h), empty for a code without one.
#pragma once

class QLineEdit;

namespace kx {

// The next review date of the date in `review` (cut at a NUL) written into `next`; a review
// text that is no date shows its error and empties `next`. False, and nothing done, without
// both fields.
bool Fill_Next_Review(const QLineEdit* review, QLineEdit* next);

}  // namespace kx
