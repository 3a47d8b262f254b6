// Help of the program: PDF documents in Docs_Dir, one per window (named after the window),
// the guides of the Help menu, and the calculation-reference documents that the Help >
// Calculation Reference submenus list by subject. Document names match in any letter case.
#pragma once

#include <array>
#include <string>
#include <vector>

class QWidget;

namespace kx {

// Docs_Dir + name + ".pdf", found in any letter case.
std::string Doc_Path(const std::string& name);
bool Doc_Exists(const std::string& name);

// Opens the window's or reference row's document; a missing document or a failure to open
// it is reported.
void Show_Help(const std::string& name);
// Enables the Help control only when the window's document exists.
void Enable_Help(const std::string& name, QWidget* control);

// Opens a guide of the Help menu: 22 the demonstration guide, 24 the getting-started guide.
void Show_Guide(int help_index);
inline const std::string Demo_Guide_File = "kx50_demoguide.pdf";
inline const std::string Getting_Started_File = "kx50_getting_started.pdf";

// The calculation-reference table: rows 1..100 of caption and document base name.
struct Ref_Group {
  const char* caption;    // the group's submenu caption
  const char* slot_array; // menu array of its slots
  int first_slot, last_slot;
  int first_row, last_row;  // rows scanned
};
const std::vector<Ref_Group>& Ref_Groups();  // in the order they are filled
const std::array<std::string, 101>& Ref_Caption();
const std::array<std::string, 101>& Ref_Doc();
std::array<int, 101>& Ref_Row();  // by slot index: the row the slot shows, 0 for none
void Build_Ref_Table();
// The slots of one group packed from the documents present: (slot index, row) in order.
std::vector<std::pair<int, int>> Pack_Ref_Group(const Ref_Group& group);
// A picked reference slot.
void Show_Ref_Slot(int slot);

}  // namespace kx
