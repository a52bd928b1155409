#pragma once

/// Hands the pages that the allocator holds free back to the system. Worth it only after much has been let go at
/// once, such as a battle's frames: the allocator keeps such pages for later, while the pictures of the next screen,
/// decoded on workers, take theirs elsewhere, and the process would hold both. It walks the whole heap: a screen
/// change can afford it, a frame cannot.
void giveBackFreeMemory();
