#pragma once
// The anagrams work: the words written with the letters of the consulted
// text (with one letter more or fewer, punctuation and proper nouns as the
// tab's boxes ask), listed by the query interface's anagram search. The
// selected line's definition shows in the side pane.

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlAnagrammes : public CtrlDictionnaires {
public:
    // Option bits (0x1 always set).
    static constexpr std::uint32_t kToujours = 0x1;
    static constexpr std::uint32_t kAjouteLettre = 0x8;
    static constexpr std::uint32_t kEnleveLettre = 0x10;
    static constexpr std::uint32_t kPonctuation = 0x4;
    static constexpr std::uint32_t kNomsPropres = 0x20;

    CtrlAnagrammes(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);
    ~CtrlAnagrammes() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    bool CalculeResultats() override;
    // The counting search: the count, the total and the preview of the
    // anagrams (the annex text).
    void CompteResultats() override;
    // The letters are the record's written form, else the text.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    void ChangeSelection(const Fiche* ligne, const UniChaine& texte) override;
    UniChaine DonneMotParDefaut() override;
    const ListeResultats* DonneListeResultats() override;
    const std::vector<ListeResultats*>* DonneListesResultats() override;
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;

    // The tab's boxes; a change requires a computation.
    void MetsOptions(bool ajoute, bool enleve, bool ponctuation, bool nomsPropres);
    std::uint32_t DonneOptions() const { return mesOptions; }
    std::int32_t DonneNbTotal() const { return monNbTotal; }

protected:
    UniChaine monMotif;
    ListeResultats mesResultats;
    std::vector<ListeResultats*> mesListesResultats;
    std::uint32_t mesOptions = kToujours;
    std::int32_t monNbTotal = 0;
};

// The heading of a list of words searched by their letters: the title for
// the count, the linking word (" de " when the list is not empty and
// `deQuandResultats`, else " pour "), the word (in bold when asked), and,
// for the searched word itself, the count: " (n/plus de 5000)" when the
// total passes the gathering limit, " (n/total)" when fewer are listed than
// found, else " (n)".
UniChaine TexteResultatRechercheLettres(CtrlDictionnaires& ctrl, const UniChaine& motif, std::int32_t total,
                                        const UniChaine& mot, bool gras, bool deQuandResultats);
