#pragma once
// The 20-node tree of the tree walks' benches, whose nodes concern none of
// their builders: a verb with four noun groups (each a determiner, an
// adjective and a noun with its complement noun, determined but in the
// subject), lexemes none of the known ones the builders name, the
// predicates, the rules' and the diagnostics' services installed. The walk
// visits every node with its frame, as the sentence passes do.

#include <cstdint>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/NoeudsMasquesBanc.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

struct ArbreVingtNoeudsBanc {
    ArbreVingtNoeudsBanc()
    {
        InstallePredicats();
        InstalleDiagnosticsMot();
        InstalleServicesRegles();
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
        racine = Noeud(verbeLexie, "voit", 0, 1);
        int debut = 1;
        for (int g = 0; g < 4; ++g) {
            SArbre* nom = Noeud(nomLexie, "maison", debut + 2, 0);
            SArbre* complement = Noeud(nomLexie, "ville", debut + 4, 0);
            if (g != 0) complement->AjouteFilsEnTete(Noeud(determinantLexie, "la", debut + 3, 0), 110, &tas, 1, 0);
            nom->AjouteFilsEnTete(complement, 85, &tas, 2, 0);
            nom->AjouteFilsEnTete(Noeud(adjectifLexie, "grande", debut + 1, 0), 138, &tas, 1, 0);
            nom->AjouteFilsEnTete(Noeud(determinantLexie, "la", debut, 0), 110, &tas, 1, 0);
            racine->AjouteFilsEnTete(nom, g == 0 ? 270 : 74, &tas, g == 0 ? 1 : 2, 0);
            debut += 5;
        }
    }
    ~ArbreVingtNoeudsBanc() { OublieTableLexiesConnues(); }
    ArbreVingtNoeudsBanc(const ArbreVingtNoeudsBanc&) = delete;
    ArbreVingtNoeudsBanc& operator=(const ArbreVingtNoeudsBanc&) = delete;

    SArbre* Noeud(LexieEssaiMot& lexie, const char* forme, int32_t debut, uint16_t modes)
    {
        return NoeudMasques(tas, lexie, forme, debut, modes);
    }
    // The walk with the node callback: the node with its frame, then each
    // child entry in order; the number of nodes visited.
    template <class Rappel>
    static int Parcourt(SArbre* n, const typCadreNoeud* cadre, Rappel rappel)
    {
        rappel(n, cadre);
        int visites = 1;
        const typFils* f = n->DonneEntrees();
        for (int i = 0; i < n->DonneNbFils(); ++i) {
            const typCadreNoeud c{cadre, f[i].monFils, f[i].maFonction, f[i].mesDrapeaux};
            visites += Parcourt(f[i].monFils, &c, rappel);
        }
        return visites;
    }

    Tas tas{1 << 16, 1 << 16};
    LexieEssaiMot verbeLexie{&tas, 151};
    LexieEssaiMot nomLexie{&tas, 45};
    LexieEssaiMot adjectifLexie{&tas, 51};
    LexieEssaiMot determinantLexie{&tas, 53};
    SArbre* racine = nullptr;
};
