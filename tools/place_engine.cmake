# Places the SQLite engine library in the program's data folder and records
# what it placed there: its size and SHA-256, written as a C++ source that the
# program is built with. The program loads no other file as its engine, so
# this step (run by the build's target engine_library) is the only place the
# record is made.
#
#   cmake -DSOURCE=<the installed library> -DTARGET=<data/libsqlcipher.so>
#         -DDIGEST_SOURCE=<the source to write> -P place_engine.cmake
#
# TARGET is replaced only when its bytes differ from SOURCE's (a damaged copy
# is mended by the next build); DIGEST_SOURCE is rewritten only when what it
# records changed, so an unchanged engine rebuilds nothing.
cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCE TARGET DIGEST_SOURCE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "place_engine.cmake: ${variable} is not set")
  endif()
endforeach()

file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
file(SIZE "${TARGET}" ENGINE_SIZE)
file(SHA256 "${TARGET}" ENGINE_SHA256)
file(CONFIGURE OUTPUT "${DIGEST_SOURCE}" @ONLY CONTENT
"// Written by the build (tools/place_engine.cmake) when it placed
// data/libsqlcipher.so: what the placed file holds.
#include \"store/engine_digest.h\"

const platform::FileDigest kBuiltEngineDigest = {@ENGINE_SIZE@u, \"@ENGINE_SHA256@\"};
")
