/*
 * Loads one named file of a folder into memory at construction; a failed open or read leaves the
 * buffer empty and EstCharge false.
 */
#include "dictionaries/DonneesDicoBrutes.h"

#include <fstream>
#include <iterator>

DonneesDicoBrutes::DonneesDicoBrutes(const std::string& dossier, const char* nom)
{
    if (dossier.empty() || nom == nullptr || *nom == 0) return;
    std::ifstream f(dossier + "/" + nom, std::ios::binary);
    if (!f) return;
    mesOctets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    estCharge = !f.bad();
    // An error partway through may already have delivered bytes, so they are dropped: a partial
    // file is never handed out.
    if (!estCharge) mesOctets.clear();
}
