#include "base/containers/ListeTDePtr.h"

namespace bdx {

ListeTDePtr::~ListeTDePtr() = default;

void ListeTDePtr::EnleveTout()
{
    // Each slot is cleared before its object goes, so the array never holds
    // a pointer to a deleted object.
    for (unsigned long i = 0; i < maTaille; ++i) {
        Objet* objet = maListe[i];
        maListe[i] = nullptr;
        if (objet) {
            objet->EnleveTout();
            delete objet;
        }
    }
    maTaille = 0;
}

}  // namespace bdx
