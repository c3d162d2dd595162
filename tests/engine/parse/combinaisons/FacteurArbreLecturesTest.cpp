// The tree factor of a combination where it looks at the other readings of
// the sentence: every reading the fixtures make is filed in the lists of a
// lexical analyser on a small lexicon of our own (a program of its own: the
// process sets up its lexicon once). Each case shows the factor with and
// without the reading that changes it.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/parse/CombinaisonsPaire.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RegleBinaire.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/parse/PairesCombinaisonsEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

using namespace essai_combinaisons;

namespace {

std::string gDossier;

void InstalleLexique()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"le", "mot"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        // The fixed readings the analyser builds first.
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            table.Mets(3, essai_mots::Prototype(table, "le", 53, 30));
            table.Mets(251, essai_mots::Prototype(table, "mot", 45, 251));
        });
    });
    MetsDossierLexique(gDossier);
}

// A reading with the moods of a verb form.
class MotAvecModes : public Mot {
public:
    uint16_t DonneModes() const override { return modes; }
    uint16_t modes = 0;
};

}  // namespace

class LecturesPhrase : public FacteurArbreEssai {
protected:
    void SetUp() override
    {
        InstalleLexique();
        ASSERT_TRUE(analex.Initialise());
        NouvellePhrase();
    }
    // Empties the sentence of both analysers.
    void NouvellePhrase()
    {
        analyseur.TerminePhrase();
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 12));
        analex.TerminePhrase();
        ASSERT_TRUE(analex.PreparePhrase(nullptr, 12));
        analexMots = &analex;
    }
    // A reading with moods, filed like the others.
    Mot* Verbe(uint16_t categorie, uint32_t lexie, int debut, int fin, uint16_t modes,
               std::vector<TraitLexie> traits = {})
    {
        lexies.emplace_back(T(), categorie, std::move(traits), std::vector<SememeLexie>{}, static_cast<int32_t>(lexie));
        lexies.back().MetsAnalex(&analex);
        auto* m = new (T()) MotAvecModes();
        m->Initialise(debut, fin, "mot", "mot", 3, 0, &lexies.back());
        m->MetsCategorie(categorie);
        m->MetsPoids(128);
        m->modes = modes;
        analex.AjouteMotAuxListes(m);
        return m;
    }
    // The factor of the pair (gov, dep) under function `fonction` and
    // relation `relation`, the record's second display category given.
    float FacteurDe(SArbre* gov, SArbre* dep, uint16_t fonction, uint16_t relation, uint16_t categorie2 = 0,
                    uint16_t* drapeaux = nullptr)
    {
        typContextePaire c = Contexte(gov, dep, fonction);
        CombiAnalyse r = Record(relation, dep->DonneNoyau()->DonneDebut(), dep->DonneNoyau()->DonneFin(),
                                gov->DonneNoyau()->DonneDebut(), gov->DonneNoyau()->DonneFin());
        r.categorie2 = categorie2;
        typResultatCombinaison res;
        float reference = 1.0f;
        const float f = FacteurArbre(c, r, res, &reference, true);
        if (drapeaux != nullptr) *drapeaux = DrapeauxDe(r);
        return f;
    }

    Analex analex;
};

// ---- Known lexemes around the pair ----

TEST_F(LecturesPhrase, UnNomQuiSeLitAussiDansUneLocution)
{
    // "[269] dep(798) [prép.] verbe": the noun may be read as known lexeme
    // 798 between known lexeme 269 and a full preposition: 0. Each reading
    // taken away gives the factor back.
    const LexiesConnuesPretees connues{{798, 7980}, {269, 2690}};
    struct Cas {
        bool lecture798, avant269, preposition;
    } cas[] = {{true, true, true}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.avant269) MotDe(35, 2690, 0, 1);
        SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
        if (k.lecture798) MotDe(45, 7980, 1, 2);
        if (k.preposition) MotDe(6, 60, 2, 3);
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 3, 4)), dep, 999);
        const bool locution = k.lecture798 && k.avant269 && k.preposition;
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, 999), locution ? 0.0f : 1.0f)
            << k.lecture798 << k.avant269 << k.preposition;
    }
}

// ---- Subjects after their verb ----

TEST_F(LecturesPhrase, SujetApresLeVerbeApresUnRelatif)
{
    // "[relatif] verbe sujet": a quarter after a relative (category 108 or
    // a relative pronoun other than 128), 0 otherwise.
    struct Cas {
        uint16_t categorie;  // of the reading before the verb (0: none)
        float facteur;
    } cas[] = {{108, 0.25f}, {126, 0.25f}, {145, 0.25f}, {128, 0.0f}, {45, 0.0f}, {0, 0.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.categorie != 0) MotDe(k.categorie, 50, 0, 1);
        Mot* nom = MotDe(45, kNom, 2, 3);
        nom->MetsNombreAccord(3);  // agrees with the verb
        SArbre* sujet = Feuille(nom);
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 1, 2)), sujet, 270);
        EXPECT_FLOAT_EQ(FacteurDe(gov, sujet, 270, 270), k.facteur) << k.categorie;
    }
}

