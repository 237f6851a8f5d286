#pragma once
// Program-wide settings of Lumoset, shared by main() and the tests.

namespace lumoset {

// The application title "Lumoset", which captions the standard error box.
void setUpApplication();

}  // namespace lumoset
