// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the optional outside library, built by the tests as a shared
// object and copied into a test's program folder as libcorvix.so. It shows no
// dialog: ShowCORVIX answers what the test asked for and ShowSJKList keeps the
// path it got. The test reaches the controls below by opening the same file.
//
// Built a second time with CORVIX_TEST_BARE: a library that loads but exports
// neither function.

#include <cstring>
#include <string>

#ifndef CORVIX_TEST_BARE
#include "kelvane/app/outsidelibraryapi.h"
#endif

#define CORVIX_TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

bool g_echo = true;        // return the argument unchanged
long double g_answer = 0;  // else return this
double g_lastCoefficient = -1;
std::string g_lastPath;
int g_calls = 0;

}  // namespace

CORVIX_TEST_EXPORT void CorvixTestAnswer(long double answer) {
    g_echo = false;
    g_answer = answer;
}
CORVIX_TEST_EXPORT void CorvixTestEcho() {
    g_echo = true;
}
CORVIX_TEST_EXPORT int CorvixTestCalls() {
    return g_calls;
}
CORVIX_TEST_EXPORT double CorvixTestLastCoefficient() {
    return g_lastCoefficient;
}
CORVIX_TEST_EXPORT const char* CorvixTestLastPath() {
    return g_lastPath.c_str();
}

#ifndef CORVIX_TEST_BARE

long double ShowCORVIX(double coefficient) {
    ++g_calls;
    g_lastCoefficient = coefficient;
    return g_echo ? coefficient : g_answer;
}

void ShowSJKList(char* path) {
    ++g_calls;
    // What the caller promised: a terminator within the 256 bytes.
    const void* end = std::memchr(path, 0, 256);
    g_lastPath = end ? std::string(path) : std::string("<no terminator>");
}

#endif