// ---- Ambiguous auxiliaries ----

TEST_F(LecturesPhrase, UnAuxiliaireAmbiguSuiviDUnParticipe)
{
    // "a(110, also 206) nom ... participe": the pair is weighed 0.05 when a
    // past participle starts within 3 non-empty lists after the dependant;
    // never for relation 74.
    const LexiesConnuesPretees connues{{110, 1100}};
    struct Cas {
        int debutParticipe;  // 0: no participle
        bool lecture206;
        uint16_t relation;
        float facteur;
    } cas[] = {{2, true, 999, 0.05f}, {4, true, 999, 0.05f}, {5, true, 999, 1.0f},
               {2, false, 999, 1.0f}, {0, true, 999, 1.0f},  {2, true, 74, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
        SArbre* gov = Attache(Feuille(MotDe(151, 1100, 0, 1)), dep, 999);
        if (k.lecture206) MotDe(206, 1100, 0, 1);
        // Words on every token up to the participle.
        for (int i = 2; i < k.debutParticipe; ++i) MotDe(18, 50, i, i + 1, {::T(374)});
        if (k.debutParticipe != 0) MotDe(205, 70, k.debutParticipe, k.debutParticipe + 1);
        typContextePaire c = Contexte(gov, dep, 999);
        CombiAnalyse r = Record(k.relation, 1, 2, 0, 1);
        EXPECT_EQ(EstAuxiliaireAmbigu(c, r), k.facteur != 1.0f) << k.debutParticipe << k.lecture206 << k.relation;
        if (k.relation != 74) {
            EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, k.relation), k.facteur)
                << k.debutParticipe << k.lecture206 << k.relation;
        }
    }
}

// ---- Pronouns that may hide another category ----

TEST_F(LecturesPhrase, UnPronomAvantSonVerbeQuiCacheUneAutreCategorie)
{
    // "pronom(35, also 4 or 12) verbe": at an analyser weight above 70 % (91
    // of 128, not 90) the pair stays whole; at or below, 0.2 when the verb
    // has another reading too. Every such pronoun marks the record (bit 1).
    struct Cas {
        uint8_t poids;
        uint16_t autreCategorie;  // 0: none
        bool marques;             // the category-4 reading has usage trait 1223
        bool autreVerbe;
        float facteur;
    } cas[] = {{128, 4, false, true, 1.0f}, {91, 4, false, true, 1.0f},  {90, 4, false, true, 0.2f},
               {64, 4, false, true, 0.2f},  {64, 4, false, false, 1.0f}, {64, 12, false, true, 1.0f},
               {64, 4, true, true, 1.0f},   {64, 0, false, true, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(35, 50, 0, 1));
        if (k.autreCategorie != 0)
            MotDe(k.autreCategorie, 51, 0, 1,
                  k.marques ? std::vector<TraitLexie>{::T(1223)} : std::vector<TraitLexie>{});
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 1, 2)), dep, 23);
        if (k.autreVerbe) MotDe(45, 52, 1, 2);
        analyseur.DonneCandidat().facteurPoids = k.poids;  // the node made, the weight of the analysis
        uint16_t drapeaux = 0;
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 23, 59, 35, &drapeaux), k.facteur)
            << int(k.poids) << " " << k.autreCategorie;
        EXPECT_EQ((drapeaux & kCombiMotExcuse) != 0, k.autreCategorie != 0) << k.autreCategorie;
    }
}

TEST_F(LecturesPhrase, UnPronomApresSonVerbeSuiviDUnAutrePronom)
{
    // "verbe pronom X": 0 when X may be a pronoun (category 35) or known
    // lexeme 269 or 278, unless it is known lexeme 346 or may also be read
    // in category 4, 10 or 12 to 17.
    const LexiesConnuesPretees connues{{269, 2690}, {278, 2780}, {346, 3460}};
    struct Cas {
        uint16_t categorie;
        uint32_t lexie;
        uint16_t autreCategorie;
        float facteur;
    } cas[] = {{35, 50, 0, 0.0f},   {45, 2690, 0, 0.0f}, {45, 2780, 0, 0.0f},
               {35, 3460, 0, 1.0f}, {35, 50, 12, 1.0f},  {45, 50, 0, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(35, 50, 1, 2));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 23);
        MotDe(k.categorie, k.lexie, 2, 3);
        if (k.autreCategorie != 0) MotDe(k.autreCategorie, 53, 2, 3);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 23, 59, 35), k.facteur) << k.categorie << " " << k.lexie;
    }
}

// ---- Objects (relation 74) ----

