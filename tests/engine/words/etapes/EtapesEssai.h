#pragma once
// Fixtures of the lexical-stage tests: a small lexicon of our own, fixed
// readings built from fixture records (this program builds the process's
// table of fixed readings once), sentence cells cut into tokens, readings
// placed by hand on token spans, and the services of the higher layers
// recorded instead of run.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesEtapesAnalex.h"
#include "engine/words/TableMotsEternels.h"
#include "settings/_Reglages.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace essai_etapes {

// A lexeme record of a category and number, with an optional reference
// lexeme (a spelling variant points to its main spelling).
class LexieEtape : public Lexie {
public:
    LexieEtape(Tas* tas, uint16_t categorie, int32_t noLexie, Lexie* reference = nullptr)
    {
        monTas = tas;
        maCategorie = categorie;
        monNoLexie = noLexie;
        maReference = reference;
    }
    Lexie* DonneLexieReference() const override { return maReference; }

private:
    Lexie* maReference = nullptr;
};

inline Mot* Prototype(TableMotsEternels& table, const char* forme, uint16_t categorie, int32_t noLexie)
{
    Tas* tas = table.DonneTas();
    Lexie* lexie = new (tas) LexieEtape(tas, categorie, noLexie);
    Mot* mot = new (tas) Mot();
    mot->Initialise(0, 1, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0, lexie);
    return mot;
}

inline void InstalleLexiqueEtMotsFixes()
{
    static std::once_flag fait;
    static std::string dossier;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        // Nouns kept whole: inflection word 9 of the test table (1009: a
        // masculine form read as written, its number from a final mark),
        // no second word, no 8-bit value.
        for (const char* forme : {"chat", "le", "objet"})
            e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false).Code(4, 9).Bit(false).Bit(false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        dossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            struct Fixe {
                int numero;
                const char* forme;
                uint16_t categorie;
            };
            // The placeholders of unknown words (9 to 16 and 20: adjective,
            // adverb, noun, proper noun), then the words the stage copies.
            const Fixe fixes[] = {{9, "zz", 51},     {10, "zz", 51},    {11, "zz", 35},     {12, "zz", 35},
                                  {13, "zz", 45},    {14, "zz", 45},    {15, "zz", 68},     {16, "zz", 68},
                                  {20, "zz", 68},    {2, "de", 5},      {3, "le", 53},      {21, "texte", 45},
                                  {22, "texte", 45}, {79, "te", 113},   {91, "-", 188},     {92, "-", 188},
                                  {118, "ce", 109},  {202, "je", 113},  {209, "le", 113},   {225, "me", 113},
                                  {233, "me", 113},  {242, "ne", 37},   {251, "objet", 45}, {298, "que", 140},
                                  {299, "que", 139}, {300, "que", 160}, {301, "que", 36},   {302, "que", 53},
                                  {321, "se", 113},  {327, "si", 160},  {337, "te", 113},   {340, "toi", 113}};
            for (const Fixe& f : fixes) table.Mets(f.numero, Prototype(table, f.forme, f.categorie, 1000 + f.numero));
        });
    });
    MetsDossierLexique(dossier);
}

// Services of the higher layers that record what the stage asks.
class ServicesEnregistres : public ServicesEtapesAnalex {
public:
    void* DonneAnalyseurCourant() override { return avecAnalyseur ? this : nullptr; }
    void AjouteFeuille(void*, Mot* mot) override { feuilles.push_back(mot); }
    void ChercheRepetitions(void*) override { ++repetitions; }
    void VerifieMotLocalement(Analex&, int32_t jeton) override { verifies.push_back(jeton); }
    void VerifieParticipes(Analex&) override { ++participes; }
    void NoteOctetAvantJeton(Mot* mot, unsigned char octet) override { octetsAvant.emplace_back(mot, octet); }

    bool avecAnalyseur = true;
    std::vector<Mot*> feuilles;
    std::vector<int32_t> verifies;
    std::vector<std::pair<Mot*, unsigned char>> octetsAvant;
    int repetitions = 0;
    int participes = 0;
};

// A sentence cell cut into tokens (Mac Roman text).
inline std::unique_ptr<CellulePhrase> Cellule(const std::string& texte)
{
    auto c = std::make_unique<CellulePhrase>(texte.c_str(), 0, nullptr, 0, 0, false, nullptr);
    Liste marques;
    c->DecoupeEnJetons(&marques);
    return c;
}

class EtapesTest : public testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexiqueEtMotsFixes();
        ASSERT_TRUE(analex.Initialise());
        InstalleServicesEtapesAnalex(&services);
    }
    void TearDown() override
    {
        InstalleServicesEtapesAnalex(nullptr);
        analex.TerminePhrase();
    }

    // The tables of a sentence, without its dictionary pass.
    void Prepare(const std::string& texte)
    {
        cellule = Cellule(texte);
        ASSERT_TRUE(analex.PreparePhrase(cellule.get(), cellule->monNbJetons));
        analex.PrepareTables();
    }

    // A reading of [debut, fin) with a weight, filed in the lists.
    Mot* Lecture(int32_t debut, int32_t fin, uint16_t categorie, uint8_t poids = 128, int32_t noLexie = 7,
                 const char* forme = "mot", Lexie* reference = nullptr)
    {
        Tas* tas = &monTas;
        Lexie* lexie = new (tas) LexieEtape(tas, categorie, noLexie, reference);
        Mot* m = new (tas) Mot();
        m->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0, lexie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(poids);
        return analex.AjouteLecture(m);
    }

    Tas monTas{1 << 16, 1 << 16};
    Analex analex;
    ServicesEnregistres services;
    std::unique_ptr<CellulePhrase> cellule;
};

}  // namespace essai_etapes
