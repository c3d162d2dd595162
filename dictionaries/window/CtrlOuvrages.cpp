/*
 * Holds the works of the window, deletes them at its end and sends each request to the one of the
 * wanted type. A consulted word goes to the works through ChangeMotOuvrages, while one work at a
 * time is active, chosen by ActiveOuvrage. States pass through the active work: DonneEtatCourant
 * has it make one, and RetablisEtat activates the state's work before giving it back. Questions on
 * a type that no work has get an empty, null or zero answer.
 */
#include "dictionaries/window/CtrlOuvrages.h"

#include "dictionaries/window/IFenOuvrages.h"
#include "settings/Prefs.h"

CtrlOuvrages::CtrlOuvrages(IFenOuvrages* afficheur, SourceEtats* sourceEtats)
    : monAfficheur(afficheur), monCtrlEtats(sourceEtats != nullptr ? sourceEtats : this)
{}

CtrlOuvrages::~CtrlOuvrages()
{
    for (CtrlDictionnaires* ctrl : mesOuvrages) delete ctrl;
    mesOuvrages.clear();
    monOuvrageActif = nullptr;
}

EtatAbstrait* CtrlOuvrages::DonneEtatCourant()
{
    // A suppressed state stays so until a work is activated or a word is consulted, both of which
    // lower the flag.
    if (monEtatCourantSupprimay || monOuvrageActif == nullptr) return nullptr;
    EtatAbstrait* etat = monOuvrageActif->CreeEtat();
    if (etat != nullptr) etat->monTypeDictionnaire = monOuvrageActif->DonneTypeDictionnaire();
    return etat;
}

void CtrlOuvrages::SupprimeEtatCourant()
{
    monEtatCourantSupprimay = true;
}

void CtrlOuvrages::ActiveOuvrage(TexoDefs::eTypeDictionnaire type)
{
    monEtatCourantSupprimay = false;
    if (type == TexoDefs::kAucunDictionnaire) type = TexoDefs::kDefinitions;
    CtrlDictionnaires* ctrl = TrouveOuvrage(type);
    if (ctrl == nullptr) return;
    // Must come before the switch below: until then DonneEtatCourant still describes the work
    // being left.
    if (monAfficheur != nullptr && type != DonneTypeOuvrageActif()) monAfficheur->ArchiveEtatCourant();
    // The pattern search and Wikipedia are never remembered as the preferred work; for the others
    // the preferences are written only when the type changes.
    if (type != TexoDefs::kJokers && type != TexoDefs::kWikipedia) {
        if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr && prefs->ouvrage != type) {
            prefs->MetsOuvrage(type);
            prefs->EcrisPrefs();
        }
    }
    monOuvrageActif = ctrl;
    ctrl->ChangeVarianteXSL(varianteXSL);
}

UniChaine CtrlOuvrages::DonneTexteResultatOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot)
{
    CtrlDictionnaires* ctrl = TrouveOuvrage(type);
    if (ctrl == nullptr) return {};
    UniChaine gras("<b>", UniChaine::kCodageUTF8);
    gras += mot;
    gras += UniChaine("</b>", UniChaine::kCodageUTF8);
    return ctrl->DonneTexteResultat(gras, true);
}

void CtrlOuvrages::ChangeMotOuvrages(InterfaceAnalexAbs::MotResultat* resultat, const UniChaine& texte)
{
    monEtatCourantSupprimay = false;
    const TexoDefs::eTypeDictionnaire actif = DonneTypeOuvrageActif();
    bool pourActif = false;
    if (resultat != nullptr) {
        // The mark limits the word to the active work. With locutions active, locutions and
        // Wikipedia get the word, and definitions get a null record and an empty text.
        pourActif = (resultat->masqueFormat & kMasqueMotPourActif) != 0;
        // Changes the caller's own record, before any work sees it.
        resultat->leMot = nullptr;
    }
    for (CtrlDictionnaires* ctrl : mesOuvrages) {
        if (ctrl->EstSecondaire()) continue;
        const TexoDefs::eTypeDictionnaire type = ctrl->DonneTypeDictionnaire();
        if (pourActif && type != actif && type != TexoDefs::kWikipedia)
            ctrl->ChangeMot(nullptr, UniChaine());
        else
            ctrl->ChangeMot(resultat, texte);
        // After the word, so that no selection of the previous one remains.
        ctrl->ChangeSelection(nullptr, UniChaine());
    }
}