TEST_F(LecturesPhrase, UnObjetAvantSonVerbeSuiviDUnInfinitif)
{
    // "objet verbe X": 0 when X may be an infinitive (a verb or a word of
    // category 206 in mood 16).
    struct Cas {
        uint16_t categorie, modes;
        float facteur;
    } cas[] = {{151, 16, 0.0f}, {206, 16, 0.0f}, {151, 4, 1.0f}, {45, 16, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(45, kNom, 0, 1));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 1, 2)), dep, 999);
        Verbe(k.categorie, 60, 2, 3, k.modes);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, 74), k.facteur) << k.categorie << " " << k.modes;
    }
}

TEST_F(LecturesPhrase, UnObjetDontLeDeterminantAUnFils115ApresUnNom)
{
    // "verbe N [X(115) dét] nom": the object's determiner has a left child
    // of function 115 and a noun reading ends where the object starts: 0.
    for (const bool nomAvant : {true, false}) {
        for (const bool fils115 : {true, false}) {
            NouvellePhrase();
            SArbre* det = Feuille(MotDe(53, 30, 3, 4));
            if (fils115) det = Attache(det, Feuille(MotDe(18, 50, 2, 3, {::T(374)})), 115);
            SArbre* objet = Attache(Feuille(MotDe(45, kNom, 4, 5)), det, 110);
            SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), objet, 74);
            MotDe(nomAvant ? 45 : 51, 55, 1, fils115 ? 2 : 3);
            const float attendu = nomAvant && fils115 ? 0.0f : 1.0f;
            EXPECT_FLOAT_EQ(FacteurDe(gov, objet, 74, 74), attendu) << nomAvant << fils115;
        }
    }
}

// ---- Nominal factor ----

TEST_F(LecturesPhrase, UnNomQuiPeutSeLireComme185)
{
    // "[dét] nom(also 185) adjectif": a noun that may be read as known lexeme
    // 185 at full weight keeps its adjective only after a determiner.
    const LexiesConnuesPretees connues{{185, 1850}};
    struct Cas {
        bool lecture185;
        uint8_t poids185;
        bool determinant;
        float facteur;
    } cas[] = {{true, 128, false, 0.0f}, {true, 128, true, 1.0f}, {true, 100, false, 1.0f}, {false, 128, false, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.determinant) MotDe(53, 30, 0, 1);
        SArbre* adjectif = Feuille(MotDe(51, 77, 2, 3));
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 1, 2)), adjectif, 137);
        if (k.lecture185) MotDe(45, 1850, 1, 2)->MetsPoids(k.poids185);
        EXPECT_FLOAT_EQ(FacteurDe(gov, adjectif, 137, 137), k.facteur) << k.lecture185 << int(k.poids185);
    }
}

TEST_F(LecturesPhrase, UnAdjectifQuiPeutEtreUnNomApresUnAdjectifQualifiant)
{
    // "nom adj1 adj2(also a noun)": one unit (0.8); × 0.2 when adj2 may be
    // a noun right after a qualifying adjective (trait 1005 or 1000), not
    // known lexeme 659.
    const LexiesConnuesPretees connues{{659, 6590}};
    struct Cas {
        bool lectureNom;
        uint16_t trait;
        uint32_t lexie;
        float facteur;
    } cas[] = {{true, 1005, 77, 0.16f},
               {true, 1000, 77, 0.16f},
               {true, 999, 77, 0.8f},
               {false, 1005, 77, 0.8f},
               {true, 1005, 6590, 0.8f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* premier = Feuille(MotDe(51, k.lexie, 1, 2, {::T(k.trait)}));
        SArbre* dep = Feuille(MotDe(51, 78, 2, 3));
        if (k.lectureNom) MotDe(45, 79, 2, 3);
        SArbre* gov = Attache(Attache(Feuille(MotDe(45, kNom, 0, 1)), premier, 137), dep, 137);
        EXPECT_NEAR(FacteurDe(gov, dep, 137, 137), k.facteur, 1e-6) << k.lectureNom << k.trait << k.lexie;
    }
}

namespace {

bool gVerbeActif = false;
bool gLecture84 = false;
bool gAdjectifAvantNom = false;

const TestsCombinaisons kTestsLectures = [] {
    TestsCombinaisons t;
    t.verbeActif = [](Mot*) { return gVerbeActif; };
    t.lectureRelation84 = [](Mot* m, uint16_t categorie) {
        return gLecture84 && categorie == 424 && m->DonneNoLexie() == 777;
    };
    t.adjectifAvantNom = [](Mot*) { return gAdjectifAvantNom; };
    return t;
}();

}  // namespace

class LecturesAvecTests : public LecturesPhrase {
protected:
    void SetUp() override
    {
        LecturesPhrase::SetUp();
        gVerbeActif = gLecture84 = gAdjectifAvantNom = false;
        InstalleTestsCombinaisons(&kTestsLectures);
    }
};

TEST_F(LecturesAvecTests, UnAdjectif208QuiPeutEtreUnVerbeMarqueLeRecord)
{
    for (const bool actif : {true, false}) {
        NouvellePhrase();
        gVerbeActif = actif;
        SArbre* dep = Feuille(MotDe(208, 78, 1, 2));
        MotDe(151, 79, 1, 2);
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 0, 1)), dep, 137);
        uint16_t drapeaux = 0;
        FacteurDe(gov, dep, 137, 137, 0, &drapeaux);
        EXPECT_EQ((drapeaux & kCombiActive9) != 0, actif);
    }
}

