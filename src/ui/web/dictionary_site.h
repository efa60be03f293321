// The address of the online dictionary that the English-name pronunciation
// asks, a setting: NAMESMITH_DICT_URL (scheme and host, e.g.
// "http://dict.example.org"), by default a host that can never be reached,
// so that a lookup fails at once instead of going anywhere.
#pragma once

#include <string>

namespace platform {

// The dictionary's address without a trailing "/"; callers append the path.
std::string DictionaryAddress();

}  // namespace platform
