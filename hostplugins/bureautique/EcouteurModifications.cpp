/*
 * Compares two atomic counts, one advanced by the document's notifications and one set by the
 * texteur, to tell whether a change is still unaccounted for.
 */
#include "hostplugins/bureautique/EcouteurModifications.h"

// Starting at 1 and 0 makes DocumentChange true until the first MarqueSynchronise.
EcouteurModifications::EcouteurModifications() : maDerniereModification(1), maDerniereSynchronisation(0) {}

void SAL_CALL EcouteurModifications::modified(const com::sun::star::lang::EventObject&)
{
    maDerniereModification.fetch_add(1);
}

void SAL_CALL EcouteurModifications::disposing(const com::sun::star::lang::EventObject&)
{
    maDerniereModification.fetch_add(1);
}

bool EcouteurModifications::DocumentChange() const
{
    // A count that wrapped still differs from the one accounted for.
    return maDerniereSynchronisation.load() != maDerniereModification.load();
}

void EcouteurModifications::MarqueSynchronise(std::int32_t compte)
{
    maDerniereSynchronisation.store(compte);
}