TEST_F(LecturesAvecTests, Relations84Et87MarquentLeRecordSelonLesLecturesDuGouverneur)
{
    struct Cas {
        uint16_t relation, categorieDep;
        bool test, marque;
    } cas[] = {{84, 424, true, true},
               {87, 424, true, true},
               {84, 424, false, false},
               {84, 420, true, false},
               {999, 424, true, false}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        gLecture84 = k.test;
        SArbre* dep = Feuille(MotDe(k.categorieDep, kNom, 1, 2));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 999);
        MotDe(151, 777, 0, 1);  // the governor's other reading
        uint16_t drapeaux = 0;
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, k.relation, 0, &drapeaux), 1.0f);
        EXPECT_EQ((drapeaux & kCombiPredicatMot) != 0, k.marque) << k.relation << " " << k.categorieDep;
    }
}

TEST_F(LecturesAvecTests, UnNomLegerQuiPeutEtreUnAdjectifAvantUnNom)
{
    // "verbe nom(also adjective) nom": the later word, a noun below full
    // weight without right child, may be an adjective before a noun: 0.
    struct Cas {
        bool test;
        uint8_t poids;
        bool nomApres;
        float facteur;
    } cas[] = {{true, 100, true, 0.0f}, {false, 100, true, 1.0f}, {true, 128, true, 1.0f}, {true, 100, false, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        gAdjectifAvantNom = k.test;
        Mot* nom = MotDe(45, kNom, 1, 2);
        nom->MetsPoids(k.poids);
        MotDe(51, 77, 1, 2);
        if (k.nomApres) MotDe(45, 78, 2, 3);
        SArbre* dep = Feuille(nom);
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 999);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, 999), k.facteur) << k.test << int(k.poids) << k.nomApres;
    }
}

// ---- Final weighting ----

TEST_F(LecturesPhrase, Un208QuiPeutEtreLaLexie565AvantUnNombre)
{
    const LexiesConnuesPretees connues{{565, 5650}};
    struct Cas {
        bool lecture565;
        uint16_t categorieApres;
        float facteur;
    } cas[] = {{true, 100, 0.0f}, {false, 100, 1.0f}, {true, 45, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(208, 78, 1, 2, {}, 1, 1));
        if (k.lecture565) MotDe(45, 5650, 1, 2);
        MotDe(k.categorieApres, 79, 2, 3);
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 999);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, 999), k.facteur) << k.lecture565 << k.categorieApres;
    }
}

TEST_F(LecturesPhrase, UnOrdinalJusteApresUnNombre)
{
    for (const bool nombre : {true, false}) {
        NouvellePhrase();
        MotDe(nombre ? 69 : 45, 50, 1, 2);
        SArbre* dep = Feuille(MotDe(73, 78, 2, 3));
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 0, 1)), dep, 999);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 999, 999, 73), nombre ? 0.0f : 1.0f);
    }
}

TEST_F(LecturesPhrase, UnGouverneurDansUneLocutionPlusLongueAvantSaCompletive)
{
    // "[dét] gov(inside a longer reading of category 55) complétive(405)":
    // 0 under relation 85 unless a determiner precedes the governor or the
    // longer reading is not there.
    struct Cas {
        uint16_t categorieLongue;  // 0: none
        bool determinant;
        uint16_t relation;
        float facteur;
    } cas[] = {{55, false, 85, 0.0f}, {57, false, 85, 0.0f}, {55, true, 85, 1.0f},
               {0, false, 85, 1.0f},  {45, false, 85, 1.0f}, {55, false, 999, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.determinant) MotDe(53, 30, 0, 1);
        if (k.categorieLongue != 0) MotDe(k.categorieLongue, 50, 1, 3);
        SArbre* dep = Feuille(MotDe(405, 78, 2, 3));
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 1, 2)), dep, 124);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 124, k.relation), k.facteur)
            << k.categorieLongue << k.determinant << k.relation;
    }
}

// ---- Complements of function 85 ----

