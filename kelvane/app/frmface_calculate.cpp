#include "kelvane/app/frmface.h"

namespace kelvane {

void TfrmFace::btnJSClick() {
    // The selection engine is wired in here.
}

}  // namespace kelvane
