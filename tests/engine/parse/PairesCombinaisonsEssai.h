#pragma once
// The fixtures of the combination analysis tests: an analyser ready for a
// sentence of 12 tokens, fixture combination data of a few scored pairs, and
// readings of our own. When a test gives an analyser of readings
// (`analexMots`), every reading made is filed in its lists, so that the
// searches over the other readings of the sentence find it.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/combi/CodesCombi.h"
#include "engine/lexicon/combi/DonneesCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/lexicon/combi/EcrivainFichiersCombi.h"
#include "tests/engine/lexicon/combi/OutilsCombi.h"
#include "tests/engine/parse/ServicesMotsReels.h"
#include "tests/engine/words/MotEssai.h"

namespace essai_combinaisons {

using combi2::CombiAnalyse;
using namespace ecrivain_combi;

constexpr uint32_t kVerbe = 1000, kNom = 2000, kNomFort = 2001, kInfinitif = 1001, kAlternative = 3000,
                   kAutreVerbe = 1002;

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

inline CombiEcrite Paire(uint32_t tete, int classeTete, uint32_t dep, int classeDep, int relation, int mantisse,
                         int exposant)
{
    CombiEcrite c;
    c.mantisse = mantisse;
    c.exposant = exposant;
    c.racine = N(tete, classeTete);
    Noeud d = N(dep, classeDep);  // no determiner code
    c.racine.Lie(relation, 1, d);
    return c;
}

class Paires : public ::testing::Test {
protected:
    Paires() : courant(&analyseur)
    {
        Analyseur::InitialiseTables();
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        e.combis.push_back(Paire(kVerbe, 2, kNom, 0, combi2::R_Combi_COD, 12, 3));               // 120
        e.combis.push_back(Paire(kVerbe, 2, kNomFort, 0, combi2::R_Combi_COD, 50, 3));           // 500
        e.combis.push_back(Paire(kVerbe, 2, kInfinitif, 2, combi2::R_Combi_INFCOD, 50, 3));      // 500
        e.combis.push_back(Paire(kAlternative, 2, kNom, 0, combi2::R_Combi_ComplDuNom, 90, 3));  // 900
        e.combis.push_back(Paire(kAutreVerbe, 2, kNom, 0, combi2::R_Combi_COD, 70, 3));          // 700
        e.IndexeCombis();
        e.Ecris(dossier.Chemin());
        donnees = std::make_unique<combi2::DonneesCombi>(dossier.URL());
        InstalleDonneesCombinaisons(donnees.get());
        combi2::InstalleServicesMotCombi(&services);
        InstalleCandidatCourant(&analyseur.DonneCandidat());
    }
    ~Paires() override
    {
        analyseur.TerminePhrase();
        InstalleDonneesCombinaisons(nullptr);
        combi2::InstalleServicesMotCombi(nullptr);
        InstalleTestsCombinaisons(nullptr);
    }
    Tas* T() { return analyseur.DonneTas(); }
    Mot* MotDe(uint16_t categorie, uint32_t lexie, int debut, int fin, std::vector<TraitLexie> traits = {},
               uint16_t genre = 3, uint16_t nombre = 3, std::vector<SememeLexie> sememes = {})
    {
        lexies.emplace_back(T(), categorie, std::move(traits), std::move(sememes), static_cast<int32_t>(lexie));
        auto* m = new (T()) Mot_AvecMorpho();
        m->Initialise(debut, fin, "mot", "mot", 3, 0, &lexies.back());
        m->MetsCategorie(categorie);
        m->MetsGenreCourant(genre);
        m->MetsNombreCourant(nombre);
        m->MetsPoids(128);
        if (analexMots != nullptr) {
            lexies.back().MetsAnalex(analexMots);
            analexMots->AjouteMotAuxListes(m);
        }
        return m;
    }
    SArbre* Feuille(Mot* m) { return new (T()) SArbre(m, T()); }
    SArbre* Feuille(uint16_t categorie, int debut, int fin, uint32_t lexie = 9)
    {
        return Feuille(MotDe(categorie, lexie, debut, fin));
    }
    // `verifiee`: the entry carries the combination check flag (0x4).
    SArbre* Attache(SArbre* tete, SArbre* dependant, uint16_t fonction, bool verifiee = false)
    {
        analyseur.DonneCandidat().Reinitialise();
        analyseur.DonneCandidat().categorie = 34;
        return new (T()) SArbre(tete, dependant, fonction, 0, false, verifiee, false, false, T());
    }
    // The context of the dependency of `dep` under `gov`.
    typContextePaire Contexte(SArbre* gov, SArbre* dep, uint16_t fonction)
    {
        return ContextePaire(gov, dep, fonction, false, 0);
    }
    CombiAnalyse Record(uint16_t relation, int debutA, int finA, int debutB, int finB)
    {
        CombiAnalyse r;
        r.fonction = relation;
        r.debut1 = static_cast<uint16_t>(debutA);
        r.fin1 = static_cast<uint16_t>(finA);
        r.debut2 = static_cast<uint16_t>(debutB);
        r.fin2 = static_cast<uint16_t>(finB);
        r.preposition = "";
        return r;
    }