TEST_F(LecturesPhrase, UnAdjectifQuiSAccordeAvecLeNomAvantLaPreposition)
{
    // "nomF prép nomM(1421) adjF(137) A(also adjective) nom": the adjective
    // agrees with the noun before the preposition and A may be an adjective
    // before a noun: 0.
    struct Cas {
        bool trait1421;
        uint16_t genreAvant;  // the noun before the preposition (0: none)
        bool adjectifA;
        float facteur;
    } cas[] = {{true, 2, true, 0.0f},
               {false, 2, true, 1.0f},
               {true, 1, true, 1.0f},
               {true, 0, true, 1.0f},
               {true, 2, false, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.genreAvant != 0)
            MotDe(45, 50, 0, 1, {}, k.genreAvant, 3)->MetsGenreAccord(static_cast<uint8_t>(k.genreAvant));
        MotDe(6, 60, 1, 2);
        Mot* b =
            MotDe(45, kNom, 2, 3, k.trait1421 ? std::vector<TraitLexie>{::T(1421)} : std::vector<TraitLexie>{}, 1, 3);
        b->MetsGenreAccord(1);
        SArbre* adjectif = Feuille(MotDe(51, 77, 3, 4, {}, 2, 3));
        SArbre* dep = Feuille(MotDe(45, kNomFort, 4, 5));
        if (k.adjectifA) MotDe(51, 79, 4, 5);
        MotDe(45, 80, 5, 6);
        SArbre* gov = Attache(Attache(Feuille(b), adjectif, 137), dep, 85);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 85, 85), k.facteur) << k.trait1421 << k.genreAvant << k.adjectifA;
    }
}

TEST_F(LecturesPhrase, UnNomDesDeuxGenresPrendLeGenreDeSonDeterminant)
{
    // "dét nom(3, trait 1335) adjectif": the noun takes the gender of the
    // determiner reading before it; without one, masculine with trait 424.
    struct Cas {
        uint16_t genreDeterminant;  // 0: no determiner
        uint16_t trait;
        uint16_t genreAdjectif;
        float facteur, reference;
    } cas[] = {{2, 1335, 1, 0.25f, 0.25f},
               {2, 1335, 2, 1.0f, 1.0f},
               {3, 1335, 1, 1.0f, 1.0f},
               {2, 999, 1, 1.0f, 1.0f},
               {0, 1335, 2, 1.0f, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.genreDeterminant != 0) MotDe(53, 30, 0, 1, {}, k.genreDeterminant, 3);
        SArbre* adjectif = Feuille(MotDe(51, 77, 2, 3, {}, k.genreAdjectif, 3));
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 1, 2, {::T(k.trait)}, 3, 3)), adjectif, 137);
        float reference = 1.0f;
        typContextePaire c = Contexte(gov, adjectif, 137);
        CombiAnalyse r = Record(137, 2, 3, 1, 2);
        typResultatCombinaison res;
        EXPECT_FLOAT_EQ(FacteurArbre(c, r, res, &reference, true), k.facteur)
            << k.genreDeterminant << " " << k.trait << " " << k.genreAdjectif;
        EXPECT_FLOAT_EQ(reference, k.reference);
    }
    // Without a determiner and with trait 424 as well: masculine.
    for (const uint16_t genre : {1, 2}) {
        NouvellePhrase();
        SArbre* adjectif = Feuille(MotDe(51, 77, 2, 3, {}, genre, 3));
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 1, 2, {::T(1335), ::T(424)}, 3, 3)), adjectif, 137);
        EXPECT_FLOAT_EQ(FacteurDe(gov, adjectif, 137, 137), genre == 1 ? 1.0f : 0.25f);
    }
}

TEST_F(LecturesPhrase, UnAuxiliaireDontLeDependantPeutEtreUnPronomMarqueLeRecord)
{
    // Function 206: bit 13 always, bit 1 when node A may be read in
    // category 4, 10 or 12 to 17.
    for (const uint16_t autre : {12, 10, 45}) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(45, kNom, 1, 2));
        MotDe(autre, 50, 1, 2);
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 206);
        uint16_t drapeaux = 0;
        FacteurDe(gov, dep, 206, 999, 0, &drapeaux);
        EXPECT_NE(drapeaux & kCombiActive13, 0);
        EXPECT_EQ((drapeaux & kCombiMotExcuse) != 0, autre != 45) << autre;
    }
}

TEST_F(LecturesPhrase, UnePaireCoordonneeApresUnePreposition)
{
    // Function 248, relation 74, a noun as second word: a dependant after a
    // full preposition counts as determined; determined under a record of
    // bit 7 gives 0, undetermined without bit 7 × 0.2.
    struct Cas {
        bool preposition, bit7;
        float facteur;
    } cas[] = {{true, true, 0.0f}, {false, true, 1.0f}, {true, false, 1.0f}, {false, false, 0.2f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        if (k.preposition) MotDe(6, 60, 1, 2);
        SArbre* dep = Feuille(MotDe(45, kNom, 2, 3));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 248);
        typContextePaire c = Contexte(gov, dep, 248);
        CombiAnalyse r = Record(74, 2, 3, 0, 1);
        r.categorie2 = 45;
        if (k.bit7) AjouteDrapeaux(r, kCombiSansDeterminant);
        typResultatCombinaison res;
        float reference = 1.0f;
        EXPECT_FLOAT_EQ(FacteurArbre(c, r, res, &reference, true), k.facteur) << k.preposition << k.bit7;
    }
}

