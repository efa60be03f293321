/*
 * Reads the dictionary address setting; the .invalid fallback never resolves.
 */
#include "ui/web/dictionary_site.h"

#include "platform/setting.h"

namespace platform {

std::string DictionaryAddress() {
  return SiteAddressSetting("NAMESMITH_DICT_URL", "http://dictionary.namesmith.invalid");
}

}  // namespace platform
