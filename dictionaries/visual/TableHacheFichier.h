#pragma once
// One section of a visual-dictionary data file: a stored hash table from a
// key (u32, or a plate IdEcran) to the offset of the key's record, followed
// by the records area. Only the slots stay in memory; a record is decoded
// from the file at each request.
//
// The section's header is checked before anything is allocated: version
// 100, information width 1, counts on at most 8 bytes, a slot count below
// 2^31 and at most the bytes left in the file (every slot takes one), an
// entry count at most the slot count, a load factor in (0, 1). A refused
// header, or slots the file does not hold, raises
// bdx::exceptions::TableNonValide. The stream is borrowed: the data object
// owns its files.

#include <cstdint>

#include "base/text/TableHache.h"
#include "dictionaries/visual/LecteurPanorel.h"
#include "dictionaries/visual/ModelePanorel.h"

namespace bdx {

// A plate key in a table file: the plate, then the sub-plate, each a u32.
template <>
struct ElementFichierTable<panorel::IdEcran> {
    static bool Lis(FluxEntree& flux, panorel::IdEcran& cle)
    {
        uint32_t ecran = 0, sousEcran = 0;
        if (!ElementFichierTable<uint32_t>::Lis(flux, ecran) || !ElementFichierTable<uint32_t>::Lis(flux, sousEcran))
            return false;
        cle = panorel::IdEcran(ecran, static_cast<int32_t>(sousEcran));
        return true;
    }
    static void Ecris(FluxSortie& flux, const panorel::IdEcran& cle)
    {
        ElementFichierTable<uint32_t>::Ecris(flux, cle.monNoEcran);
        ElementFichierTable<uint32_t>::Ecris(flux, static_cast<uint32_t>(cle.monNoSousEcran));
    }
};

}  // namespace bdx

namespace panorel {

// Checks a stored table's header at the reader's position, leaving the
// position after it; raises bdx::exceptions::TableNonValide. Answers the
// slot and entry counts.
void VerifieEnteteTable(LecteurPanorel& lecteur, uint64_t& nbCases, uint64_t& nbElements);

template <class Cle>
class TableHacheFichier {
public:
    // Reads the section that starts at `debut`.
    TableHacheFichier(LecteurPanorel& lecteur, uint64_t debut) : monLecteur(lecteur)
    {
        if (!lecteur.Positionne(debut)) bdx::detail_table::LeveTableNonValide(bdx::detail_table::kFichierTropCourt);
        VerifieEnteteTable(lecteur, monNbCases, monNbElements);
        lecteur.Positionne(debut);
        maTable.Lis(lecteur.Flux());
        monDebutEnregistrements = static_cast<uint64_t>(lecteur.Flux().DonnePosition());
    }
    TableHacheFichier(const TableHacheFichier&) = delete;
    TableHacheFichier& operator=(const TableHacheFichier&) = delete;

    bool Contient(const Cle& cle) const { return maTable.Contient(cle); }

    // Decodes the key's record into `enregistrement`; false when the key is
    // absent or its record cannot be read, and the record is then as it was.
    template <class Enregistrement>
    bool Lis(const Cle& cle, Enregistrement& enregistrement) const
    {
        uint32_t decalage = 0;
        if (!maTable.Contient(cle, &decalage)) return false;
        if (!monLecteur.Positionne(monDebutEnregistrements + decalage)) return false;
        return Decode(monLecteur, enregistrement);
    }

    uint64_t DonneDebutEnregistrements() const { return monDebutEnregistrements; }
    const bdx::TableHache<Cle, uint32_t>& DonneTable() const { return maTable; }

private:
    LecteurPanorel& monLecteur;
    bdx::TableHache<Cle, uint32_t> maTable{113, 0.8f};
    uint64_t monNbCases = 0;
    uint64_t monNbElements = 0;
    uint64_t monDebutEnregistrements = 0;
};

}  // namespace panorel