TEST_F(LecturesPhrase, UnInfinitifMarqueApresUnAuxiliairePrecedeDe242)
{
    // "[242] aux/verbe infinitif(bit 8, 245) objet": the object of an
    // infinitive with mark bit 8 and a child of function 245 stays only
    // after a verbal reading (a participle or auxiliary through the word of
    // category 206 before it) preceded by known lexeme 242.
    const LexiesConnuesPretees connues{{242, 2420}};
    struct Cas {
        std::vector<uint16_t> avant;  // categories of the readings before the infinitive
        bool lexie242;
        uint16_t modes;
        bool marque8;
        float facteur;
    } cas[] = {{{151}, true, 16, true, 1.0f},     {{151}, false, 16, true, 0.0f}, {{206, 205}, true, 16, true, 1.0f},
               {{45, 205}, true, 16, true, 0.0f}, {{151}, true, 4, true, 0.0f},   {{45}, true, 16, true, 0.0f},
               {{151}, false, 16, false, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        int jeton = 0;
        if (k.lexie242) MotDe(45, 2420, jeton, jeton + 1);
        ++jeton;
        for (uint16_t categorie : k.avant) {
            MotDe(categorie, 50, jeton, jeton + 1);
            ++jeton;
        }
        SArbre* infinitif = Feuille(Verbe(151, kVerbe, jeton, jeton + 1, k.modes));
        SArbre* fils245 = Feuille(MotDe(18, 51, jeton + 1, jeton + 2, {::T(374)}));
        SArbre* dep = Feuille(MotDe(45, kNom, jeton + 2, jeton + 3));
        SArbre* gov = Attache(Attache(infinitif, fils245, 245), dep, 74);
        if (k.marque8) gov->MetsMarques(gov->DonneMarques() | (uint64_t{1} << 8));
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 74, 74), k.facteur) << k.avant.size() << k.lexie242 << k.modes << k.marque8;
    }
}

TEST_F(LecturesPhrase, UnNomDeQualiteQuiPeutEtreUnAdjectif)
{
    // Function 137: a noun of semantic trait 1547 that may be an adjective
    // of the same trait, with an adjective of trait 998: 0.
    struct Cas {
        bool lectureAdjectif;
        uint16_t traitDep;
        float facteur;
    } cas[] = {{true, 998, 0.0f}, {false, 998, 1.0f}, {true, 997, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(51, 77, 1, 2, {::T(k.traitDep)}));
        Mot* nom = MotDe(45, kNom, 0, 1, {}, 3, 3, {::S(0, 1547)});
        if (k.lectureAdjectif) MotDe(51, 78, 0, 1, {}, 3, 3, {::S(0, 1547)});
        SArbre* gov = Attache(Feuille(nom), dep, 137);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 137, 137), k.facteur) << k.lectureAdjectif << k.traitDep;
    }
}

