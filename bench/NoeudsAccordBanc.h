#pragma once
// The nodes of the rules' benches: fixture readings that keep their
// agreement values (MotAccord), each of its own record of the category
// given, one token long, with every known lexeme unassigned and the rules'
// services installed while the bench lives.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/predicates/accord/MotAccord.h"
#include "tests/engine/words/MotEssai.h"

struct NoeudsAccordBanc {
    // Known lexeme n is the lexeme number 20000 + n when the bench assigns
    // them.
    static constexpr int32_t Connue(int n) { return 20000 + n; }

    explicit NoeudsAccordBanc(bool lexiesConnues = false)
    {
        std::vector<uint32_t> connues(kNbLexiesConnues, 0);
        if (lexiesConnues)
            for (std::size_t i = 1; i < connues.size(); ++i)
                connues[i] = static_cast<uint32_t>(Connue(static_cast<int>(i)));
        ChargeTableLexiesConnues(connues);
        InstalleServicesRegles();
    }
    ~NoeudsAccordBanc() { OublieTableLexiesConnues(); }
    NoeudsAccordBanc(const NoeudsAccordBanc&) = delete;
    NoeudsAccordBanc& operator=(const NoeudsAccordBanc&) = delete;

    SArbre* Noeud(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, const char* forme = "mot")
    {
        return Construit(categorie, debut, genre, nombre, forme, 7, {}, true);
    }
    // A node whose record is the known lexeme `lexie` (0: none; the bench
    // assigns the known lexemes) with the traits given, its gender and
    // number variable (as the fixture word's are by default) or not.
    SArbre* NoeudDeLexie(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, int lexie,
                         std::vector<TraitLexie> traits = {}, bool variable = true)
    {
        return Construit(categorie, debut, genre, nombre, "mot", lexie != 0 ? Connue(lexie) : 7, std::move(traits),
                         variable);
    }
    static MotAccord* Mot(SArbre* n) { return static_cast<MotAccord*>(n->DonneNoyau()); }

    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;

private:
    SArbre* Construit(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, const char* forme,
                      int32_t noLexie, std::vector<TraitLexie> traits, bool variable)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        m->genreAccord = 0;
        m->nombreAccord = 0;
        m->genreVariable = variable;
        m->nombreVariable = variable;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
};
