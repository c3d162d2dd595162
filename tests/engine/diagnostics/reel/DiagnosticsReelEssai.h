#pragma once
// Fixture of the diagnostics on real sentences: the lexical stage reads the
// sentence on the compiled lexicon, the test builds nodes from its retained
// readings, runs a builder and reads the expanded messages of a node's head
// word; a known lexeme may be imposed on a word for a scope. Skipped without
// the compiled files.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "engine/words/typDetection.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace diagnostics_reel {

// Known lexeme `indice` made the lexeme of the word, and of no other known
// lexeme, for the scope (the introducers the checks name by number), the
// process table restored after.
class LexieConnueImposee {
public:
    LexieConnueImposee(int indice, const Mot* mot)
    {
        const int32_t* t = DonneTableLexiesConnues();
        for (int i = 0; i < kNbLexiesConnues; ++i)
            avant_.push_back(t[i] == kLexieConnueNonAttribuee || t[i] < 0 ? 0u : static_cast<uint32_t>(t[i]));
        const auto numero = static_cast<uint32_t>(mot->DonneNoLexie());
        std::vector<uint32_t> table = avant_;
        for (uint32_t& n : table)
            if (n == numero) n = 0;
        table[static_cast<std::size_t>(indice)] = numero;
        EXPECT_TRUE(ChargeTableLexiesConnues(table));
    }
    ~LexieConnueImposee() { ChargeTableLexiesConnues(avant_); }
    LexieConnueImposee(const LexieConnueImposee&) = delete;
    LexieConnueImposee& operator=(const LexieConnueImposee&) = delete;

private:
    std::vector<uint32_t> avant_;
};

struct Message {
    std::string texte;
    int type, gravite, numero, categorie;
};

}  // namespace diagnostics_reel

class DiagnosticsReelEssai : public essai_reel::PhraseReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstalleDiagnosticsMot();
        PhraseReelEssai::SetUpTestSuite();
    }

    // The replacement reading that a builder asks for: the fixed reading of
    // the known lexeme filed by the suite's lexical analyser over the word's
    // tokens, as the current analyser's would be (installed by the tests
    // that expect replacements, InstalleFabriqueLectureDeLexie).
    static Mot* LectureDeLexie(Mot* mot, uint16_t lexie, uint16_t categorie)
    {
        Mot* fixe = analex != nullptr ? analex->DonneMotEternel(lexie, nullptr) : nullptr;
        return fixe != nullptr ? analex->AjouteLectureDerivee(mot, fixe, categorie, 6) : nullptr;
    }

    // The retained reading written `forme` of the category (any for 0), of
    // that infinitive when one is given.
    Mot* Lecture(const char* forme, uint16_t categorie, const char* infinitif = nullptr)
    {
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j)) {
                if (!m->EstRetenu() || !m->EstForme(forme)) continue;
                if (categorie != 0 && m->DonneCategorie() != categorie) continue;
                char tampon[Mot::kTailleTamponTexte];
                if (infinitif != nullptr && std::strcmp(m->DonneInfinitif(tampon), infinitif) != 0) continue;
                return m;
            }
        return nullptr;
    }
    // The leaf of that reading (the test fails without one).
    SArbre* Feuille(const char* forme, uint16_t categorie, const char* infinitif = nullptr)
    {
        Mot* m = Lecture(forme, categorie, infinitif);
        EXPECT_NE(m, nullptr) << forme;
        if (m == nullptr) return nullptr;
        return new (&tas) SArbre(m, &tas);
    }
    SArbre* Avec(SArbre* tete, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        EXPECT_TRUE(tete->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0));
        return tete;
    }
    // The detections of the node's head word, expanded as the display reads
    // them (with their type from the word's list).
    std::vector<diagnostics_reel::Message> Messages(SArbre* n)
    {
        std::vector<diagnostics_reel::Message> v;
        Mot* m = n->DonneNoyau();
        std::vector<int> types;
        const Liste* l = m->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            types.push_back(static_cast<const typDetection*>(c->donnee)->monType);
        m->Fige();
        Liste* messages = m->DonneMessagesDetections(&tas);
        std::size_t i = 0;
        for (Cellule* e = messages != nullptr ? messages->Debut : nullptr; e != nullptr; e = e->suivant, ++i) {
            const auto* d = static_cast<const typMessageDetection*>(e->donnee);
            v.push_back({d->monTexte, i < types.size() ? types[i] : -1, d->maGravite, d->monNoMessage, d->maCategorie});
        }
        return v;
    }
    // The detection numbers of the node's head word (list 1), as raised
    // (the display shows the message numbers they map to).
    static std::vector<int> Numeros(SArbre* n)
    {
        std::vector<int> v;
        const Liste* l = n->DonneNoyau()->DonneListe(1);
        for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant)
            v.push_back(static_cast<const typDetection*>(c->donnee)->monNoDetection);
        return v;
    }
    static std::string Liste_(const std::vector<diagnostics_reel::Message>& v)
    {
        std::string s;
        for (const diagnostics_reel::Message& m : v) s += std::to_string(m.numero) + ": " + m.texte + "\n";
        return s;
    }

    Tas tas{1 << 16, 1 << 16};
};
