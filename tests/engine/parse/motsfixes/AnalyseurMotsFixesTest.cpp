// What the analyser builds from fixed readings and from the lexicon: the
// implicit subject's pronoun chosen by person and number, and a node's head
// word read again for its original lexeme (a program of its own: the process
// builds its lexicon tables and fixed readings once, from the first
// analyser).
#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/parse/ReglesBinairesEssai.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"
#include "engine/words/Mot_Verbe.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

using essai_mots::LexieFixe;
using essai_mots::Prototype;

// A pronoun's fixed reading, which carries a gender and a number.
Mot* PrototypePronom(TableMotsEternels& table, const char* forme, int32_t noLexie)
{
    return essai_mots::PrototypeAvecMorpho(table, forme, 80, noLexie, 3, 3);
}

// The pronouns' fixed readings: entry, form, lexeme number.
struct Pronom {
    int entree;
    const char* forme;
    int32_t lexie;
};
constexpr Pronom kPronoms[] = {
    {200, "il", 9200}, {79, "tu", 9079}, {202, "je", 9202}, {366, "vous", 9366}, {250, "nous", 9250}};

std::string gDossier;

void InstalleLexique()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        // Nouns carry their inflection word (masculine singular), then no
        // second word, no 8-bit value and an empty trait list.
        e.MetsTablesFlexion(std::vector<uint32_t>(192, 21 << 4 | 4), std::vector<uint32_t>(64, 0));
        for (const char* forme : {"chat", "objet"})
            e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false).Code(4, 0).Bit(false).Bit(false).CodeTrait(0));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            for (const Pronom& p : kPronoms) table.Mets(p.entree, PrototypePronom(table, p.forme, p.lexie));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
    });
    MetsDossierLexique(gDossier);
}

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// A head word whose person, number, gender and original lexeme are given.
class MotDonne : public Mot {
public:
    uint16_t personnes = 0;
    uint16_t nombre = 0;
    uint16_t genre = 0;
    int32_t origine = 0;
    uint16_t DonnePersonnes() const override { return personnes; }
    uint16_t DonneNombre() const override { return nombre; }
    uint16_t DonneGenre() const override { return genre; }
    int32_t DonneNoLexieOrigine() const override { return origine; }
};

class MotsFixes : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalleLexique();
        ASSERT_TRUE(analyseur.Initialise());
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
        courant = std::make_unique<Analyseur::Courant>(&analyseur);
    }
    void TearDown() override
    {
        courant.reset();
        analyseur.TerminePhrase();
    }
    Tas* T() { return analyseur.DonneTas(); }
    MotDonne* MotDe(const char* forme, uint16_t categorie, int debut, int fin)
    {
        auto* m = new (T()) MotDonne();
        m->Initialise(debut, fin, forme, forme, static_cast<int32_t>(std::strlen(forme)), 0,
                      new (T()) LexieFixe(T(), categorie, 0));
        m->MetsCategorie(categorie);
        m->MetsPoids(128);
        return m;
    }
    // The subject of the first node filed at token `debut` that has one.
    Mot* SujetDepose(int debut)
    {
        if (Liste* l = analyseur.DonneDebuts(debut))
            for (Cellule* c = l->Debut; c != nullptr; c = c->suivant) {
                auto* n = static_cast<SArbre*>(c->donnee);
                for (int i = 0; i < n->DonneNbFils(); ++i)
                    if (n->DonneEntrees()[i].maFonction == 270) return n->DonneEntrees()[i].monFils->DonneNoyau();
            }
        return nullptr;
    }

    Analyseur analyseur;
    ControleurMuet controleur;
    std::unique_ptr<Analyseur::Courant> courant;
};

