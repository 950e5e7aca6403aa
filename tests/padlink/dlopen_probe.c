/* Loads libpadlink.so by name from the folder given, as a C program would, and checks that
   without a joystick JBIGIN returns 2, JUDLR(1) 5 and JB(1) 0. */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "padlink.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  char path[4096];
  snprintf(path, sizeof path, "%s/libpadlink.so", argv[1]);
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  __typeof__(&JBIGIN) begin = (__typeof__(&JBIGIN))dlsym(library, "JBIGIN");
  __typeof__(&JUDLR) direction = (__typeof__(&JUDLR))dlsym(library, "JUDLR");
  __typeof__(&JB) buttons = (__typeof__(&JB))dlsym(library, "JB");
  if (!begin || !direction || !buttons) {
    fprintf(stderr, "%s: a function is missing\n", path);
    return 1;
  }
  const int began = begin();
  const int code = direction(1);
  const int mask = buttons(1);
  printf("JBIGIN() = %d, JUDLR(1) = %d, JB(1) = %d\n", began, code, mask);
  dlclose(library);
  return began == 2 && code == 5 && mask == 0 ? 0 : 1;
}
