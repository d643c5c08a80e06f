#include "engine/base/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void returnFreedMemory() {
#if defined(__GLIBC__)
    // From the first scene change on, every block of a picture's size is
    // mapped on its own, and so goes back the moment it is freed; the
    // threshold no longer rises with what is freed.
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    (void)fixed;
    malloc_trim(0);
#endif
}

}  // namespace engine
