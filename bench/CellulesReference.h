#pragma once
// The cells of the French Debian Reference sentences of at most 40 tokens,
// cut into tokens, on the compiled lexicon, for the benchmarks of the whole
// analysis of a sentence; `erreur` says why there are none.

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "bench/PhrasesReference.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/lexicon/TablesHuffLexique.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"

namespace cellules_reference {

// Opens the compiled lexicon of the data folder for the analysers (its
// folder, its decoders, the eternal words); false when the folder has none.
inline bool OuvreLexique(const std::string& donnees)
{
    if (!std::ifstream(donnees + "/Zaduzodu.psi").good()) return false;
    MetsDossierLexique(donnees);
    InitialiseTablesHuff();
    Analex::InstalleConstructeurMotsEternelsDepuisTable();
    return true;
}

struct Banc {
    std::vector<std::unique_ptr<CellulePhrase>> cellules;
    std::string erreur;
    Banc()
    {
        if (!OuvreLexique(phrases_reference::DossierDonnees())) {
            erreur = "lexique compilé absent";
            return;
        }
        const std::vector<std::string> phrases = phrases_reference::Phrases();
        if (phrases.empty()) {
            erreur = "texte de référence absent";
            return;
        }
        for (const std::string& p : phrases) {
            auto c = std::make_unique<CellulePhrase>(p.c_str(), 0, nullptr, 0, 0, false, nullptr);
            Liste marques;
            c->DecoupeEnJetons(&marques);
            if (c->monNbJetons > 0 && c->monNbJetons <= 40) cellules.push_back(std::move(c));
        }
        if (cellules.empty()) erreur = "aucune phrase";
    }
};

// The process's one bench of cells.
inline Banc& DonneBanc()
{
    static Banc banc;
    return banc;
}

// The texts of up to n cells spread evenly over the reference (the same
// ones on every run).
inline std::vector<std::string> TextesRepartis(const Banc& banc, std::size_t n)
{
    std::vector<std::string> textes;
    const std::size_t pas = std::max<std::size_t>(1, banc.cellules.size() / n);
    for (std::size_t i = 0; i < banc.cellules.size() && textes.size() < n; i += pas) {
        const CellulePhrase& c = *banc.cellules[i];
        textes.emplace_back(c.monTexte, static_cast<std::size_t>(c.maLongueur));
    }
    return textes;
}

}  // namespace cellules_reference