void CtrlOuvrages::RetablisEtat(const EtatAbstrait* etat)
{
    if (etat == nullptr) return;
    ActiveOuvrage(etat->monTypeDictionnaire);
    // ActiveOuvrage changes nothing for a type without a work, so there may still be none active.
    if (monOuvrageActif == nullptr) return;
    monOuvrageActif->Actualise();
    monOuvrageActif->RestaureEtat(etat);
}

CtrlDictionnaires* CtrlOuvrages::TrouveOuvrage(TexoDefs::eTypeDictionnaire type) const
{
    // The first work of the type wins.
    for (CtrlDictionnaires* ctrl : mesOuvrages)
        if (static_cast<std::uint8_t>(ctrl->DonneTypeDictionnaire()) == static_cast<std::uint8_t>(type)) return ctrl;
    return nullptr;
}

ImageCommune* CtrlOuvrages::DonneImageOuvrage(TexoDefs::eTypeDictionnaire type) const
{
    CtrlDictionnaires* ctrl = TrouveOuvrage(type);
    return ctrl != nullptr ? ctrl->DonneImage() : nullptr;
}

std::int32_t CtrlOuvrages::DonneNbResultatsOuvrage(TexoDefs::eTypeDictionnaire type) const
{
    CtrlDictionnaires* ctrl = TrouveOuvrage(type);
    if (ctrl == nullptr) return 0;
    // Brings the work up to date before its count is read; this question can therefore set off a
    // computation.
    ctrl->Actualise();
    return ctrl->DonneNbResultats();
}

bool CtrlOuvrages::AResultatsOuvrage(TexoDefs::eTypeDictionnaire type) const
{
    CtrlDictionnaires* ctrl = TrouveOuvrage(type);
    if (ctrl == nullptr) return false;
    ctrl->Actualise();
    return ctrl->AResultats();
}

TexoDefs::eTypeDictionnaire CtrlOuvrages::DonneTypeOuvrageActif() const
{
    return monOuvrageActif != nullptr ? monOuvrageActif->DonneTypeDictionnaire() : TexoDefs::kAucunDictionnaire;
}

TexoDefs::eTypeDictionnaire CtrlOuvrages::DonneTypeOuvrageIndex(std::size_t index) const
{
    return index < mesOuvrages.size() ? mesOuvrages[index]->DonneTypeDictionnaire() : TexoDefs::kAucunDictionnaire;
}

void CtrlOuvrages::ChangeVarianteXSL(const UniChaine& variante)
{
    // Kept for the inactive works too: each receives it when ActiveOuvrage makes it active.
    varianteXSL = variante;
    if (monOuvrageActif != nullptr) monOuvrageActif->ChangeVarianteXSL(varianteXSL);
}

void CtrlOuvrages::ActiveOuvrageOuRetablis(TexoDefs::eTypeDictionnaire type)
{
    // The first activation doesn't look for an earlier state.
    if (monOuvrageActif != nullptr)
        if (const EtatAbstrait* etat = monCtrlEtats.CherchePrecedentPourOuvrage(type); etat != nullptr) {
            RetablisEtat(etat);
            return;
        }
    ActiveOuvrage(type);
}

UniChaine CtrlOuvrages::DonneTitreOuvrage(TexoDefs::eTypeDictionnaire type) const
{
    // Fixed here, since the pattern search's own title for -1 would be the plain plural for
    // results.
    if (type == TexoDefs::kJokers) return UniChaine("Recherche avec variables", UniChaine::kCodageUTF8);
    CtrlDictionnaires* ctrl = TrouveOuvrage(type);
    return ctrl != nullptr ? ctrl->DonneTitreResultats(-1) : UniChaine();
}

void CtrlOuvrages::RecalculeTout()
{
    for (CtrlDictionnaires* ctrl : mesOuvrages) ctrl->MetsCalculRequis();
}

TexoDefs::eTypeDictionnaire CtrlOuvrages::ChoisisOuvrageApresRecherche() const
{
    const TexoDefs::eTypeDictionnaire actif = DonneTypeOuvrageActif();
    const std::int32_t nbDefinitions = DonneNbResultatsOuvrage(TexoDefs::kDefinitions);
    // The unknown-word work is set apart because its count is 1 after each computation, whether or
    // not anything was found. Other works keep their place while they have results.
    if ((actif != TexoDefs::kMotInconnu && AResultatsOuvrage(actif)) || nbDefinitions < 1) return actif;
    // With locutions active and empty and two definitions found, definitions are chosen if the
    // active work agrees to give way. Only the type is returned; nothing is activated.
    return monOuvrageActif != nullptr && monOuvrageActif->PeutCederLaPlace() ? TexoDefs::kDefinitions : actif;
}
