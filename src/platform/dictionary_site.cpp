#include "platform/dictionary_site.h"

#include <cstdlib>

namespace platform {

std::string DictionaryAddress() {
  const char* setting = std::getenv("NAMESMITH_DICT_URL");
  std::string address = setting != nullptr && *setting != '\0' ? setting : "http://dictionary.namesmith.invalid";
  while (!address.empty() && address.back() == '/') address.pop_back();
  return address;
}

}  // namespace platform