TEST_F(LecturesPhrase, UnObjet1862ApresUnePreposition1258)
{
    // "verbe prép(1258) objet(1862)": 0.
    struct Cas {
        bool semantique;
        uint16_t traitPreposition;
        float facteur;
    } cas[] = {{true, 1258, 0.0f}, {false, 1258, 1.0f}, {true, 1257, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        MotDe(6, 60, 1, 2, {::T(k.traitPreposition)});
        SArbre* dep =
            Feuille(MotDe(45, kNom, 2, 3, {}, 3, 3,
                          k.semantique ? std::vector<SememeLexie>{::S(0, 1862)} : std::vector<SememeLexie>{}));
        SArbre* gov = Attache(Feuille(MotDe(151, kVerbe, 0, 1)), dep, 74);
        EXPECT_FLOAT_EQ(FacteurDe(gov, dep, 74, 74), k.facteur) << k.semantique << k.traitPreposition;
    }
}

// ---- Coordinations ----

class Coordinations : public LecturesPhrase {
protected:
    SArbre* Regle(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        analyseur.DonneCandidat().Reinitialise();
        analyseur.DonneCandidat().categorie = 34;
        RegleBinaire r{};
        r.fonction = fonction;
        return tete->CombineSelonRegle(dependant, &r, T(), nullptr, 0, 0);
    }
    // Two conjuncts joined by a coordinator of the category given.
    Coordonnant* Coordination(SArbre* premier, SArbre* second, uint16_t coordonnant)
    {
        const int p = premier->DonneFin();
        SArbre* n = Regle(premier, Feuille(MotDe(coordonnant, 50, p, p + 1)), 3);
        return dynamic_cast<Coordonnant*>(Regle(n, second, 2));
    }
};

TEST_F(Coordinations, UnAdjectifApresUneCoordinationVueParSonPremierNom)
{
    // "nom1 et nom2 adjectif", the coordination seen through its first noun
    // (function 137): × 0.2 for a singular adjective, 0 when the analyser
    // holds the adjective's strong pair with the last noun, 0 when the
    // conjuncts' determiners differ; a gender failure squares and × 0.2.
    struct Cas {
        uint16_t nombre, genre;
        bool paireForte, determinant;
        float rapport;  // to the plural agreeing adjective
    } cas[] = {{3, 3, false, false, 1.0f},
               {1, 3, false, false, 0.2f},
               {1, 3, true, false, 0.0f},
               {3, 3, false, true, 0.0f},
               {3, 2, false, false, -1.0f}};
    float base = 0.0f;
    for (const Cas& k : cas) {
        NouvellePhrase();
        Mot* tete1 = MotDe(45, kNom, 0, 1, {}, 1, 3);
        tete1->MetsGenreAccord(1);
        SArbre* nom1 = Feuille(tete1);
        if (k.determinant) nom1 = Attache(nom1, Feuille(MotDe(53, 30, 0, 0)), 110);
        Mot* tete2 = MotDe(45, kNomFort, 2, 3, {}, 1, 3);
        tete2->MetsGenreAccord(1);
        Coordonnant* b = Coordination(nom1, Feuille(tete2), 155);
        ASSERT_NE(b, nullptr);
        SArbre* dep = Feuille(MotDe(51, 77, 3, 4, {}, k.genre, k.nombre));
        b->Focalise(0);
        typContextePaire c = Contexte(b, dep, 137);
        CombiAnalyse r = Record(137, 3, 4, 0, 1);
        r.identifiant1 = 77;
        if (k.paireForte) {
            CombiAnalyse forte = r;
            forte.identifiant2 = kNomFort;
            forte.debut2 = 2;
            forte.fin2 = 3;
            forte.categorie1 = tete2->DonneCategorieAffichage();
            forte.lexie1 = static_cast<uint32_t>(tete2->DonneNoLexieReference());
            forte.valeur1 = 2;
            forte.score = forte.scoreBrut = 400.0f;
            bool change = false;
            analyseur.AjouteCombinaison(analyseur.CopieCombinaison(&forte, false), false, &change);
        }
        typResultatCombinaison res;
        float reference = 1.0f;
        const float f = FacteurArbre(c, r, res, &reference, true);
        b->Relache();
        if (k.rapport == 1.0f) {
            base = f;
            EXPECT_GT(base, 0.2f);
        } else if (k.rapport < 0.0f) {
            EXPECT_NEAR(f, base * base * 0.2f, 1e-6);
        } else {
            EXPECT_NEAR(f, base * k.rapport, 1e-6) << k.nombre << k.paireForte << k.determinant;
        }
    }
}

TEST_F(Coordinations, UnCoordonneDeSorte5ApresSonGouverneur)
{
    // "verbe nom1 ou-bien nom2", the coordination (coordinator 167) seen
    // through its second noun after the verb: 0 unless the record's second
    // category is 51.
    struct Cas {
        uint16_t coordonnant;
        int focus;
        uint16_t categorie2;
        float facteur;
    } cas[] = {{167, 1, 45, 0.0f}, {155, 1, 45, 1.0f}, {167, 0, 45, 1.0f}, {167, 1, 51, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        Coordonnant* a =
            Coordination(Feuille(MotDe(45, kNom, 1, 2)), Feuille(MotDe(45, kNomFort, 3, 4)), k.coordonnant);
        ASSERT_NE(a, nullptr);
        SArbre* gov = Feuille(MotDe(151, kVerbe, 0, 1));
        a->Focalise(k.focus);
        typContextePaire c = Contexte(gov, a, 999);
        const int debut = k.focus == 0 ? 1 : 3;
        CombiAnalyse r = Record(999, debut, debut + 1, 0, 1);
        r.categorie2 = k.categorie2;
        typResultatCombinaison res;
        float reference = 1.0f;
        EXPECT_FLOAT_EQ(FacteurArbre(c, r, res, &reference, true), k.facteur)
            << k.coordonnant << k.focus << k.categorie2;
        a->Relache();
    }
}

TEST_F(Coordinations, UnObjetApresUneCoordinationDeVerbesVueParLePremier)
{
    // "verbe1 [adverbe] et verbe2 objet", the coordination seen through its
    // first verb: 0 when that verb has a right child of its own.
    for (const bool filsDroit : {true, false}) {
        NouvellePhrase();
        SArbre* verbe1 = Feuille(MotDe(151, kVerbe, 0, 1));
        if (filsDroit) verbe1 = Attache(verbe1, Feuille(MotDe(18, 50, 1, 2, {::T(374)})), 18);
        const int fin = verbe1->DonneFin();
        Coordonnant* b = Coordination(verbe1, Feuille(MotDe(151, kAutreVerbe, fin + 1, fin + 2)), 155);
        ASSERT_NE(b, nullptr);
        SArbre* objet = Feuille(MotDe(45, kNom, fin + 2, fin + 3));
        b->Focalise(0);
        typContextePaire c = Contexte(b, objet, 74);
        CombiAnalyse r = Record(74, fin + 2, fin + 3, 0, 1);
        typResultatCombinaison res;
        float reference = 1.0f;
        const float f = FacteurArbre(c, r, res, &reference, true);
        b->Relache();
        if (filsDroit) {
            EXPECT_FLOAT_EQ(f, 0.0f);
        } else {
            EXPECT_GT(f, 0.0f);
        }
    }
}

TEST_F(LecturesPhrase, UnComplementDeClasse636ApresUnAdjectifQuiPeutEtreUnParticipe)
{
    // "nom adjectif(also a participle of trait 2681) complément(407)" under
    // a record without determiner (bit 7): 0.
    struct Cas {
        uint16_t trait;
        uint16_t modes;
        bool bit7;
        float facteur;
    } cas[] = {{2681, 32, true, 0.0f},
               {2683, 32, true, 0.0f},
               {2680, 32, true, 1.0f},
               {2681, 16, true, 1.0f},
               {2681, 32, false, 1.0f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* adjectif = Feuille(MotDe(51, 77, 1, 2));
        Verbe(151, 78, 1, 2, k.modes, {::T(k.trait)});
        SArbre* dep = Feuille(MotDe(407, kNomFort, 2, 3));
        SArbre* gov = Attache(Attache(Feuille(MotDe(45, kNom, 0, 1)), adjectif, 137), dep, 85);
        typContextePaire c = Contexte(gov, dep, 85);
        CombiAnalyse r = Record(85, 2, 3, 0, 1);
        if (k.bit7) AjouteDrapeaux(r, kCombiSansDeterminant);
        typResultatCombinaison res;
        float reference = 1.0f;
        EXPECT_FLOAT_EQ(FacteurArbre(c, r, res, &reference, true), k.facteur) << k.trait << k.modes << k.bit7;
    }
}

TEST_F(LecturesPhrase, UnAdjectifDeDegreSousLesFonctions45Et46)
{
    for (const uint16_t fonction : {45, 46, 137}) {
        for (const uint16_t trait : {981, 986, 999}) {
            NouvellePhrase();
            SArbre* dep = Feuille(MotDe(51, 77, 1, 2, {::T(trait)}));
            SArbre* gov = Attache(Feuille(MotDe(45, kNom, 0, 1)), dep, fonction);
            const bool exclu = fonction != 137 && trait != 999;
            EXPECT_FLOAT_EQ(FacteurDe(gov, dep, fonction, 137), exclu ? 0.0f : 1.0f) << fonction << " " << trait;
        }
    }
}

TEST_F(LecturesPhrase, UnAdjectifSousUnNomDontLeComplementNEstPasIntroduitParUnePreposition)
{
    // "nom adj1 adj2 [X complément](85)": one unit (0.8); × 0.2 when X, the
    // complement's introducer, is neither a preposition (5, 6) nor known
    // lexeme 166; not under function 45.
    const LexiesConnuesPretees connues{{166, 1660}};
    struct Cas {
        uint16_t categorie;
        uint32_t lexie;
        uint16_t fonction;
        float facteur;
    } cas[] = {{4, 50, 137, 0.16f}, {5, 50, 137, 0.8f}, {6, 50, 137, 0.8f}, {4, 1660, 137, 0.8f}, {4, 50, 45, 0.8f}};
    for (const Cas& k : cas) {
        NouvellePhrase();
        SArbre* dep = Feuille(MotDe(51, 78, 2, 3));
        SArbre* complement =
            Attache(Feuille(MotDe(45, kNomFort, 4, 5)), Feuille(MotDe(k.categorie, k.lexie, 3, 4)), 223);
        SArbre* gov = Attache(Feuille(MotDe(45, kNom, 0, 1)), Feuille(MotDe(51, 77, 1, 2)), 137);
        gov = Attache(Attache(gov, dep, k.fonction), complement, 85);
        EXPECT_NEAR(FacteurDe(gov, dep, k.fonction, 137), k.facteur, 1e-6) << k.categorie << " " << k.lexie;
    }
}

TEST_F(Coordinations, UnSujetQuiNAccordePasAvecDesVerbesCoordonnesApres642)
{
    // "[642] verbe1 et verbe2 sujet" under function 248: a subject that
    // does not agree in number weighs 0.04, and 0 when a reading of known
    // lexeme 642 ends where the coordination starts.
    const LexiesConnuesPretees connues{{642, 6420}};
    for (const bool lecture642 : {true, false}) {
        NouvellePhrase();
        if (lecture642) MotDe(45, 6420, 0, 1);
        Coordonnant* b = Coordination(Feuille(MotDe(151, kVerbe, 1, 2)), Feuille(MotDe(151, kAutreVerbe, 3, 4)), 155);
        ASSERT_NE(b, nullptr);
        Mot* nom = MotDe(45, kNom, 4, 5);
        nom->MetsNombreAccord(0);  // agrees with nothing
        SArbre* sujet = Feuille(nom);
        typContextePaire c = Contexte(b, sujet, 248);
        CombiAnalyse r = Record(270, 4, 5, 3, 4);
        typResultatCombinaison res;
        float reference = 1.0f;
        EXPECT_FLOAT_EQ(FacteurArbre(c, r, res, &reference, true), lecture642 ? 0.0f : 0.04f);
    }
}
