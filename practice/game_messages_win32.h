// The messages another program sends the running game to change the board
// under whoever plays it: the end-to-end tests' window tool deals a new
// round or reshuffles, as a real game does between rounds or when asked,
// or freezes the presses or hides the faces for a while. Sent
// (SendMessageTimeoutW), each returns once the change is logged, the
// status replaced and the window painted; the reply is the number of tiles
// on the new board (a freeze or hidden faces: their time in milliseconds),
// or kRefused.
#pragma once

#include <windows.h>

#include <cstdint>

#include "layout.h"

namespace marlovex::practice {

// wParam: the seed of the new board. lParam: kLayoutInForce, or
// LayoutParam(kind) for a board of another layout.
inline constexpr UINT kNewRoundMessage = WM_APP + 2;

// wParam: the seed of the permutation; lParam is not used.
inline constexpr UINT kReshuffleMessage = WM_APP + 3;

// wParam: how long in milliseconds, 1 to kMaxSpellMs; 0 for the command
// line's --freeze-ms or --hide-ms. lParam is not used.
inline constexpr UINT kFreezeMessage = WM_APP + 4;
inline constexpr UINT kHideFacesMessage = WM_APP + 5;

inline constexpr LRESULT kRefused = -1;

inline constexpr LPARAM kLayoutInForce = 0;
constexpr LPARAM LayoutParam(LayoutKind kind) { return 1 + static_cast<LPARAM>(kind); }

// Every seed the command line takes must fit, as it does on 64-bit Windows.
static_assert(sizeof(WPARAM) >= sizeof(std::uint64_t));

}  // namespace marlovex::practice
