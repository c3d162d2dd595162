#pragma once
// The fixture of the usage-remark tests: readings of lexemes whose traits,
// trait texts, usage marks and sense gloss the test gives (the compiled
// lexicon has none of these texts), one-word nodes and their walk links,
// the settings of the sentence (defaults, changed by the test) and the
// diagnostics installed, so that the detections expand into their messages.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/diagnostics/DiagnosticsMot.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/PredicatsLexicaux.h"
#include "engine/words/TableLexiesConnues.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "engine/words/typDetection.h"
#include "settings/_Reglages.h"
#include "tests/engine/words/MotEssai.h"

namespace remarques_essai {

// A lexeme with trait texts, usage marks and a gloss of its sense.
class LexieUsage : public LexieTextesEssai {
public:
    using LexieTextesEssai::LexieTextesEssai;
    const char* DonneQualificatifSens() const override { return qualificatif.empty() ? nullptr : qualificatif.c_str(); }
    std::string qualificatif;
};

// A reading that refuses every detection by throwing.
class MotQuiEchoue : public MasquesEssai<Mot> {
public:
    void SignaleDetection(uint16_t, uint8_t, uint16_t, typContexte*, int32_t, uint16_t, uint16_t, uint8_t) override
    {
        throw std::runtime_error("detection refused");
    }
};

// What a reading of the fixture is made of.
struct Entree {
    const char* forme = "mot";
    uint16_t categorie = 45;
    std::vector<uint16_t> traits = {};
    std::map<int, std::string> textes = {};  // raw texts, Mac Roman
    int lexie = 0;                           // known lexeme index, 0: none
    uint16_t genre = 0;
    uint16_t nombre = 0;
    uint16_t temps = 0;
    std::vector<uint16_t> marques = {};  // usage marks of 307-335
    std::string qualificatif = {};
    std::vector<SememeLexie> sem = {};
    bool echoue = false;  // a MotQuiEchoue
};

// Known lexemes of the fixture: index i has the lexeme number 200000 + i.
constexpr int32_t NoLexieConnue(int i)
{
    return 200000 + i;
}

class RemarquesEssai : public ::testing::Test {
protected:
    explicit RemarquesEssai(std::vector<int> connues = {})
    {
        InstalleDiagnosticsMot();
        InstalleCandidatCourant(&candidat);
        InstallePredicats();
        analyseur.Initialise();
        MetsReglagesParDefaut(reglages);
        analyseur.DonneAnalex()->MetsReglages(&reglages);
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i : connues) numeros[static_cast<std::size_t>(i)] = static_cast<uint32_t>(NoLexieConnue(i));
        ChargeTableLexiesConnues(numeros);
    }
    ~RemarquesEssai() override
    {
        analyseur.DonneAnalex()->MetsReglages(nullptr);
        InstallePredicatsLexicaux(nullptr);
        OublieTableLexiesConnues();
        InstalleCandidatCourant(nullptr);
    }

    Mot* Lis(const Entree& e)
    {
        std::vector<TraitLexie> traits;
        for (uint16_t t : e.traits) traits.push_back(T(t));
        lexies.emplace_back(&tas, e.categorie, std::move(traits), e.sem, e.lexie != 0 ? NoLexieConnue(e.lexie) : 7);
        LexieUsage& lexie = lexies.back();
        lexie.MetsAnalex(&analex);
        lexie.MetsLemme(e.forme);
        lexie.textes = e.textes;
        lexie.qualificatif = e.qualificatif;
        for (uint16_t m : e.marques) lexie.MetsValeurOctet(m, 1);
        MasquesEssai<Mot>* m = e.echoue ? new (&tas) MotQuiEchoue() : new (&tas) MasquesEssai<Mot>();
        m->Initialise(0, 1, e.forme, e.forme, static_cast<int32_t>(std::char_traits<char>::length(e.forme)), 0, &lexie);
        m->MetsCategorie(e.categorie);
        m->genre = e.genre;
        m->nombre = e.nombre;
        m->temps = e.temps;
        return m;
    }
    // The one-word node of the word and its walk link under a function.
    const typLien* Lien(Mot* mot, uint16_t fonction = 0, uint16_t drapeaux = 0)
    {
        liens.push_back(typLien{nullptr, new (&tas) SArbre(mot, &tas), fonction, drapeaux});
        return &liens.back();
    }
    static std::vector<const typDetection*> Detections(const Mot* mot, uint16_t liste = 1)
    {
        std::vector<const typDetection*> v;
        if (Liste* l = mot->DonneListe(liste))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant)
                v.push_back(static_cast<const typDetection*>(c->donnee));
        return v;
    }
    // The expanded messages, without their final carriage return, in the
    // order of the detections of list 1.
    std::vector<std::string> Messages(Mot* mot)
    {
        std::vector<std::string> v;
        if (Liste* l = mot->DonneMessagesDetections(&tas))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                std::string t = static_cast<const typMessageDetection*>(c->donnee)->monTexte;
                if (!t.empty() && t.back() == '\r') t.pop_back();
                v.push_back(t);
            }
        return v;
    }

    Tas tas{1 << 20, 1 << 20};
    AnalexEssaiMot analex;
    CandidatArbre candidat;
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    _Reglages reglages;
    std::deque<LexieUsage> lexies;
    std::deque<typLien> liens;
};

}  // namespace remarques_essai
