/* A joystick library that exports JBIGIN alone, for the loader's binding error. */
#include <stdint.h>

__attribute__((visibility("default"))) int32_t JBIGIN(void) { return 2; }
