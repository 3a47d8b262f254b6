// Calculation files and last inputs: the one file dialog of the program, the last-inputs
// file of a screen, and the small converters used by readers of older files. The line
// layout itself (signature, version line, decimals, inputs, gas block, notes) is read and
// written by the screen frame on Calc_Reader / Calc_Writer.
#pragma once

#include <QFileDialog>
#include <functional>
#include <string>

namespace kx {

// A file dialog whose typed name is taken as typed or refused. Qt's dialog reads double
// quotes in a typed name as a list of names ("a" "b"), so that a name typed with quotes
// would be saved under its quoted part alone, with no word: such a name is refused with a
// message, the dialog staying open for another. A file of such a name picked in the dialog's
// list is its own name and is taken.
class Typed_Name_Dialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override;
};

// The file dialog: action 1 open, 2 save. Returns the chosen file's first line (open), an
// empty text (save) or "CANCEL". On a cancel, or when the chosen file's first line cannot be
// read, the path keeps the value it had: the screen's current file is never lost to a dialog;
// a file that cannot be read, or holds nothing, is said to be so.
// With recycle non-zero, an existing file chosen for saving is not touched here; it goes to
// the trash only once the new file has been written (Replace_File_Safely).
std::string Calc_File_Dialog(int action, const std::string& extension, std::string& path,
                             const std::string& calc_title, int recycle = 1);
// What Open says of a chosen file that holds nothing (emptied on the way: a save cut off, a
// copy that failed): nothing was read, and the screen keeps what it showed and its own file.
std::string Empty_File_Notice(const std::string& path);
// What Open says of a chosen file that another save is still writing in place (after waiting a
// moment for it): nothing was read, and the user may try again.
std::string Being_Written_Notice(const std::string& path);
// The first item of a calculation file (its signature); false, with Open's message, when the
// file cannot be read or is empty.
bool Read_File_Signature(const std::string& path, std::string& signature);
// True for a file in the installed package's shared samples folder (Folders().Samples_Dir),
// which no save writes.
bool In_Shared_Samples(const std::string& path);

// A path as the file system's bytes, from the name a dialog or a widget shows. A name whose
// bytes are not UTF-8 ("caf\xe9.clc" from an older system) is shown with replacement
// characters, which spell other bytes: each part of the path the file system holds is found
// by the name it shows, so that the file chosen is the file written or read.
std::string Path_Bytes_Of(const QString& shown);
// The path as it is shown (a caption, a dialog's selection): the file system's bytes decoded.
QString Shown_Path(const std::string& bytes);

// The drawing-file dialog of the station screens: the name part of the chosen file, empty on
// a cancel (Dialog_Flag -1).
std::string Select_Drawing_File(const std::string& current_name);

// Looks for <Ini_Dir><form>.ini, then the shipped <Shipped_Inputs_Dir()><form>.ini (also under
// another letter case of the name); sets form_name to the path found (or to the Ini folder's
// path when there is none) and returns the file's signature, empty when there is no file.
std::string Find_Last_Inputs(std::string& form_name);

// A fitting line ("F..." of a component list) gets "  Qty: 1"; other lines stay.
std::string Add_Qty_Suffix(std::string& line);
// The flow-equation code of a short equation name of older files; 0 for any other name.
int Pipe_Eq_Code(const std::string& name);

// The notes block: the rest of the file from the reader's place, lines joined by CR LF
// (empty lines before the first text are not kept).
class Calc_Reader;
std::string Notes_IO(Calc_Reader& reader);

}  // namespace kx