    outils_combi::DossierTemporaire dossier;
    EcrivainFichiersCombi e;
    std::unique_ptr<combi2::DonneesCombi> donnees;
    ServicesMotsReels services;
    std::deque<LexieEssaiMot> lexies;
    Analyseur analyseur;
    // The analyser whose lists receive every reading made (none: the
    // readings are alone in their sentence).
    Analex* analexMots = nullptr;
    ControleurMuet controleur;
    Analyseur::Courant courant;
};

// Node B over [0, 1) whose dependant (word A) at [k + 1, k + 2) has k
// adjectives on its left: k units between the two words.
struct Chaine {
    SArbre* gov;
    SArbre* dep;
};

class FacteurArbreEssai : public Paires {
protected:
    Chaine UnitesAGauche(int k, uint16_t categorieTete = 151, uint16_t fonction = 74)
    {
        SArbre* dep = Feuille(MotDe(45, kNom, k + 1, k + 2));
        for (int i = k; i >= 1; --i) dep = Attache(dep, Feuille(51, i, i + 1), 137);
        SArbre* gov = Attache(Feuille(MotDe(categorieTete, kVerbe, 0, 1)), dep, fonction);
        return {gov, dep};
    }
    // Node B over [0, 1) with k adjectives on its right, then word A (its
    // outermost right child).
    Chaine UnitesADroite(int k)
    {
        SArbre* gov = Feuille(MotDe(45, kNom, 0, 1));
        for (int i = 0; i < k; ++i) gov = Attache(gov, Feuille(51, i + 1, i + 2), 52);
        SArbre* dep = Feuille(MotDe(45, kNomFort, k + 1, k + 2));
        gov = Attache(gov, dep, 85);
        return {gov, dep};
    }
    float Facteur(const Chaine& ch, uint16_t fonction, uint16_t relation, float* reference = nullptr)
    {
        typContextePaire c = Contexte(ch.gov, ch.dep, fonction);
        CombiAnalyse r = Record(relation, ch.dep->DonneNoyau()->DonneDebut(), ch.dep->DonneNoyau()->DonneFin(),
                                ch.gov->DonneNoyau()->DonneDebut(), ch.gov->DonneNoyau()->DonneFin());
        typResultatCombinaison res;
        float ref = 1.0f;
        return FacteurArbre(c, r, res, reference != nullptr ? reference : &ref, true);
    }
};

// Known lexemes for a test, the table in use put back afterwards.
class LexiesConnuesPretees {
public:
    explicit LexiesConnuesPretees(std::initializer_list<std::pair<int, uint32_t>> codes)
    {
        const int32_t* t = DonneTableLexiesConnues();
        for (int i = 0; i < kNbLexiesConnues; ++i)
            mesAnciens[static_cast<size_t>(i)] = t[i] == kLexieConnueNonAttribuee ? 0u : static_cast<uint32_t>(t[i]);
        std::vector<uint32_t> numeros = mesAnciens;
        for (const auto& [code, lexie] : codes) numeros[static_cast<size_t>(code)] = lexie;
        EXPECT_TRUE(ChargeTableLexiesConnues(numeros));
    }
    ~LexiesConnuesPretees() { ChargeTableLexiesConnues(mesAnciens); }

private:
    std::vector<uint32_t> mesAnciens = std::vector<uint32_t>(kNbLexiesConnues, 0);
};

}  // namespace essai_combinaisons
