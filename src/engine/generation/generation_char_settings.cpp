/*
 * Holds the one shared FixedCharSettings. Every read and write takes the mutex, and Get returns a
 * copy, so callers read its fields without holding the lock.
 */
#include "engine/generation/generation_char_settings.h"

FixedCharSettings GenerationCharSettings;

FixedCharFields FixedCharSettings::Get() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return fields_;
}

void FixedCharSettings::Set(const FixedCharFields& fields) {
  std::lock_guard<std::mutex> guard(mutex_);
  fields_ = fields;
}

void FixedCharSettings::SetAnyFixed(int32_t any_fixed) {
  std::lock_guard<std::mutex> guard(mutex_);
  fields_.anyFixed = any_fixed;
}

void FixedCharSettings::Reset() { Set(FixedCharFields()); }
