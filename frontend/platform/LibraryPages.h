#pragma once
// Keeps the resident part of a large shared library's code small. The kernel maps file pages
// around each one a program touches (and whole large pages of the page cache), so a library
// that is used only in bursts, such as the shader compiler behind a software renderer, stays
// resident with tens of megabytes it no longer runs. Marking its code as randomly accessed
// stops that read-around, and dropping the pages mapped so far lets only the code that runs
// again come back. The code is read-only and unchanged, so the pages come back from the file
// as they were.

#include <string_view>

namespace frontend {

class LibraryPages {
public:
    // Applies to the executable mappings of every loaded library whose path contains `name`
    // that hold no privately written pages; returns how many mappings it changed.
    static int ShedCode(std::string_view name);
};

} // namespace frontend
