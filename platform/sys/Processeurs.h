#pragma once
// Processor count of the machine as this process sees it.

namespace plat {

// Number of processors this process may run on (its CPU affinity set), at
// least 1.
int NbProcesseurs();

// Makes NbProcesseurs answer n (at least 1) instead of the system's count;
// 0 gives the system's count back. For tests of what depends on the count.
void MetsNbProcesseursEssai(int n);

}  // namespace plat
