#pragma once
// The set of works of the dictionaries window: the fifteen works in their
// fixed order, the two side-pane controllers (the definition and the
// locutions of the line selected in a list work), and the works that only
// appear for a consultation. The pattern search and the unknown word
// (genre 1) are never listed and give their place back to the work the user
// was reading; the encyclopedia (genre 2) is listed once it has been
// consulted and gives its place back only when asked to. A new word reaches
// every work as the base gives it (the side panes are not among the works).

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/CtrlOuvrages.h"

class CtrlOuvragesDictionnaires : public CtrlOuvrages {
public:
    // The works, in the window's order: definitions, locutions, synonyms,
    // antonyms, combinations, conjugation, family, analogies, citations,
    // history, anagrams, illustrations, encyclopedia, pattern search,
    // unknown word; the definitions active. A controller that fails to be
    // made fails the construction, the ones made before deleted.
    CtrlOuvragesDictionnaires(IFenOuvrages* afficheur, SourceEtats* sourceEtats);
    // The side panes, then the works.
    ~CtrlOuvragesDictionnaires() override;

    // The work made active. Leaving a listed work for a consultation-only
    // one remembers the work left; leaving a work of genre 1 for a listed
    // one forgets it and lets the headword be searched again (leaving the
    // encyclopedia so keeps it). The encyclopedia is listed from its first
    // activation.
    void ActiveOuvrage(TexoDefs::eTypeDictionnaire type) override;
    // Type 0: the remembered work's heading, else the active work's.
    UniChaine DonneTexteResultatOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot) override;

    // The headword may be searched again: set on leaving a consultation-only
    // work, or the anagrams are shown.
    bool EstVedetteReutilisable();
    void MetsVedetteReutilisable(bool reutilisable) { maVedetteReutilisable = reutilisable; }
    // Genre 0 always, genre 1 never, genre 2 once consulted.
    bool EstOuvrageVisible(CtrlDictionnaires* ctrl) const;
    // The types of the visible works, in list order.
    std::vector<TexoDefs::eTypeDictionnaire> DonneTypesOuvragesVisibles() const;
    // Back to the remembered work from a work that gives its place back: a
    // work of genre 1 always, the encyclopedia (genre 2) only when forced;
    // the window archives first, the setting is not written.
    void RetourneAOuvrageStandard(bool force);
    // The consultation-only works leave the list: those of genre 1, and the
    // encyclopedia (genre 2) when `tous` or when it is not active.
    void EnleveOuvragesConsultation(bool tous);

    TexoDefs::eTypeDictionnaire DonneTypeDictionnaireStandard() const { return monTypeDictionnaireStandard; }
    CtrlDefinitionsLocutions* DonneCtrlDefSecondaire() const { return monCtrlDefSecondaire.get(); }
    CtrlDefinitionsLocutions* DonneCtrlLocSecondaire() const { return monCtrlLocSecondaire.get(); }

private:
    std::vector<const CtrlDictionnaires*> mesOuvragesVisibleSurConsultation;
    TexoDefs::eTypeDictionnaire monTypeDictionnaireStandard = TexoDefs::kAucunDictionnaire;
    bool maVedetteReutilisable = false;
    std::unique_ptr<CtrlDefinitionsLocutions> monCtrlDefSecondaire;
    std::unique_ptr<CtrlDefinitionsLocutions> monCtrlLocSecondaire;
};
