// The rule of every station reader whose layout has no calculation style: a screen that showed
// no style keeps none, and the station it saves reopens with none, byte for byte.
#pragma once

#include <QComboBox>
#include <gtest/gtest.h>

#include <string>

#include "app/frame/controls.h"
#include "support/test_paths.h"

namespace kx::test {

// `open` gives a new station screen; `fixture` is a file of a layout without the style.
template <class Open>
void Expect_No_Style_Kept(Open open, const std::string& fixture, const std::string& saved) {
  auto* none = open();
  none->LST(0)->setCurrentIndex(-1);
  ASSERT_TRUE(none->Read_Calc_File(fixture));
  EXPECT_EQ(none->LST(0)->currentIndex(), -1) << "the style list keeps what it showed";
  ASSERT_TRUE(none->Save_Calc_File(saved));
  auto* again = open();
  Select_By_Item_Data(again->LST(0), 1);
  ASSERT_TRUE(again->Read_Calc_File(saved));
  EXPECT_EQ(again->LST(0)->currentIndex(), -1) << "a station saved with no style reopens with none";
  EXPECT_EQ(again->File_Bytes(), Read_Bytes(saved));
}

}  // namespace kx::test
