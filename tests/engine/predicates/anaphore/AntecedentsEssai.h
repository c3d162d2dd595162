#pragma once
// Fixture of the collection and choice tests: nodes described by their head
// word, the links of a root-to-node walk over them, a current analyser, and
// candidate antecedents made from description values.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "engine/parse/Analyseur.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/contexte/typContexteDirect.h"
#include "tests/engine/predicates/TetesEssai.h"

// A reading whose value of trait 442 the test gives.
class MotValeur442 : public MotMasques {
public:
    uint16_t DonnePersonnesLexie() const override { return valeur442; }
    uint16_t valeur442 = 0;
};

// While it lives, a designated node is written as its head word's form (the
// fixture words have no sentence text to write them from).
class EcritLesFormes {
public:
    EcritLesFormes() : monAvant(DonneEcrivainMotDesigne()) { InstalleEcrivainMotDesigne(&Ecrit); }
    ~EcritLesFormes() { InstalleEcrivainMotDesigne(monAvant); }
    EcritLesFormes(const EcritLesFormes&) = delete;
    EcritLesFormes& operator=(const EcritLesFormes&) = delete;

private:
    static void Ecrit(bdx::TamponMemoire& sortie, uint8_t, const void* reference, bool, EtatEcritureMots&)
    {
        const auto* noeud = static_cast<const SArbre*>(reference);
        const char* forme = noeud != nullptr && noeud->DonneNoyau() != nullptr ? noeud->DonneNoyau()->DonneForme() : "";
        sortie.Mets(forme, static_cast<unsigned long>(std::strlen(forme)));
    }
    EcrivainMotDesigne monAvant;
};

// What a fixture candidate's description holds.
struct Decrit {
    uint64_t drapeaux = 0;
    uint32_t noMot = 1;
    uint8_t genre = 1, nombre = 1;
    int32_t score = 0;
    const char* texte = "mot";
    int32_t debut = 0, fin = 1;
    uint16_t fonction = 0;
};

class AntecedentsEssai : public TetesEssai {
protected:
    AntecedentsEssai()
    {
        InstallePredicats();
        analyseur.Initialise();
    }

    // The link of node N under function F below the parent link (null: the
    // root link of the walk).
    const MaillonParcours* Lien(SArbre* n, uint16_t fonction = 0, const MaillonParcours* parent = nullptr)
    {
        liens.push_back(MaillonParcours{parent, n, fonction, 0});
        return &liens.back();
    }
    // A candidate owning its description, kept by the fixture.
    Anaphore* C(const Decrit& d)
    {
        auto* a = new Antecedent(d.drapeaux, 45, d.noMot, d.genre, d.nombre, 4, nullptr, d.texte, nullptr, nullptr, 0);
        a->debut = d.debut;
        a->fin = d.fin;
        a->fonction = d.fonction;
        candidats.push_back(std::make_unique<Anaphore>(a, true, 0));
        candidats.back()->score = d.score;
        return candidats.back().get();
    }
    // A description kept in the sentence's list that the analyser hands out
    // (owned by the fixture), with its base score.
    Antecedent* Garde(const Decrit& d, uint32_t scoreBase = 0)
    {
        gardes.push_back(std::make_unique<Antecedent>(d.drapeaux, 45, d.noMot, d.genre, d.nombre, 4, nullptr, d.texte,
                                                      nullptr, nullptr, 0));
        Antecedent* a = gardes.back().get();
        a->debut = d.debut;
        a->fin = d.fin;
        a->fonction = d.fonction;
        a->scoreBase = scoreBase;
        phrase.AjouteFin(a);
        analyseur.MetsAntecedentsPhrase(&phrase);
        return a;
    }
    // A list of the candidates, in that order; the fixture owns the
    // candidates, the list holds them only.
    Liste* Liste_(std::initializer_list<Anaphore*> lesCandidats)
    {
        listes.push_back(std::make_unique<Liste>());
        for (Anaphore* c : lesCandidats) listes.back()->AjouteFin(c);
        return listes.back().get();
    }

    ~AntecedentsEssai() override { analyseur.MetsAntecedentsPhrase(nullptr); }

    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    // The sentence's kept descriptions.
    Liste phrase;
    std::vector<std::unique_ptr<Antecedent>> gardes;
    std::deque<MaillonParcours> liens;
    std::vector<std::unique_ptr<Anaphore>> candidats;
    std::vector<std::unique_ptr<Liste>> listes;
};
