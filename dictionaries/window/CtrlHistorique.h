#pragma once
// The word-history work: one article of the consulted word's etymology and
// dated spellings, through its own query interface. Its links open the
// definitions or the history of another word.

#include <cstdint>
#include <memory>

#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "dictionaries/window/CtrlDictionnaires.h"

class CtrlHistorique : public CtrlDictionnaires {
public:
    // The placeholder link of the article: followed, does nothing.
    static constexpr const char* kLienBidon = "bidon_historique";
    // The style-sheet variant whose heading is the word alone.
    static constexpr const char* kVarianteDiaporama = "diaporama";

    explicit CtrlHistorique(CtrlOuvrages* ctrlOuvrages);
    ~CtrlHistorique() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    const UniChaine& DonneTexteArticle() override;
    // The number of entries of the word's history.
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    bool CalculeResultats() override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    // "bidon_historique" does nothing; "voirmot_<kind>_<number>_<word>"
    // opens the definitions (kind "def") or the history of that word (the
    // word numbered so when the word is empty); any other to the base.
    bool TraiteLien(const UniChaine& lien) override;
    EtatAbstrait* CreeEtat() override;

    const XMLGenerateurOuvrage* DonneGenerateur() const { return monGenerateur.get(); }

protected:
    InterfaceAnalex monInterfaceHistorique;
    std::unique_ptr<XMLGenerateurOuvrage> monGenerateur;
    UniChaine monArticle;
};
