#pragma once
// The process's heap and the system.

namespace plat {

// Hands the free pages of every heap arena back to the system. A program
// whose threads allocate and free by turns (the analysis workers) keeps
// their free pages otherwise, and its resident memory creeps up.
void RendMemoireLibre();

}  // namespace plat
