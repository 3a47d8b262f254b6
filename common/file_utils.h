// File, folder and text helpers used by every window and file reader. The name procedures
// work on texts only and never touch the disk; the test procedures never show a message and
// give the value reached so far when the file system faults.
//
// Paths are the platform's: folders separated by "/" ("\" is accepted too, so that paths
// kept by older settings files still split), a folder text kept by the program ends with its
// separator. A drive colon is still treated as a separator for names read from old files.
#pragma once

#include <string>
#include <vector>

namespace kx {

// 0 when the trimmed path is empty or names no existing normal file (folders and hidden
// files do not count); 1 when it exists; 2 when it exists, check is non-zero and the file is
// read-only or locked.
int File_Exists(const std::string& path, int check = 0);
// Whether anything at all has the path's name: a file, a folder, a link that leads nowhere or
// round in a loop. Never throws.
bool Name_Taken(const std::string& path);
// 0 when the file does not exist; 1 when it is read-only; otherwise File_Locked (0 or 1).
int File_Read_Only(const std::string& path);
// True when the file cannot be opened for reading.
bool File_Locked(const std::string& path);
// A shared hold on the file for as long as the descriptor given stays open (closed by the
// caller): -1 when the file cannot be opened or its file system takes no locks. Every process
// that looks (File_Held) sees it, on this machine or on another one that shares the folder.
int Hold_File(const std::string& path);
// Whether any hold (Hold_File, the caller's own too) is on the file, looked at without waiting;
// false where the file cannot be opened or its file system takes no locks.
bool File_Held(const std::string& path);

// The characters after the last separator ("/", "\" or ":"), after Trim_Null; the whole text
// when it has none; empty for a blank text or a folder text ending in its separator.
std::string File_Name_Of(const std::string& path);
// The characters after the last dot; empty without a dot or for a text shorter than 2.
std::string File_Ext_Of(const std::string& file_name);
// The text before a dot found among its last four characters; else the text unchanged.
std::string Strip_Ext(const std::string& file_name);
// The text before the last separator (no trailing separator); the whole text when it has
// none; empty when shorter than 2 characters.
std::string Folder_Of(const std::string& path);
// For a folder text ending in its separator: the text up to and including the previous
// separator (the text unchanged when there is none); a text ending in no separator is
// returned unchanged; empty when shorter than 2 characters.
std::string Parent_Folder_Of(const std::string& folder);
// Deletes the file when it exists and is neither read-only nor locked (a failure to delete
// is ignored); false without touching the disk otherwise.
bool Delete_File(const std::string& path);

// Text helpers.
// Cuts the text in place before its first NUL, or else trims its trailing blanks; returns the
// result with trailing blanks trimmed.
std::string Trim_Null(std::string& text);
// Trim_Null, then NULs appended up to the text's original length + 1.
std::string Pad_Null(std::string& text);
// The trimmed text up to its first blank.
std::string First_Word(const std::string& text);
// "0" for 0, else "0." followed by n zeros. A negative count is taken as 0.
std::string Decimal_Format(int n);
// Sets every element to 3.
void Reset_Decimals(std::vector<int>& decimals);

// Folder separator helpers for code that builds paths.
bool Is_Path_Separator(char c);
// The folder text with one trailing "/" (an empty text stays empty).
std::string With_Separator(const std::string& folder);

}  // namespace kx
