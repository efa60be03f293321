/*
 * Answers the kit image's imports by name with a single host routine, which passes the kit's style
 * sheet to the whole application.
 */
#include "ui/skins/skin_host.h"

#include <cstring>
#include <string_view>

#include "widgets/application_style.h"
#include "ui/skins/skin_kit.h"

int32_t SkinHostSetStyleSheet(const char* sheet, uint32_t length) {
  // A null sheet returns 0; the length bounds the read, so no terminator is needed.
  if (sheet == nullptr) return 0;
  return widgets::SetApplicationStyleSheet(std::string_view(sheet, length)) ? 1 : 0;
}

uintptr_t SkinHostImports(const char* library, const char* function, uint32_t) {
  if (std::strcmp(library, kSkinHostLibrary) == 0 && std::strcmp(function, kSkinHostSetStyleSheet) == 0) {
    return reinterpret_cast<uintptr_t>(&SkinHostSetStyleSheet);
  }
  return 0;
}
