#pragma once
// Program-wide settings of Lumoset, shared by main() and the tests.

namespace lumoset {

// The application title "Lumoset", which captions the standard error box, and
// the program icon of every window. Needs the QApplication.
void setUpApplication();

}  // namespace lumoset
