#pragma once
// The fixture of the tests of the checks before parsing: a lexical analyser
// on a small lexicon of our own whose fixed words are the signs that the
// checks put in place (80 to 88, each of a lexeme number of its own), a
// sentence cut into tokens whose pairing the test gives, and readings that
// the test files at a token (a program of its own: the process builds its
// fixed readings once, from the first analyser).

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/predicates/DetectionsEssai.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace verification_essai {

// The lexeme number of fixed word n in the fixture.
constexpr int32_t NoFixe(int n)
{
    return 900000 + n;
}

inline void InstalleLexique()
{
    static std::string gDossier;
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"chat", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            // The signs in Mac Roman: " ‘ ’ “ ” « » [ ].
            const char* const signes[] = {"\"", "\xD4", "\xD5", "\xD2", "\xD3", "\xC7", "\xC8", "[", "]"};
            for (int n = 80; n <= 88; ++n)
                table.Mets(n, essai_mots::Prototype(table, signes[n - 80], n <= 86 ? 176 : 177, NoFixe(n)));
            table.Mets(251, essai_mots::Prototype(table, "objet", 45, 251));
        });
    });
    MetsDossierLexique(gDossier);
}

// Where a sign's twin is (JetonPhrase::DonneEtatPaire) and its direction
// found without one (JetonPhrase::DonneRole).
struct Paire {
    int rang = 0;
    int jumeau = JetonPhrase::kNonApparie;
    int role = JetonPhrase::kRoleNeutre;
    int partenaire = 0;
};

class VerificationEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexique();
        ASSERT_TRUE(analex.Initialise());
        MetsReglagesParDefaut(reglages);
        analex.MetsReglages(&reglages);
    }
    void TearDown() override
    {
        analex.MetsReglages(nullptr);
        analex.TerminePhrase();
    }

    // The sentence (Mac Roman), cut into tokens without pairing, with its
    // reading lists empty.
    void Phrase(const char* texte)
    {
        analex.TerminePhrase();
        cellule = std::make_unique<CellulePhrase>(texte, 0, nullptr, 0, 0, false, nullptr);
        Liste aucune;
        cellule->DecoupeEnJetons(&aucune);
        ASSERT_TRUE(analex.PreparePhrase(cellule.get(), cellule->monNbJetons));
        // The sentence's tables, as the lexical stage makes them.
        analex.PrepareTables();
    }
    void Apparie(int jeton, const Paire& p)
    {
        JetonPhrase& j = cellule->mesJetons[jeton];
        j.MetsImbrication(p.rang);
        j.MetsEtatPaire(p.jumeau);
        j.MetsRole(p.role);
        j.MetsPartenaire(p.partenaire);
    }
    // A one-token reading filed in the lists.
    Mot* Lu(uint16_t categorie, int jeton, const char* forme, std::vector<TraitLexie> traits = {}, int32_t noLexie = 7)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{}, noLexie);
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) Mot();
        m->Initialise(jeton, jeton + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsPoids(128);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    std::vector<Mot*> Lectures(int jeton) const
    {
        std::vector<Mot*> v;
        Liste* l = analex.DonneMotsParDebut(jeton);
        for (Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v.push_back(static_cast<Mot*>(c->donnee));
        return v;
    }
    // The reading of the token other than `sauf` (the corrected one), or
    // null.
    Mot* Autre(int jeton, const Mot* sauf) const
    {
        for (Mot* m : Lectures(jeton))
            if (m != sauf) return m;
        return nullptr;
    }
    static std::vector<std::pair<int, std::string>> Detections(const Mot* mot)
    {
        return detections_essai::Detections(mot);
    }
    static const typDetection* Premiere(const Mot* mot) { return detections_essai::PremiereDetection(mot); }

    Analex analex;
    _Reglages reglages;
    std::unique_ptr<CellulePhrase> cellule;
    Tas tas{65536, 65536};
    std::deque<LexieEssaiMot> lexies;
};

}  // namespace verification_essai
