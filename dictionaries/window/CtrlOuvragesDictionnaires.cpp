/*
 * Builds the set of works of the dictionaries window and decides which of them is active,
 * remembered or listed. Activation keeps three things in step: the active controller, the type of
 * the ordinary work left for a consultation, and the list of genre 2 works already consulted. The
 * heading for type 0 and the return to the ordinary work read the remembered type, while the
 * visible types depend on the consultation list. The window is asked to archive its display before
 * the active controller changes, since the state to keep is that of the work being left.
 */
#include "dictionaries/window/CtrlOuvragesDictionnaires.h"

#include <algorithm>

#include "dictionaries/window/CtrlAnagrammes.h"
#include "dictionaries/window/CtrlAnalogies.h"
#include "dictionaries/window/CtrlAntonymes.h"
#include "dictionaries/window/CtrlCitations.h"
#include "dictionaries/window/CtrlCombinatoire.h"
#include "dictionaries/window/CtrlConjugaison.h"
#include "dictionaries/window/CtrlFamille.h"
#include "dictionaries/window/CtrlHistorique.h"
#include "dictionaries/window/CtrlIllustrations.h"
#include "dictionaries/window/CtrlJokers.h"
#include "dictionaries/window/CtrlMotInconnu.h"
#include "dictionaries/window/CtrlSynonymes.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "settings/Prefs.h"

// The side panes are made first because the works below take raw pointers to them, and each
// locutions controller also takes the definitions controller it goes with. The order of the
// AjouteOuvrage calls is the order of mesOuvrages, which the list of visible types follows.
CtrlOuvragesDictionnaires::CtrlOuvragesDictionnaires(IFenOuvrages* afficheur, SourceEtats* sourceEtats)
    : CtrlOuvrages(afficheur, sourceEtats)
{
    // A controller that throws leaves the ones already listed to the base's
    // destructor and the side panes to their owners.
    monCtrlDefSecondaire = std::make_unique<CtrlDefinitionsLocutions>(this, TexoDefs::kDefinitions, nullptr);
    monCtrlDefSecondaire->MetsSecondaire(true);
    monCtrlLocSecondaire =
        std::make_unique<CtrlDefinitionsLocutions>(this, monCtrlDefSecondaire.get(), TexoDefs::kLocutions, nullptr);
    monCtrlLocSecondaire->MetsSecondaire(true);
    CtrlDefinitionsLocutions* panneau = monCtrlDefSecondaire.get();
    CtrlDefinitionsLocutions* panneauLocutions = monCtrlLocSecondaire.get();

    auto* definitions = new CtrlDefinitionsLocutions(this, TexoDefs::kDefinitions, nullptr);
    AjouteOuvrage(definitions);
    AjouteOuvrage(new CtrlDefinitionsLocutions(this, definitions, TexoDefs::kLocutions, panneau));
    auto* synonymes = new CtrlSynonymes(this, panneau);
    synonymes->monAfficheHyponymes = true;
    synonymes->monAfficheHyperonymes = true;
    AjouteOuvrage(synonymes);
    AjouteOuvrage(new CtrlAntonymes(this, panneau));
    AjouteOuvrage(new CtrlCombinatoire(this, panneau, panneauLocutions));
    AjouteOuvrage(new CtrlConjugaison(this));
    AjouteOuvrage(new CtrlFamille(this, panneau));
    AjouteOuvrage(new CtrlAnalogies(this, panneau, panneauLocutions));
    AjouteOuvrage(new CtrlCitations(this, panneau));
    AjouteOuvrage(new CtrlHistorique(this));
    AjouteOuvrage(new CtrlAnagrammes(this, panneau));
    AjouteOuvrage(new CtrlIllustrations(this));
    AjouteOuvrage(new CtrlWikipedia(this));
    AjouteOuvrage(new CtrlJokers(this, panneau));
    AjouteOuvrage(new CtrlMotInconnu(this));
    // Set directly rather than through ActiveOuvrage, so the construction archives nothing and
    // leaves the setting as it is.
    monOuvrageActif = mesOuvrages.front();
}

CtrlOuvragesDictionnaires::~CtrlOuvragesDictionnaires()
{
    // The works first: a work may read its side pane while it goes.
    for (CtrlDictionnaires* ctrl : mesOuvrages) delete ctrl;
    // The base's destructor runs after this one and deletes what the list still holds; emptying it
    // keeps a controller from being deleted twice.
    mesOuvrages.clear();
    monOuvrageActif = nullptr;
    // The locutions pane was built with a pointer to the definitions pane, so it goes first.
    monCtrlLocSecondaire.reset();
    monCtrlDefSecondaire.reset();
}

