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
    NoeudsAccordBanc()
    {
        ChargeTableLexiesConnues(std::vector<uint32_t>(kNbLexiesConnues, 0));
        InstalleServicesRegles();
    }
    ~NoeudsAccordBanc() { OublieTableLexiesConnues(); }
    NoeudsAccordBanc(const NoeudsAccordBanc&) = delete;
    NoeudsAccordBanc& operator=(const NoeudsAccordBanc&) = delete;

    SArbre* Noeud(uint16_t categorie, int debut, uint16_t genre, uint16_t nombre, const char* forme = "mot")
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{});
        auto* m = new (&tas) MotAccord();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->genre = genre;
        m->nombre = nombre;
        m->genreAccord = 0;
        m->nombreAccord = 0;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsCategorie(categorie);
        return n;
    }
    static MotAccord* Mot(SArbre* n) { return static_cast<MotAccord*>(n->DonneNoyau()); }

    Tas tas{1 << 16, 1 << 16};
    std::deque<LexieEssaiMot> lexies;
};
