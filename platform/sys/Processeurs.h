#pragma once
// Processor count of the machine as this process sees it.

namespace plat {

// Number of processors this process may run on (its CPU affinity set), at
// least 1.
int NbProcesseurs();

}  // namespace plat
