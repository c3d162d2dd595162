/*
 * Counts and writes the quotations for the consulted word as a single article. ChangeMot stores a
 * completed copy of the record and counts at once, but only marks the article as stale through
 * monCalculRequis. CalculeResultats then rebuilds it and asks the window to redisplay.
 * DonneTexteArticle returns the last text built, so CalculeResultats has to run between a
 * ChangeMot and a reading of the article.
 */
#include "dictionaries/window/CtrlCitations.h"

#include <cstring>
#include <vector>

#include "dictionaries/articles/XMLConvertisseurCitations.h"
#include "dictionaries/window/EtatCitations.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ExemplesCombi.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

}  // namespace

CtrlCitations::CtrlCitations(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions)
{}

CtrlCitations::~CtrlCitations() = default;

UniChaine CtrlCitations::DonneTitreResultats(std::int32_t nb)
{
    // Only 0 and 1 are special: the -1 of a count not yet made gives the plural.
    return U8(nb == 0 ? "Aucune citation" : nb == 1 ? "Citation" : "Citations");
}

TexoDefs::eTypeDictionnaire CtrlCitations::DonneTypeDictionnaire()
{
    return TexoDefs::kCitations;
}

const UniChaine& CtrlCitations::DonneTexteArticle()
{
    return monArticle;
}

void CtrlCitations::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    monNbResultats = 0;
    // Set before the null test, so that after a null record the next CalculeResultats still drops
    // the previous word's article.
    monCalculRequis = true;
    if (resultat == nullptr) {
        monMotResultat.EffaceMotResultat();
        return;
    }
    monMotResultat = *resultat;
    CompleteMotResultatSiRempli(*this, monMotResultat);
    // -1 stands while the window initialises its options; the real count replaces it just after.
    monNbResultats = -1;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    CompteResultats();
}

void CtrlCitations::CompteResultats()
{
    monNbResultats = combi2::DonneNbCitations(combi2::DonneDonneesCombi(), monMotResultat.leMot);
}

// With an engine word the combinations data writes the article; without
// one, a record holding a text, a category or a number gets the converter's
// article of its text (an empty text for a category alone), and a wholly
// empty record an empty article.
bool CtrlCitations::CalculeResultats()
{
    if (!monCalculRequis) return false;
    monArticle = UniChaine();
    if (monMotResultat.leMot != nullptr) {
        // The number written stays local: monNbResultats keeps the figure of CompteResultats,
        // which is asked without the limit of 100.
        int nb = 0;
        combi2::GenereArticleCitations(combi2::DonneDonneesCombi(), monMotResultat.leMot, monArticle, nb,
                                       kMaxCitations);
    } else if (monMotResultat.mot[0] != '\0' || monMotResultat.categorieMot[0] != '\0' || monMotResultat.noMot != 0) {
        // The length is bounded by the array, so a text filling it without a final zero is still
        // read correctly.
        const std::size_t n = strnlen(monMotResultat.mot, sizeof monMotResultat.mot);
        const UniChaine texte(monMotResultat.mot, UniChaine::kCodageMacRoman, static_cast<int>(n));
        XMLConvertisseurCitations convertisseur;
        if (auto generateur = convertisseur.Convertis(nullptr, texte, {}); generateur != nullptr)
            monArticle = generateur->GenereArticleCitations();
    }
    // Cleared before the redisplay request: a CalculeResultats called in response returns false
    // instead of building the article again.
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

UniChaine CtrlCitations::DonneTexteResultat(UniChaine mot, bool gras)
{
    return DonneEnTete(mot, gras, " avec ", " avec ");
}

EtatAbstrait* CtrlCitations::CreeEtat()
{
    auto* etat = new EtatCitations;
    RemplisEtat(*etat);
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}
