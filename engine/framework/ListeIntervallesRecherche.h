#pragma once
// A list of candidate ranges of a search, with the unions that the search
// makes: a range is left out when one with the same bounds and depth is
// already there.

#include "base/text/ListeT.h"
#include "engine/framework/IntervalleRecherche.h"

namespace bdx {

class ListeIntervallesRecherche : public ListeT<IntervalleRecherche> {
public:
    // Appends the range unless one with the same bounds and depth is there;
    // answers whether it was appended.
    bool AjouteSansDouble(const IntervalleRecherche& intervalle)
    {
        for (unsigned long i = 0; i < maTaille; ++i)
            if (maListe[i].MemesBornes(intervalle)) return false;
        AjouteFin(intervalle);
        return true;
    }

    // Appends every range of the other list, leaving out the ranges already
    // there when sansDouble is set.
    void AjouteListe(const ListeIntervallesRecherche& autre, bool sansDouble)
    {
        for (unsigned long i = 0; i < autre.DonneTaille(); ++i) {
            if (sansDouble)
                AjouteSansDouble(autre[i]);
            else
                AjouteFin(autre[i]);
        }
    }
};

}  // namespace bdx
