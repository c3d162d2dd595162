/*
 * Runs the data's multi-word search into a local list, then converts each result and appends it to
 * the caller's list, whose earlier entries stay.
 */
#include "engine/lexicon/combi/ChercheCombinaisons.h"

#include "engine/lexicon/combi/ResultatMultiMots.h"

namespace combi2 {

void ChercheCombinaisons(const DonneesCombi* donnees, Analex* analex, Tas* tas,
                         const std::vector<MotRequeteCombi>& groupement, std::vector<CooccurrenceMultiMots>& sortie,
                         std::set<std::int32_t>& dejaDonnes)
{
    if (donnees == nullptr) return;
    std::vector<ResultatMultiMots> trouves;
    donnees->ChercheCombisMultiMots(analex, tas, trouves, groupement, dejaDonnes);
    // The results belong to this call alone, so their texts and vectors are moved out; r must not
    // be read after that.
    for (ResultatMultiMots& r : trouves) {
        CooccurrenceMultiMots c;
        c.texte = std::move(r.texte);
        c.numero = r.noCombi;
        c.mots = std::move(r.motsPresents);
        c.exemple = UniChaine(r.exemple, UniChaine::kCodageMacRoman);
        c.etendues = std::move(r.etendues);
        c.auteur = r.sources[0];
        c.oeuvre = r.sources[1];
        c.url = r.sources[2];
        sortie.push_back(std::move(c));
    }
}

}  // namespace combi2