TEST_F(MotsFixes, LePronomDuSujetImpliciteSelonPersonneEtNombre)
{
    struct Cas {
        uint16_t personnes;
        uint16_t nombre;
        const char* pronom;
    };
    const Cas cas[] = {
        {4, 1, "il"}, {4, 2, "il"},  // third person: entry 200 whatever the number
        {2, 1, "tu"}, {1, 1, "je"}, {2, 2, "vous"}, {1, 2, "nous"}, {0, 2, "nous"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.pronom);
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 4));
        MotDonne* verbe = MotDe("mange", 151, 1, 2);
        verbe->personnes = c.personnes;
        verbe->nombre = c.nombre;
        SArbre* clause = new (T()) SArbre(verbe, T());
        analyseur.AjouteSujetImplicite(clause);
        // The pronoun is an artificial leaf at (0, 0) among the added words.
        ASSERT_EQ(analyseur.DonneMotsAjoutes()->Grandeur, 1);
        Mot* pronom = static_cast<SArbre*>(analyseur.DonneMotsAjoutes()->Debut->donnee)->DonneNoyau();
        EXPECT_STREQ(pronom->DonneForme(), c.pronom);
        EXPECT_EQ(pronom->DonneDebut(), 0);
        EXPECT_EQ(pronom->DonneFin(), 0);
        // The clause's copy with its subject is filed over the clause's span.
        EXPECT_EQ(SujetDepose(1), pronom);
    }
}

TEST_F(MotsFixes, UnPronomEgalEstRepris)
{
    MotDonne* verbe = MotDe("mange", 151, 1, 2);
    verbe->personnes = 4;
    verbe->nombre = 1;
    SArbre* clause = new (T()) SArbre(verbe, T());
    analyseur.AjouteSujetImplicite(clause);
    const int32_t noeuds = analyseur.DonneNbNoeuds();
    ASSERT_EQ(analyseur.DonneMotsAjoutes()->Grandeur, 1);
    // The same clause again: the pronoun is reused and the equal copy is not
    // filed twice.
    analyseur.AjouteSujetImplicite(clause);
    EXPECT_EQ(analyseur.DonneMotsAjoutes()->Grandeur, 1);
    EXPECT_EQ(analyseur.DonneNbNoeuds(), noeuds);
    // Another number: another pronoun.
    MotDonne* pluriel = MotDe("mangent", 151, 1, 2);
    pluriel->personnes = 4;
    pluriel->nombre = 2;
    analyseur.AjouteSujetImplicite(new (T()) SArbre(pluriel, T()));
    EXPECT_EQ(analyseur.DonneMotsAjoutes()->Grandeur, 2);
}

TEST_F(MotsFixes, LeNoyauRelu)
{
    Analex::ArgumentDonneMot nom;
    nom.categorie = 45;
    Mot* lu = analyseur.DonneAnalex()->DonneMot("chat", -1, 5, &nom, 10, T());
    ASSERT_NE(lu, nullptr);
    // A head word copied from the lexeme of "chat": read again, the node's
    // head becomes a reading of that lexeme over the same span.
    MotDonne* copie = MotDe("chat", 45, 2, 3);
    copie->origine = lu->DonneNoLexie();
    SArbre* n = new (T()) SArbre(copie, T());
    EXPECT_EQ(n->RelitNoyau(analyseur.DonneAnalex(), T()), n);
    ASSERT_NE(n->DonneNoyau(), copie);
    EXPECT_EQ(n->DonneNoyau()->DonneNoLexie(), lu->DonneNoLexie());
    EXPECT_EQ(n->DonneNoyau()->DonneDebut(), 2);
    EXPECT_EQ(n->DonneNoyau()->DonneFin(), 3);

    // A lexeme the form does not have: nothing found, the head kept.
    MotDonne* autre = MotDe("chat", 45, 2, 3);
    autre->origine = lu->DonneNoLexie() + 777;
    SArbre* m = new (T()) SArbre(autre, T());
    EXPECT_EQ(m->RelitNoyau(analyseur.DonneAnalex(), T()), nullptr);
    EXPECT_EQ(m->DonneNoyau(), autre);
    EXPECT_EQ(m->RelitNoyau(nullptr, T()), nullptr);
}

// ---- The implicit subject of a gapped conjunct ----

