// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exit statuses of kelvane-calc, as scripts test them.

namespace kelvanecalc {

inline constexpr int kExitComputed = 0;  // computed (whether or not the cable suffices)
inline constexpr int kExitInternal = 1;  // an unexpected internal error
inline constexpr int kExitUsage = 2;     // bad usage or a bad input value
inline constexpr int kExitFailure = 3;   // a file or arithmetic error

}  // namespace kelvanecalc
