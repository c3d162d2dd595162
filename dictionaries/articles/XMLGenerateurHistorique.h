#pragma once
// The history article of a word ("historique"): its etymology, its
// etymological remark, and the evolution of its spellings through the
// centuries with dated quotations.
//
// Centuries are grouped into periods (PeriodeHistorique): a century starts
// a period with the spellings its quotations attest (a normalised spelling
// does not displace an equal one already there); a period holding exactly
// the spellings of the previous one is merged into it, which then ends at
// that century. A normalised spelling of a quotation with one occurrence
// keeps the text the quotation attests.

#include <vector>

#include "dictionaries/DicoHistorique.h"
#include "dictionaries/EnregistrementsDiacro.h"
#include "dictionaries/articles/PeriodeHistorique.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLGenerateurHistorique : public XMLGenerateurOuvrage {
public:
    XMLGenerateurHistorique(const UniChaine& vedette, const UniChaine& categorie, const UniChaine& categorieAbregee,
                            const DicoHistorique::Historique& historique,
                            const std::vector<diacro::Etymologie>& etymologies,
                            const std::vector<UniChaine>& paragraphes);
    ~XMLGenerateurHistorique() override;

    // The whole document, position 2.
    UniChaine GenereArticle();
    // The periods of the record, in order.
    std::vector<PeriodeHistorique> ConstruisPeriodes() const;

    DicoHistorique::Historique monHistorique;
    std::vector<diacro::Etymologie> mesEtymologies;
    std::vector<UniChaine> mesParagraphes;
    // Etymologies and quotations of all centuries.
    int monNbElements = 0;

private:
    void EcrisForme(const FormePeriode& forme);
    void EcrisEvolution(const std::vector<PeriodeHistorique>& periodes);
    void EcrisCitations(const std::vector<PeriodeHistorique>& periodes);
};
