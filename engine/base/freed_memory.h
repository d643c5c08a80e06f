#pragma once
// Freed memory back to the system. The C library keeps what big blocks
// (pictures) leave when they are freed, and raises the size above which it
// maps blocks of their own, so without this a process that drops and loads
// a scene's pictures over and over grows though its heap in use does not.
namespace engine {

// After a scene's pictures are dropped: cheap enough for a scene change.
void returnFreedMemory();

}  // namespace engine
