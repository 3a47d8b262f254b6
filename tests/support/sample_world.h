// The world the samples are worked in: the last inputs a new install ships, as the build writes
// the samples (a gas-property file among them and the station samples lie in the Files folder,
// where a bare name and the Station MatchMaker look), and the default property tables, whose
// rows the equipment samples pick. The settings and tables come back when it goes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/globals.h"
#include "common/notices.h"
#include "support/new_install.h"
#include "support/test_paths.h"
#include "tables/engine/prop_tables.h"
#include "tables/engine/table_csv.h"

namespace kx::test {

class Sample_World {
 public:
  explicit Sample_World(Temp_Dir& dir) : tables_(Prop_Tables()), folder_(Folders().Properties_Dir) {
    const std::filesystem::path shipped = std::filesystem::path(KX_TEST_DATA) / ".." / ".." / "data" / "defaults";
    Lay_Out_New_Install(shipped, KX_SAMPLES_DIR);
    Folders().Properties_Dir = dir.File("app/");
    std::string error;
    laid_out_ = Lay_Out_Default_Tables(shipped / ".." / "tables", Folders().Properties_Dir, error);
    EXPECT_TRUE(laid_out_) << error;
    Show_Notices(Load_Prop_Tables());
  }
  ~Sample_World() {
    Prop_Tables() = tables_;
    Folders().Properties_Dir = folder_;
  }
  Sample_World(const Sample_World&) = delete;
  Sample_World& operator=(const Sample_World&) = delete;
  bool Laid_Out() const { return laid_out_; }

 private:
  const Kept_Shell_Settings kept_settings_;
  const Prop_Table_State tables_;
  const std::string folder_;
  bool laid_out_ = false;
};

}  // namespace kx::test