bool Accepte(SArbre*, const RegleBinaire*, SArbre*)
{
    return true;
}
// A subject is a noun group, or a pronoun that the analyser added (a
// zero-width word).
bool GroupeOuPronomAjoute(SArbre*, const RegleBinaire*, SArbre* dependant)
{
    return dependant->ADeterminant() || dependant->DonneDebut() == dependant->DonneFin();
}
bool MemeCategorie(const SArbre* modele, const SArbre* candidat, const SArbre*, int)
{
    return candidat->DonneCategorie() == modele->DonneCategorie() &&
           (candidat->ADeterminant() || candidat->DonneCategorie() != 45);
}
bool Parallele(const SArbre*, const SArbre*, int)
{
    return true;
}

// The analyser's small rules, with a resumed stressed pronoun (110, function
// 235) and pronoun subjects (108, and 80 for the fixed readings), and the
// ellipsis tests of a fixture; all put back at the end.
class ReglesPronoms {
public:
    ReglesPronoms()
    {
        const RegleBinaire* essai = DonneReglesBinairesEssai();
        regles.assign(essai, essai + kNbReglesEssai);
        regles[kRegleEssaiSujetVerbe].condition = GroupeOuPronomAjoute;
        for (uint16_t pronom : {108, 80})
            regles.push_back({RegleBinaire::Categories(151, pronom, 0), 270, 0, 0, 0, 0, Accepte});
        regles.push_back({RegleBinaire::Categories(151, 110, 0), 235, 0, 0, 0, 0, Accepte});
        regles.push_back({0, 0, 0, 0, 0, 0, nullptr});
        InstalleReglesBinaires(regles.data());
        ConstruisListesReglesParPaire();
        tests.peutRemplacerFils = MemeCategorie;
        tests.pondereParallelisme = Parallele;
        InstalleTestsEllipse(&tests);
    }
    ~ReglesPronoms()
    {
        InstalleTestsEllipse(nullptr);
        InstalleReglesBinaires(nullptr);
        ConstruisListesReglesParPaire();
    }

private:
    std::vector<RegleBinaire> regles;
    TestsEllipse tests;
};

// "lui il mange la souris et toi un os": "toi" stands for the resumed
// pronoun "lui"; the subject "il" after it is not shared but replaced by an
// implicit pronoun right after "toi".
TEST_F(MotsFixes, SujetImpliciteApresLePronomReprisDUneEllipse)
{
    ReglesPronoms regles;
    analyseur.TerminePhrase();
    ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 9));
    struct Feuille {
        const char* forme;
        uint16_t categorie;
    };
    const Feuille feuilles[] = {{"lui", 110}, {"il", 108},  {"mange", 151}, {"la", 53}, {"souris", 45},
                                {"et", 155},  {"toi", 110}, {"un", 53},     {"os", 45}};
    for (int i = 0; i < 9; ++i) {
        const Feuille& f = feuilles[i];
        // The verb is a verb reading: the gap gets a copy of it.
        Mot* m = f.categorie == 151 ? new (T()) Mot_Verbe() : static_cast<Mot*>(new (T()) MotDonne());
        m->Initialise(i, i + 1, f.forme, f.forme, static_cast<int32_t>(std::strlen(f.forme)), 0,
                      new (T()) LexieFixe(T(), f.categorie, 0));
        m->MetsCategorie(f.categorie);
        m->MetsPoids(128);
        ASSERT_NE(analyseur.AjouteFeuille(m), nullptr);
    }
    ASSERT_EQ(analyseur.Analyse(), kAnalyseFinie);
    SArbre* clause = nullptr;
    for (Cellule* c = analyseur.DonneDebuts(6)->Debut; c != nullptr; c = c->suivant) {
        auto* n = static_cast<SArbre*>(c->donnee);
        const Mot* v = n->DonneNoyau();
        if (n->DonneFin() == 9 && v->DonneCategorie() == 151 && v->DonneDebut() == v->DonneFin()) clause = n;
    }
    ASSERT_NE(clause, nullptr);
    SArbre* sujet = clause->DonneFilsGaucheDeFonction(270);
    ASSERT_NE(sujet, nullptr);
    EXPECT_EQ(sujet->DonneDebut(), 7);
    EXPECT_EQ(sujet->DonneFin(), 7);
    ASSERT_NE(clause->DonneFilsGaucheDeFonction(235), nullptr);
    EXPECT_EQ(clause->DonneFilsGaucheDeFonction(235)->DonneDebut(), 6);
}

}  // namespace
