// The relief valve and piping system's schematic as the screen and the printed report lay it
// out alike: the frame's size in twips, the items' colours, the labels' and pictures' places
// and the valve pictures.
#pragma once

#include <QRectF>
#include <cstdint>
#include <string>

namespace kx {

inline constexpr double Schematic_Width_Twips = 10275;
inline constexpr double Schematic_Height_Twips = 1815;

// The items' colours as window colour values 0x00BBGGRR, so that the screen and the printed
// schematic draw them alike; the thin branch line is in the text colour (0 on paper).
inline constexpr std::uint32_t Rlf_Upstream_Colour = 0x000000FF;  // red
inline constexpr std::uint32_t Rlf_Stack_Colour = 0x0000FF00;     // green
inline constexpr std::uint32_t Rlf_Branch_Colour = 0;             // the window-text colour
inline constexpr std::uint32_t Rlf_Grey_Colour = 0x00808080;

// The labels' captions (lbl) and the valve's pictures (img), the yellow one over the other.
inline constexpr int Upstream_Caption = 1000, Valve_Caption = 1001, Stack_Caption = 1002;
inline constexpr int Valve_Picture = 100, Yellow_Valve_Picture = 101;

// The labels' and pictures' places in twips.
QRectF Schematic_Place(int lbl_or_img);

// The valve picture as the printer gets it, PNG bytes 32 by 32 pixels: in its colours, or the
// yellow one.
std::string Rlf_Valve_Png(bool yellow);

}  // namespace kx
