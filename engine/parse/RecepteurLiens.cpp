/*
 * Keeps a list of live receivers per thread: construction appends, destruction removes, and lookup
 * scans from the end, so a newer receiver hides an older one of the same governor until it is
 * destroyed.
 */
#include "engine/parse/RecepteurLiens.h"

#include <algorithm>
#include <vector>

namespace {

// The receivers alive on this thread, in the order they were built.
std::vector<RecepteurLiens*>& Recepteurs()
{
    thread_local std::vector<RecepteurLiens*> recepteurs;
    return recepteurs;
}

}  // namespace

RecepteurLiens::RecepteurLiens(SArbre* gouverneur) : monGouverneur(gouverneur)
{
    Recepteurs().push_back(this);
}

RecepteurLiens::~RecepteurLiens()
{
    auto& r = Recepteurs();
    const auto it = std::find(r.rbegin(), r.rend(), this);
    // The base of a reverse iterator points one element further, hence the step before converting.
    if (it != r.rend()) r.erase(std::next(it).base());
}

RecepteurLiens* RecepteurLiens::DonnePour(const SArbre* gouverneur)
{
    if (gouverneur == nullptr) return nullptr;
    const auto& r = Recepteurs();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->monGouverneur == gouverneur) return *it;
    return nullptr;
}
