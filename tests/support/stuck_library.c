/* A library whose constructor never returns: loading it stops the loading
   thread (or process) for ever. */
#include <unistd.h>

__attribute__((constructor)) static void NeverReturn(void) {
  for (;;) pause();
}