// The genres of the work left and of the work entered decide what is remembered. Going from the
// synonyms (genre 0) to the pattern search (genre 1) remembers the synonyms; going on to the
// unknown word keeps that memory, because the work left is then not of genre 0; entering the
// definitions clears it and sets maVedetteReutilisable.
void CtrlOuvragesDictionnaires::ActiveOuvrage(TexoDefs::eTypeDictionnaire type)
{
    monEtatCourantSupprimay = false;
    const TexoDefs::eTypeDictionnaire voulu = type == TexoDefs::kAucunDictionnaire ? TexoDefs::kDefinitions : type;
    // The previous work and its type are read before monOuvrageActif changes, because the genre
    // tests at the end need them.
    CtrlDictionnaires* precedent = monOuvrageActif;
    const TexoDefs::eTypeDictionnaire typePrecedent = DonneTypeOuvrageActif();
    // The outgoing work is still the active one here. Choosing the type already active archives
    // nothing.
    if (monAfficheur != nullptr && voulu != typePrecedent) monAfficheur->ArchiveEtatCourant();
    if (voulu != TexoDefs::kJokers && voulu != TexoDefs::kWikipedia) {
        if (Prefs* prefs = Prefs::DonneInstance(); prefs != nullptr && prefs->ouvrage != voulu) {
            prefs->MetsOuvrage(voulu);
            prefs->EcrisPrefs();
        }
    }
    CtrlDictionnaires* ctrl = TrouveOuvrage(voulu);
    if (ctrl == nullptr) return;
    monOuvrageActif = ctrl;
    ctrl->ChangeVarianteXSL(varianteXSL);
    const std::int32_t genre = ctrl->DonneGenreOuvrage();
    // The search before the push keeps a genre 2 work in the list once, however often it is
    // consulted.
    if (genre == 2 && std::find(mesOuvragesVisibleSurConsultation.begin(), mesOuvragesVisibleSurConsultation.end(),
                                ctrl) == mesOuvragesVisibleSurConsultation.end())
        mesOuvragesVisibleSurConsultation.push_back(ctrl);
    const std::int32_t genrePrecedent = precedent != nullptr ? precedent->DonneGenreOuvrage() : 0;
    if (genre != 0) {
        if (precedent != nullptr && genrePrecedent == 0) monTypeDictionnaireStandard = typePrecedent;
    } else if (monTypeDictionnaireStandard != TexoDefs::kAucunDictionnaire && genrePrecedent != 2) {
        maVedetteReutilisable = true;
        monTypeDictionnaireStandard = TexoDefs::kAucunDictionnaire;
    }
}

UniChaine CtrlOuvragesDictionnaires::DonneTexteResultatOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot)
{
    // During a consultation type 0 stands for the remembered work, so the heading can speak of the
    // synonyms while the pattern search is the active work.
    if (type == TexoDefs::kAucunDictionnaire)
        type = monTypeDictionnaireStandard != TexoDefs::kAucunDictionnaire ? monTypeDictionnaireStandard
                                                                           : DonneTypeOuvrageActif();
    return CtrlOuvrages::DonneTexteResultatOuvrage(type, mot);
}

bool CtrlOuvragesDictionnaires::EstVedetteReutilisable()
{
    // Asking does not clear the flag: it stays set until MetsVedetteReutilisable changes it.
    return maVedetteReutilisable || DonneTypeOuvrageActif() == TexoDefs::kAnagrammes;
}

bool CtrlOuvragesDictionnaires::EstOuvrageVisible(CtrlDictionnaires* ctrl) const
{
    if (ctrl == nullptr) return false;
    const std::int32_t genre = ctrl->DonneGenreOuvrage();
    if (genre == 0) return true;
    // Genre 1 stops here, since 1 & 2 is 0; genre 2 goes on to the search in the consultation
    // list.
    if ((genre & 2) == 0) return false;
    return std::find(mesOuvragesVisibleSurConsultation.begin(), mesOuvragesVisibleSurConsultation.end(), ctrl) !=
           mesOuvragesVisibleSurConsultation.end();
}

std::vector<TexoDefs::eTypeDictionnaire> CtrlOuvragesDictionnaires::DonneTypesOuvragesVisibles() const
{
    std::vector<TexoDefs::eTypeDictionnaire> types;
    // Walking mesOuvrages rather than the consultation list gives the fixed order, whatever the
    // order in which works were consulted.
    for (CtrlDictionnaires* ctrl : mesOuvrages)
        if (EstOuvrageVisible(ctrl)) types.push_back(ctrl->DonneTypeDictionnaire());
    return types;
}

// Every work that gives its place back has the display genre 1 (the
// encyclopedia too); what sets the encyclopedia apart is its work genre, 2:
// it goes back only when forced, and stays listed while it is shown.
void CtrlOuvragesDictionnaires::RetourneAOuvrageStandard(bool force)
{
    if (monTypeDictionnaireStandard == TexoDefs::kAucunDictionnaire || monOuvrageActif == nullptr) return;
    if (monOuvrageActif->DonneGenreAffichage() == 0) return;
    const std::int32_t genre = monOuvrageActif->DonneGenreOuvrage();
    if (genre != 1 && !(genre == 2 && force)) return;
    if (monAfficheur != nullptr) monAfficheur->ArchiveEtatCourant();
    // The pointer is set without ActiveOuvrage, so the consultation list and maVedetteReutilisable
    // also stay as they are.
    if (CtrlDictionnaires* standard = TrouveOuvrage(monTypeDictionnaireStandard); standard != nullptr)
        monOuvrageActif = standard;
    // The memory serves for one return: a second call stops at the first test until another
    // consultation sets it again.
    monTypeDictionnaireStandard = TexoDefs::kAucunDictionnaire;
}

void CtrlOuvragesDictionnaires::EnleveOuvragesConsultation(bool tous)
{
    // Going down from the end, an erase shifts only entries already examined. With two entries i
    // takes 1, then 0; with none the loop body does not run.
    for (std::size_t i = mesOuvragesVisibleSurConsultation.size(); i-- > 0;) {
        auto* ctrl = const_cast<CtrlDictionnaires*>(mesOuvragesVisibleSurConsultation[i]);
        const std::int32_t genre = ctrl->DonneGenreOuvrage();
        // Removal touches the listing alone. With tous, an active encyclopedia remains the active
        // work although EstOuvrageVisible now answers false for it.
        const bool enleve = genre == 1 || (genre == 2 && (tous || ctrl != monOuvrageActif));
        if (enleve)
            mesOuvragesVisibleSurConsultation.erase(mesOuvragesVisibleSurConsultation.begin() +
                                                    static_cast<std::ptrdiff_t>(i));
    }
}
