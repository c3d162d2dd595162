#pragma once
// The visual dictionary's work in the dictionaries window. For the
// consulted word it lists the illustrations that show the word's entry (one
// thumbnail each, from the visual data's word index), and it keeps what the
// visual dictionary's tab shows: the plate asked for (by one of its
// labels), the label selected on it, the thumbnail selected, and the label
// a link of another article asked for. The tab reads and writes these
// members directly; the operations below keep them consistent.
//
// Every plate question goes to the process's visual data
// (DonneDonneesPanorel); without data the word has no illustration, no
// label can be selected, and the titles name the work without its module.

#include <cstdint>
#include <vector>

#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlIllustrations : public CtrlDictionnaires {
public:
    // The labels never offered in a thumbnail's label menu.
    static constexpr std::uint32_t kEtiquettesExclues[] = {3926, 4086};

    explicit CtrlIllustrations(CtrlOuvrages* ctrlOuvrages);
    ~CtrlIllustrations() override;

    // -1: «Le Panorel» while the visual module is there, «Illustrations»
    // otherwise; 0 «Aucune illustration», 1 «Illustration», more
    // «Illustrations».
    UniChaine DonneTitreResultats(std::int32_t nb) override;
    // The title of the count, then, when a word is known (the given one, or
    // else the consulted record's canonical form with its affixes), " de "
    // (" pour " without illustration) and the word, bold when asked: the
    // word starts at character 17, 16 or 25 of the three titles.
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    // The icon of the module's presence, loaded again at each call.
    ImageCommune* DonneImage() override;
    // The list is made by ChangeMot; this shows it (the window's
    // redisplay) and answers true.
    bool CalculeResultats() override;
    // A record completed through the query interface: with an engine
    // reading, the illustrations of its entry for the visual dictionary;
    // without one (or without record), no word and no illustration. The
    // display goes back to the thumbnails; the selected label stays.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    // A state of the plate, label, thumbnail and link shown.
    EtatAbstrait* CreeEtat() override;
    // The four values of an illustrations state (the label only when its
    // plate holds it); the window is told of any state.
    void RestaureEtat(const EtatAbstrait* etat) override;

    // «IconePanorel.png» while the module is there, the works' icon
    // otherwise.
    void MetsAJourIcone();
    bool EstEtiquetteAffichable(std::uint32_t etiquette) const;
    // Selects the label when one of its own plate's sub-images lists it;
    // otherwise (0, no data, a label of another plate) none.
    void ChoisisEtiquette(std::uint32_t etiquette);
    // The plate of that label asked for, with no label and no link.
    void DemandeEcran(std::int32_t etiquette);
    // Back to the thumbnails page: no plate, thumbnail nor link; the
    // selected label stays.
    void Reinitialise();
    // The title (the consulted word's text when empty), " - " and the title
    // of the work (the count -1).
    UniChaine DonneTitreHistorique(const UniChaine& titre);
    // Completes the consulted record when it holds a word.
    void CompleteMotResultat();

    // Kept sorted: EstEtiquetteAffichable searches it.
    std::vector<std::uint32_t> mesEtiquettesExclues;
    std::vector<std::uint32_t> mesIllustrations;
    // The label whose plate is asked for; -1 for the thumbnails page.
    std::int32_t maRequeteEcran = -1;
    std::uint32_t monEtiquetteChoisie = 0;
    // An index in mesIllustrations; -1 for none.
    std::int32_t maVignetteChoisie = -1;
    // The label a link of another article asked for; 0 for none.
    std::int32_t maRequeteLien = 0;
};
