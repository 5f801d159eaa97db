#pragma once

namespace q::platform {

// Lets the program reuse the memory it frees instead of handing it back to the system: a large
// answer (a PRTG tree of thousands of objects, a long walk) is read into megabytes of fresh
// memory, and on a virtual machine first touching each new page costs more than reading the
// answer itself. Kept memory makes every later read of a like answer fault-free. Call once,
// first thing in main; it only holds on to the program's own peak.
void keepFreedMemoryForReuse();

}  // namespace q::platform
