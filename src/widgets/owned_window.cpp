#include "widgets/owned_window.h"

namespace widgets {

// A dialog type so it stays above its owner, with minimise, maximise and close buttons.
Qt::WindowFlags OwnedWindowFlags() {
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
         Qt::WindowCloseButtonHint;
}

}  // namespace widgets
