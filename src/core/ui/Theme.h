#pragma once

#include "base/Color.h"

/// The colours and measures of the interface, in the units of a 1334 x 750 canvas.
namespace tavik::theme {

inline constexpr Color kFelt = Color::Hex(0x1F7F6B);
inline constexpr Color kFeltDark = Color::Hex(0x0A3533);

// Surfaces, from the deepest to the highest: strips and fields, dialogs and cards, rows, quiet buttons.
inline constexpr Color kInk = Color::Hex(0x14212B);
inline constexpr Color kPanel = Color::Hex(0x1D2F3C);
inline constexpr Color kRaised = Color::Hex(0x27404F);
inline constexpr Color kControl = Color::Hex(0x345264);
/// Plates and round buttons that lie on the felt.
inline constexpr Color kGlass = kInk.WithAlpha(0.62f);
inline constexpr Color kPaper = Color::Hex(0xFBF7EE);

inline constexpr Color kText = Color::Hex(0xEDF6FE);
inline constexpr Color kMuted = Color::Hex(0x9DB2BF);
inline constexpr Color kHairline = kText.WithAlpha(0.08f);

/// The one main action of a screen, and highlights.
inline constexpr Color kGold = Color::Hex(0xF2B84B);
inline constexpr Color kDanger = Color::Hex(0xE5574F);
inline constexpr Color kSuccess = Color::Hex(0x5FD68B);
inline constexpr Color kRedSuit = Color::Hex(0xE02020);
inline constexpr Color kBlackSuit = Color::Hex(0x1B2330);

inline constexpr float kDisplaySize = 38;
inline constexpr float kTitleSize = 30;
inline constexpr float kHeadingSize = 25;
inline constexpr float kTextSize = 22;
inline constexpr float kCaptionSize = 18;

inline constexpr float kSmallGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kPadding = 24;
inline constexpr float kMargin = 32;

inline constexpr float kRadius = 12;
inline constexpr float kPanelRadius = 20;

inline constexpr float kControlHeight = 56;
inline constexpr float kIconSize = 32;
inline constexpr float kHeaderHeight = 88;
inline constexpr float kDialogWidth = 620;

}  // namespace tavik::theme
