/*
 * Adds the family name to a pool text so that its characters become pool elements.
 */
#include "engine/generation/pool_text.h"

#include "engine/generation/run_inputs.h"
#include "frame/find_text.h"

void AppendSurnameIfAbsent(std::string* pool_text) {
  const std::string surname = ReadSurname();
  if (!ContainsText(*pool_text, surname)) *pool_text += surname;
}
