#pragma once
// An analyser on a small lexicon of our own with fixed readings made from
// fixture records, set up for one sentence of a few tokens; readings of the
// test's own records are filed in its lists.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/TablesCooc.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace constats {

using essai_mots::LexieFixe;
using essai_mots::Prototype;

inline void InstalleLexiqueEtMotsFixes()
{
    static std::once_flag fait;
    static std::string dossier;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        // In alphabetical order: nouns and two adjectives.
        const std::pair<const char*, uint16_t> mots[] = {{"chat", 45},      {"fatigant", 51}, {"galant", 51},
                                                         {"intrigant", 51}, {"le", 45},       {"objet", 45},
                                                         {"provocant", 51}};
        // Nouns and adjectives carry their inflection word (here inflection
        // word 0 of a table where every word is masculine singular), then no
        // second word, no 8-bit value and an empty trait list: without it the
        // lookup would read the next entry's bits as that word.
        e.MetsTablesFlexion(std::vector<uint32_t>(192, 21 << 4 | 4), std::vector<uint32_t>(64, 0));
        for (const auto& [forme, categorie] : mots)
            e.AjouteLexeme(forme,
                           SuiteBits().Categorie(categorie, 0, false).Code(4, 0).Bit(false).Bit(false).CodeTrait(0));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        dossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            table.Mets(1, Prototype(table, "\x88", 4, 1));
            // The classes of unknown words: adjective, adverb, common noun,
            // proper noun and verb.
            const uint16_t classes[] = {51, 51, 35, 35, 45, 45, 68, 68, 151, 151, 151, 68};
            for (int n = 9; n <= 20; ++n) table.Mets(n, Prototype(table, "inconnu", classes[n - 9], 9000 + n));
            table.Mets(3, Prototype(table, "le", 53, 3));
            table.Mets(110, Prototype(table, "a", 151, 110));
            table.Mets(154, Prototype(table, "d\x9E", 205, 154));
            table.Mets(209, Prototype(table, "la", 108, 209));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
    });
    MetsDossierLexique(dossier);
}

class AnalexConstats : public testing::Test {
protected:
    void SetUp() override
    {
        InstalleTablesCooc(std::make_unique<TablesCooc>());
        InstalleLexiqueEtMotsFixes();
        ASSERT_TRUE(analex.Initialise());
        analex.MetsReglages(&reglages);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 6));
    }
    void TearDown() override
    {
        analex.TerminePhrase();
        InstalleTablesCooc(nullptr);
    }

    // A sentence cut into tokens with its per-token tables, replacing the
    // plain token lists of the set-up.
    void Phrase(const std::string& texte)
    {
        analex.TerminePhrase();
        cellule = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
        Liste marques;
        cellule->DecoupeEnJetons(&marques);
        ASSERT_TRUE(analex.PreparePhrase(cellule.get(), cellule->monNbJetons));
        analex.PrepareTables();
    }

    // A reading of a record of the test over [debut, fin), filed in the lists.
    Mot* Lecture(uint16_t categorie, int32_t debut, int32_t fin, const char* forme = "mot", int32_t noLexie = 7,
                 int32_t ecart = 0, std::vector<TraitLexie> traits = {})
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        Mot* mot = NouveauMot(tas, lexies.back(), forme, ecart, debut, fin);
        mot->MetsCategorie(categorie);
        // Bound to the analyser once made: its searches go to its lists.
        lexies.back().MetsAnalex(&analex);
        analex.AjouteMotAuxListes(mot);
        return mot;
    }
    // A verb reading with its morphology, not filed.
    Mot* Verbe(uint16_t modes, uint16_t temps, uint16_t personnes, uint16_t nombre, uint16_t categorie = 151)
    {
        lexies.emplace_back(&tas, 151);
        auto* mot = new (&tas) Mot_Verbe();
        mot->Initialise(0, 1, "chantons", "chantons", 8, 0, &lexies.back());
        mot->MetsCategorie(categorie);
        mot->MetsMorphoVerbe(modes, temps, personnes);
        mot->MetsNombreCourant(nombre);
        return mot;
    }
    static const typDetection* Detection(const Mot* mot, int n = 0)
    {
        Liste* liste = mot->DonneListe(0);
        if (liste == nullptr) return nullptr;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant, --n)
            if (n == 0) return static_cast<const typDetection*>(c->donnee);
        return nullptr;
    }
    static int NombreDetections(const Mot* mot)
    {
        Liste* liste = mot->DonneListe(0);
        return liste == nullptr ? 0 : liste->Grandeur;
    }

    Analex analex;
    _Reglages reglages;
    std::unique_ptr<CellulePhrase> cellule;
    Tas tas{65536, 65536};
    // Records never move once made.
    std::deque<LexieEssaiMot> lexies;
};

}  // namespace constats
