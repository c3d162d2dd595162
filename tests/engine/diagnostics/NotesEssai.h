#pragma once
// The fixture of the usage-note tests: readings of lexemes whose traits,
// trait values, trait texts, remark texts (a label name, a space, the
// remark), senses and rectified form the test gives (the compiled lexicon
// has none of these texts), with the lexeme flags that the notes read, and
// the text of the buffer the notes are written into.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TamponMemoire.h"
#include "tests/engine/diagnostics/RemarquesEssai.h"

namespace notes_essai {

// A lexeme whose rectified spelling (variant 64 of its canonical form) the
// test gives.
class LexieNote : public remarques_essai::LexieUsage {
public:
    using LexieUsage::LexieUsage;
    char* DonneFormeCanonique(int options, char* dest, int capacite, int* longueur) override
    {
        if ((options & 64) == 0 || rectifiee.empty())
            return LexieUsage::DonneFormeCanonique(options, dest, capacite, longueur);
        if (dest == nullptr || capacite <= 0) return nullptr;
        const std::size_t n = std::min(rectifiee.size(), static_cast<std::size_t>(capacite - 1));
        std::memcpy(dest, rectifiee.data(), n);
        dest[n] = 0;
        if (longueur != nullptr) *longueur = static_cast<int>(n);
        return dest;
    }
    std::string rectifiee;
};

// A reading with the lexeme flags of the notes and an infinitive.
class MotNote : public MasquesEssai<Mot> {
public:
    bool EstFormeFautive() const override { return fautive; }
    bool EstApposable() const override { return apposable; }
    bool EstSansElision() const override { return sansElision; }
    bool EstNomPropreAdjectivable() const override { return adjectivable; }
    uint8_t DonneIndicateursFormeFautive() const override { return indicateurs; }
    uint16_t DonneNombreLexie() const override { return nombreLexie; }
    bool EstGenreVariable() const override { return genreVariable; }
    char* DonneInfinitif(char* tampon) const override
    {
        if (tampon == nullptr) return nullptr;
        std::strcpy(tampon, infinitif.c_str());
        return tampon;
    }
    bool fautive = false, apposable = false, sansElision = false, adjectivable = false, genreVariable = true;
    uint8_t indicateurs = 0;
    uint16_t nombreLexie = 0;
    std::string infinitif;
};

struct Entree {
    const char* forme = "mot";
    uint16_t categorie = 45;
    std::vector<TraitLexie> traits = {};     // T(code) or T(code, value)
    std::map<int, std::string> textes = {};  // raw texts, Mac Roman
    int lexie = 0;                           // known lexeme index, 0: none
    std::vector<SememeLexie> sem = {};
    std::vector<uint16_t> marques = {};  // usage marks of 307-335
    std::string rectifiee = {};
};

// The known lexemes the notes name.
inline const std::vector<int> kLexiesConnues = {265, 308, 517, 557, 594, 683, 734, 754, 767, 800, 1037};

class NotesEssai : public remarques_essai::RemarquesEssai {
protected:
    NotesEssai() : RemarquesEssai(kLexiesConnues) {}

    MotNote* Lis(const Entree& e)
    {
        lexiesNotes.emplace_back(&tas, e.categorie, e.traits, e.sem,
                                 e.lexie != 0 ? remarques_essai::NoLexieConnue(e.lexie) : 7);
        LexieNote& lexie = lexiesNotes.back();
        lexie.MetsAnalex(&analex);
        lexie.MetsLemme(e.forme);
        lexie.textes = e.textes;
        lexie.rectifiee = e.rectifiee;
        for (uint16_t m : e.marques) lexie.MetsValeurOctet(m, 1);
        auto* m = new (&tas) MotNote();
        m->Initialise(0, 1, e.forme, e.forme, static_cast<int32_t>(std::char_traits<char>::length(e.forme)), 0, &lexie);
        m->MetsCategorie(e.categorie);
        return m;
    }
    static std::string Texte(const bdx::TamponMemoire& t)
    {
        return t.DonneTaille() > 0 ? std::string(reinterpret_cast<const char*>(t.DonneDonnees()),
                                                 static_cast<std::size_t>(t.DonneTaille()))
                                   : std::string();
    }

    std::deque<LexieNote> lexiesNotes;
};

}  // namespace notes_essai
