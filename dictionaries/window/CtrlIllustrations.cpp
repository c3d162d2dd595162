#include "dictionaries/window/CtrlIllustrations.h"

#include "dictionaries/window/EtatIllustrations.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

}  // namespace

CtrlIllustrations::CtrlIllustrations(CtrlOuvrages* ctrlOuvrages) : CtrlDictionnaires(ctrlOuvrages) {}

CtrlIllustrations::~CtrlIllustrations() = default;

UniChaine CtrlIllustrations::DonneTitreResultats(std::int32_t nb)
{
    if (nb == 0) return U8("Aucune illustration");
    return U8(nb == 1 ? "Illustration" : "Illustrations");
}

UniChaine CtrlIllustrations::DonneTexteResultat(UniChaine mot, bool gras)
{
    return DonneEnTete(mot, gras, " de ", " pour ");
}

TexoDefs::eTypeDictionnaire CtrlIllustrations::DonneTypeDictionnaire()
{
    return TexoDefs::kIllustrations;
}

void CtrlIllustrations::CompteResultats()
{
    // The plates of a word are found by the visual dictionary's own
    // controller, which takes this slot once its data are installed; until
    // then the query interface has no visual data and no plate shows.
    monNbResultats = 0;
}

bool CtrlIllustrations::CalculeResultats()
{
    if (!monCalculRequis) return false;
    CompteResultats();
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlIllustrations::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    monNbResultats = -1;
    monCalculRequis = true;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    if (resultat != nullptr)
        monMotResultat = *resultat;
    else
        monMotResultat.EffaceMotResultat();
    monNoPlanche = 0;
    monNoPlancheSecondaire = 0;
    CompteResultats();
}

EtatAbstrait* CtrlIllustrations::CreeEtat()
{
    auto* etat = new EtatIllustrations;
    RemplisEtat(*etat);
    etat->monNoPlanche = monNoPlanche;
    etat->monNoPlancheSecondaire = monNoPlancheSecondaire;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlIllustrations::RestaureEtat(const EtatAbstrait* etat)
{
    if (const auto* propre = dynamic_cast<const EtatIllustrations*>(etat); propre != nullptr) {
        monNoPlanche = propre->monNoPlanche;
        monNoPlancheSecondaire = propre->monNoPlancheSecondaire;
    }
    CtrlDictionnaires::RestaureEtat(etat);
}
