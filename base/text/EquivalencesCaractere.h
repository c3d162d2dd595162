#pragma once
// The value of an entry of the character equivalence table of UniCaractere:
// for a key unit, the units whose unaccented form is the key and the units
// whose lower-case form is the key, each list ascending.
//
// In the table file each list is a compact count followed by that many
// 16-bit units, least significant byte first.

#include "base/text/EntiersCompacts.h"
#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"
#include "base/text/ListeT.h"
#include "base/text/TableHache.h"

struct EquivalencesCaractere {
    bdx::ListeT<unsigned short> memeSansAccent;  // units whose unaccented form is the key
    bdx::ListeT<unsigned short> memeMinuscule;   // units whose lower-case form is the key
};

namespace bdx {

template <>
struct ElementFichierTable<EquivalencesCaractere> {
    // Answers false when the stream runs out or a count is larger than the
    // number of UTF-16 units.
    static bool Lis(FluxEntree& flux, EquivalencesCaractere& valeur)
    {
        return LisListe(flux, valeur.memeSansAccent) && LisListe(flux, valeur.memeMinuscule);
    }
    static void Ecris(FluxSortie& flux, const EquivalencesCaractere& valeur)
    {
        EcrisListe(flux, valeur.memeSansAccent);
        EcrisListe(flux, valeur.memeMinuscule);
    }

    static bool LisListe(FluxEntree& flux, ListeT<unsigned short>& liste)
    {
        uint64_t nombre = 0;
        if (!LisEntierCompact(flux, nombre) || nombre > 0x10000) return false;
        liste.Vide();
        for (uint64_t i = 0; i < nombre; ++i) {
            unsigned char octets[2];
            if (flux.Donne(2, octets) != 2) return false;
            liste.AjouteFin(static_cast<unsigned short>(octets[0] | octets[1] << 8));
        }
        return true;
    }
    static void EcrisListe(FluxSortie& flux, const ListeT<unsigned short>& liste)
    {
        EcrisEntierCompact(flux, liste.DonneTaille());
        for (unsigned long i = 0; i < liste.DonneTaille(); ++i) {
            flux.Mets(static_cast<unsigned char>(liste[i] & 0xFF));
            flux.Mets(static_cast<unsigned char>(liste[i] >> 8));
        }
    }
};

}  // namespace bdx
