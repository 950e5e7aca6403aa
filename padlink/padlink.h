/* The three functions libpadlink.so exports, with C linkage; only 32-bit integers cross. */
#ifndef PADLINK_PADLINK_H
#define PADLINK_PADLINK_H
#include <stdint.h>

#define PADLINK_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Direction of a stick as a code 1..9 (5 centre); 1 selects the first joystick, else the second. */
PADLINK_EXPORT int32_t JUDLR(int32_t stick);
/* Mask of the stick's buttons 1..4 held (bit b-1); a press shows from its second poll on. */
PADLINK_EXPORT int32_t JB(int32_t stick);
/* Captures both sticks' resting positions and clears the button states; returns 2. */
PADLINK_EXPORT int32_t JBIGIN(void);

#ifdef __cplusplus
}
#endif

#endif
