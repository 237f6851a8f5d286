// SPDX-License-Identifier: GPL-3.0-or-later
/* The two functions Kelvane calls in the optional outside library libcorvix.so.
 * Kelvane loads the library from its own program folder, by full path, at each
 * click of the buttons "校正系数:" and ">>", and never unloads it; a library
 * or function that is missing makes the click do nothing.
 *
 * long double is the 80-bit extended type of x86-64 Linux compilers (GCC and
 * Clang by default), returned in the x87 register as the platform's C calling
 * convention says; a library built with another long double size does not fit.
 *
 * A library built in C or C++ exports both with C linkage, e.g.
 *     cc -shared -fPIC -o libcorvix.so corvix.c
 * and is copied beside the program file.
 */
#ifndef KELVANE_APP_CORVIX_H
#define KELVANE_APP_CORVIX_H

#ifdef __cplusplus
extern "C" {
#endif

/* The correction-coefficient dialog. `coefficient` is the coefficient the user
 * has now; the result is the coefficient to use, taken as it comes (there is
 * no "cancelled": a library that wants no change returns its argument). */
long double ShowCORVIX(double coefficient);

/* The cable-data list dialog. `path` points at a 256-byte buffer holding the
 * full path of the chosen cable data file, zero-terminated, in UTF-8 (the
 * bytes of the file name on disk, so the library can open it). Kelvane does
 * not read the buffer afterwards. */
void ShowSJKList(char* path);

#ifdef __cplusplus
}
#endif

#endif
