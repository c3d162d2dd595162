/*
 * Forwards the dictionary work's requests to the data and to the record texts, adding only the
 * answers for null data and the passing of the group code.
 */
#include "engine/lexicon/combi/CombinaisonsMot.h"

#include "engine/lexicon/combi/TexteCombi.h"

namespace combi2 {

int DonneNbCombinaisons(const DonneesCombi* donnees, const Mot* mot)
{
    return donnees != nullptr ? donnees->DonneNbCombis(mot) : 0;
}

void CalculeCombinaisons(const DonneesCombi* donnees, Analex* analex, ResultatCombisMot& carte, Tas* tas, Mot* mot,
                         float* plusGrande)
{
    if (donnees == nullptr) {
        // The caller may reuse its map, so null data must empty it too; otherwise the previous
        // word's combinations would remain.
        carte.Vide();
        if (plusGrande != nullptr) *plusGrande = 0;
        return;
    }
    donnees->DonneCombisDuMot(analex, carte, tas, mot, plusGrande);
}

const UniChaine& DonneTexteCombinaison(FicheCombinaison& combi, Tas* tas, Mot* mot)
{
    return TexteSimpleCombi(combi, tas, mot);
}

const UniChaine& PrepareTexteTri(FicheCombinaison& combi, Tas* tas, Mot* mot, const GroupeCombi& groupe)
{
    return TexteAfficheCombi(combi, tas, mot, groupe.code);
}

std::string DonneTexteSens(const SensCombi& sens)
{
    return LibelleSens(sens.libelle, sens.nbCombis);
}

std::string DonneTexteGroupe(const GroupeCombi& groupe)
{
    return LibelleGroupe(groupe.code, groupe.nbPrototypes);
}

Mot* DonneAutreMot(FicheCombinaison& combi, Tas* tas, const GroupeCombi& groupe)
{
    // The lookup takes the code by address: a non-null pointer selects the search by group, where
    // a null one would choose by rank.
    const int code = groupe.code;
    return combi.DonneMotRepresentatif(tas, &code);
}

UniChaine DonneTexteAutreMot(FicheCombinaison& combi, Tas* tas, const GroupeCombi& groupe)
{
    const int code = groupe.code;
    return combi.DonneGraphieRepresentative(tas, &code);
}

}  // namespace combi2
