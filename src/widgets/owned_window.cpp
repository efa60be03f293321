#include "widgets/owned_window.h"

namespace platform {

Qt::WindowFlags OwnedWindowFlags() {
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
         Qt::WindowCloseButtonHint;
}

}  // namespace platform
