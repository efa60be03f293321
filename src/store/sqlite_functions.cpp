/*
 * Wraps the engine's interface for user-defined SQL functions in SqliteDatabase: registering a
 * function, reading its arguments and setting its result. Each method first takes lock_ through a
 * Guard. It returns a neutral value (false, null, 0 or empty) or does nothing when the guard is
 * not held, when the table entry it needs is null, or when the connection, context or value is
 * null. Texts are GBK on the program's side and UTF-8 on the engine's side. Names and result texts
 * are converted before they are handed over, and argument texts after they are read.
 */
#include "store/sqlite_database.h"

#include "store/sqlite_engine_codes.h"

using namespace sqlite_engine;

bool SqliteDatabase::CreateFunction(const std::string& name, int argc, void* user_data, SqlFunctionRoutine function,
                                    SqlFunctionRoutine step, SqlFinalRoutine final) {
  Guard guard(lock_);
  if (!guard.held() || api_.create_function == nullptr || connection_ == nullptr) return false;
  ByteArray utf8 = GbkToUtf8(name);
  // The name goes over as a NUL-terminated UTF-8 string. kAnyTextEncoding lets the engine call the
  // function whatever the text encoding of its arguments. Only kSqliteOk counts as success.
  return api_.create_function(connection_, utf8.c_str(), argc, kAnyTextEncoding, user_data, function, step,
                              final) == kSqliteOk;
}

void* SqliteDatabase::UserData(EngineContext context) {
  Guard guard(lock_);
  if (!guard.held() || api_.user_data == nullptr || context == nullptr) return nullptr;
  return api_.user_data(context);
}

int SqliteDatabase::ValueType(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_type == nullptr || value == nullptr) return 0;
  return api_.value_type(value);
}

int SqliteDatabase::ValueBytes(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_bytes == nullptr || value == nullptr) return 0;
  return api_.value_bytes(value);
}

std::string SqliteDatabase::ValueText(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_text == nullptr || value == nullptr) return std::string();
  // The text is fetched before ValueBytes is asked, so the byte count is that of the UTF-8 form
  // just produced. Utf8ToGbk then cuts the converted text at its first NUL character.
  const unsigned char* text = api_.value_text(value);
  if (text == nullptr) return std::string();
  return Utf8ToGbk(ByteArray(reinterpret_cast<const char*>(text), ValueBytes(value)));
}

ByteArray SqliteDatabase::ValueBlob(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_blob == nullptr || value == nullptr) return ByteArray();
  const void* bytes = api_.value_blob(value);
  if (bytes == nullptr) return ByteArray();
  // The engine's bytes are copied into the returned array. They are not kept past this call.
  return ByteArray(static_cast<const char*>(bytes), ValueBytes(value));
}

double SqliteDatabase::ValueDouble(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_double == nullptr || value == nullptr) return 0;
  return api_.value_double(value);
}

int32_t SqliteDatabase::ValueInt(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_int == nullptr || value == nullptr) return 0;
  return api_.value_int(value);
}

int64_t SqliteDatabase::ValueInt64(EngineValue value) {
  Guard guard(lock_);
  if (!guard.held() || api_.value_int64 == nullptr || value == nullptr) return 0;
  return api_.value_int64(value);
}

void SqliteDatabase::ResultText(EngineContext context, const std::string& text) {
  Guard guard(lock_);
  if (!guard.held() || api_.result_text == nullptr || context == nullptr) return;
  ByteArray utf8 = GbkToUtf8(text);
  // TextLength leaves out the NUL that GbkToUtf8 appends. For example, "ab" converts to the three
  // bytes "ab\0" and is passed with length 2. With kTransient the engine copies the text, so utf8
  // may go out of scope when this method returns.
  api_.result_text(context, utf8.c_str(), TextLength(utf8), kTransient);
}

void SqliteDatabase::ResultBlob(EngineContext context, const ByteArray& bytes) {
  Guard guard(lock_);
  if (!guard.held() || api_.result_blob == nullptr || context == nullptr) return;
  // An empty array passes a count of 0.
  api_.result_blob(context, bytes.data(), static_cast<int>(bytes.size()), kTransient);
}

void SqliteDatabase::ResultInt(EngineContext context, int32_t value) {
  Guard guard(lock_);
  if (guard.held() && api_.result_int != nullptr && context != nullptr) api_.result_int(context, value);
}

void SqliteDatabase::ResultInt64(EngineContext context, int64_t value) {
  Guard guard(lock_);
  if (guard.held() && api_.result_int64 != nullptr && context != nullptr) api_.result_int64(context, value);
}

void SqliteDatabase::ResultDouble(EngineContext context, double value) {
  Guard guard(lock_);
  if (guard.held() && api_.result_double != nullptr && context != nullptr) api_.result_double(context, value);
}

void SqliteDatabase::ResultNull(EngineContext context) {
  Guard guard(lock_);
  if (guard.held() && api_.result_null != nullptr && context != nullptr) api_.result_null(context);
}
