/*
 * Shows the word families of the consulted word as one owned list of lines per family. ChangeMot
 * copies the record and asks the query interface for the count alone; CalculeResultats later asks
 * again for the records and builds the lists, which are read through DonneListesResultats.
 * VideFamilles frees the lists and the selection before each rebuild and at destruction.
 */
#include "dictionaries/window/CtrlFamille.h"

#include <string>

#include "dictionaries/window/EtatFamille.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const std::string& texte)
{
    return UniChaine(texte.c_str(), UniChaine::kCodageUTF8);
}

}  // namespace

CtrlFamille::CtrlFamille(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions)
{}

CtrlFamille::~CtrlFamille()
{
    VideFamilles();
}

void CtrlFamille::VideFamilles()
{
    for (ListeResultats* famille : mesFamilles) {
        VideListe(*famille);
        delete famille;
    }
    mesFamilles.clear();
    // The selected record goes with the lists it was picked from, though it is a copy and would
    // not dangle.
    monMotSelectionne.reset();
}

UniChaine CtrlFamille::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucune famille" : nb == 1 || nb == -1 ? "Famille" : "Familles");
}

// With no word given, two families and a count of 14 read "Familles (2) de X (14)", while no
// family and a count of 0 read "Aucune famille pour X". A given word takes nb 1, so it reads
// "Famille de X" with no number.
UniChaine CtrlFamille::DonneTexteResultat(UniChaine mot, bool gras)
{
    const bool motDonne = !mot.EstVide();
    std::int32_t nb = 1;
    UniChaine montre;
    if (!motDonne) {
        nb = static_cast<std::int32_t>(mesFamilles.size());
        montre = DonneTexteLigneResultat(gras);
    } else {
        montre = EnGras(mot, gras);
    }
    UniChaine texte = DonneTitreResultats(nb);
    if (montre.EstVide()) return texte;
    if (nb == 0)
        texte += U8(" pour ");
    else if (nb == 1)
        texte += U8(" de ");
    else
        texte += U8(" (" + std::to_string(nb) + ") de ");
    texte += montre;
    if (!motDonne && DonneNbResultats() > 0) texte += U8(" (" + std::to_string(DonneNbResultats()) + ")");
    return texte;
}

TexoDefs::eTypeDictionnaire CtrlFamille::DonneTypeDictionnaire()
{
    return TexoDefs::kFamille;
}

bool CtrlFamille::CalculeResultats()
{
    if (!monCalculRequis) return false;
    VideFamilles();
    monCalculRequis = false;
    if (monMotResultat.EstRempli()) {
        std::vector<InterfaceAnalex::ListeMotsResultat> familles;
        int nb = 0;
        monInterfaceAnalex.DonneFamilles(monMotResultat, true, &familles, &nb);
        monNbResultats = nb;
        for (InterfaceAnalex::ListeMotsResultat& fiches : familles) {
            auto* famille = new ListeResultats;
            for (Fiche* fiche : fiches) {
                // The line copies the record, so the one received is deleted right after; true
                // lists the form with affixes.
                famille->push_back(new MotResultat(*fiche, true));
                delete fiche;
            }
            mesFamilles.push_back(famille);
        }
    }
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlFamille::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    if (resultat == nullptr) {
        monMotResultat.EffaceMotResultat();
        monNbResultats = 0;
        return;
    }
    monMotResultat = *resultat;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    int nb = 0;
    // The false and the null list ask for the number only, leaving the records to
    // CalculeResultats.
    monInterfaceAnalex.DonneFamilles(monMotResultat, false, nullptr, &nb);
    monNbResultats = nb;
    monCalculRequis = true;
}

void CtrlFamille::ChangeSelection(const Fiche* ligne, const UniChaine& texte)
{
    // A copy, so that the selection outlives the caller's record; a null line clears it.
    monMotSelectionne = ligne != nullptr ? std::make_unique<Fiche>(*ligne) : nullptr;
    monTexteSelection = texte;
    MontreDansPanneau(ligne);
}

CtrlDictionnaires::Fiche* CtrlFamille::DonneMotResultatSelectionne()
{
    if (monMotSelectionne == nullptr) return nullptr;
    // The returned record stays owned here and lasts until the next ChangeSelection or
    // VideFamilles.
    monMotSelectionne->leMot = nullptr;
    return monMotSelectionne.get();
}

const CtrlDictionnaires::ListeResultats* CtrlFamille::DonneListeResultats()
{
    return mesFamilles.empty() ? nullptr : mesFamilles.front();
}

const std::vector<CtrlDictionnaires::ListeResultats*>* CtrlFamille::DonneListesResultats()
{
    // Not null even without results: the vector is then empty, unlike DonneListeResultats, which
    // returns null.
    return &mesFamilles;
}

EtatAbstrait* CtrlFamille::CreeEtat()
{
    auto* etat = new EtatFamille;
    RemplisEtat(*etat);
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}
