/* A joystick library that exports JBIGIN and JUDLR but not JB. */
#include <stdint.h>

__attribute__((visibility("default"))) int32_t JBIGIN(void) { return 2; }

__attribute__((visibility("default"))) int32_t JUDLR(int32_t stick) {
  (void)stick;
  return 5;
}
