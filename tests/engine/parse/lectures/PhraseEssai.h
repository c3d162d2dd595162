#pragma once
// The fixture of the tests that ask about the other readings of a sentence:
// a lexical analyser on a small lexicon of our own, whose reading lists the
// test fills (a program of its own: the process builds its lexicon tables
// and fixed readings once, from the first analyser).

#include <gtest/gtest.h>

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

inline void InstalleLexique()
{
    static std::string gDossier;
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"chat", "le", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            table.Mets(3, essai_mots::Prototype(table, "le", 53, 30));
            table.Mets(27, essai_mots::Prototype(table, "objet", 71, 27));
            table.Mets(251, essai_mots::Prototype(table, "objet", 45, 251));
        });
    });
    MetsDossierLexique(gDossier);
}

// A sentence of five tokens whose readings are filed in the analyser's lists.
class PhraseLecturesEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexique();
        ASSERT_TRUE(analex.Initialise());
        nom.MetsAnalex(&analex);
        verbe.MetsAnalex(&analex);
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 5));
        InstalleCandidatCourant(&candidat);
    }
    void TearDown() override { InstalleCandidatCourant(nullptr); }

    Mot* Lecture(int debut, int fin, bool estVerbe = false)
    {
        Mot* m = NouveauMot(tas, estVerbe ? verbe : nom, "mot", 0, debut, fin);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    SArbre* Noeud(Mot* m) { return new (&tas) SArbre(m, &tas); }

    Analex analex;
    Tas tas{65536, 65536};
    LexieEssaiMot nom{&tas, 45};
    LexieEssaiMot verbe{&tas, 151};
    CandidatArbre candidat;
};

// A reading whose known lexeme the test gives.
class MotLexieEssai : public Mot {
public:
    bool EstLexie(uint16_t code) const override { return lexie != 0 ? code == lexie : Mot::EstLexie(code); }
    uint16_t lexie = 0;
};

// The same with its gender, number, person, mood and tense masks.
using MotMasquesLu = MasquesEssai<MotLexieEssai>;

// Segment boundaries on readings of the test's categories, written forms
// and traits, filed in the analyser's lists, with the predicate library's
// tests installed in the words' slots.
class FrontieresEssai : public PhraseLecturesEssai {
protected:
    void SetUp() override
    {
        PhraseLecturesEssai::SetUp();
        InstallePredicatsLexicauxGrammaire();
        candidat.nbJetons = 5;
    }
    void TearDown() override
    {
        InstallePredicatsLexicaux(nullptr);
        PhraseLecturesEssai::TearDown();
    }
    // The dependant attached to the head as the analyser does, the span
    // widened over both; the current candidate is reset around it and keeps
    // the sentence's five tokens.
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->nbJetons = 5;
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        c->Reinitialise();
        c->nbJetons = 5;
        return n;
    }
    // A reading of the class M (a MotLexieEssai) filed in the lists.
    template <class M = MotLexieEssai>
    M* Lu(uint16_t categorie, int debut, int fin, const char* forme, std::vector<TraitLexie> traits = {},
          uint8_t niveau = 0, uint8_t poids = 128)
    {
        lexies.emplace_back(&tas, categorie, std::move(traits));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) M();
        m->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsNiveau(niveau);
        m->MetsPoids(poids);
        analex.AjouteMotAuxListes(m);
        return m;
    }
    // A one-token reading with masks (a MotMasquesLu of weight 128) of the
    // known lexeme, traits and senses given, filed in the lists.
    MotMasquesLu* LuMasques(uint16_t categorie, int debut, const char* forme, uint16_t lexie = 0,
                            std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sens = {})
    {
        lexies.emplace_back(&tas, categorie, std::move(traits), std::move(sens));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (&tas) MotMasquesLu();
        m->Initialise(debut, debut + 1, forme, forme, static_cast<int32_t>(std::char_traits<char>::length(forme)), 0,
                      &lexies.back());
        m->MetsPoids(128);
        m->lexie = lexie;
        analex.AjouteMotAuxListes(m);
        return m;
    }
    std::deque<LexieEssaiMot> lexies;
};
