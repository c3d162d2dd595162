#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/Mot.h"

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

// A reading with a written form and a lexeme number of its own.
class MotForme : public Mot {
public:
    MotForme(const char* forme, int32_t lexie) : maForme(forme), maLexieEssai(lexie) {}
    const char* DonneFormeFigee() const override { return maForme; }
    int32_t DonneNoLexie() const override { return maLexieEssai; }

private:
    const char* maForme;
    int32_t maLexieEssai;
};

class MotBloquant : public MotForme {
public:
    using MotForme::MotForme;
    bool ADrapeauMorpho0() const override { return true; }
};

std::vector<SArbre*> gSignales;
void NoteRepetition(SArbre* feuille)
{
    gSignales.push_back(feuille);
}

class Segments : public ::testing::Test {
protected:
    Segments()
    {
        Analyseur::InitialiseTables();
        gSignales.clear();
        services.signaleRepetition = NoteRepetition;
        InstalleServicesAnalyseur(&services);
    }
    ~Segments() override
    {
        analyseur.TerminePhrase();
        InstalleServicesAnalyseur(nullptr);
    }
    void Phrase(int nbJetons, CellulePhrase* cellule = nullptr)
    {
        ASSERT_TRUE(analyseur.PreparePhrase(&controleur, cellule, IterListe(nullptr), nbJetons));
    }
    // One leaf per word, from token 0, one token each; categories 60 and
    // 61 meet no rule of the fixture table.
    std::vector<SArbre*> Mots(const std::vector<const char*>& formes, bool bloquant = false)
    {
        std::vector<SArbre*> r;
        int jeton = 0;
        for (const char* f : formes) {
            const bool virgule = f[0] == ',';
            Mot* m = bloquant ? new (analyseur.DonneTas()) MotBloquant(f, f[0])
                              : new (analyseur.DonneTas()) MotForme(f, f[0]);
            m->MetsCategorie(virgule ? 184 : (f[0] % 2 == 0 ? 60 : 61));
            m->MetsDebut(jeton);
            m->MetsFin(jeton + 1);
            m->MetsPoids(128);
            r.push_back(analyseur.AjouteFeuille(m));
            ++jeton;
        }
        return r;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin)
    {
        Mot* m = new (analyseur.DonneTas()) MotForme("x", 1);
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return analyseur.AjouteFeuille(m);
    }
    // The nodes of a start list whose entries hold the function.
    int CompteAvecFonction(int jeton, uint16_t fonction)
    {
        int n = 0;
        if (Liste* l = analyseur.DonneDebuts(jeton))
            for (Cellule* c = l->Debut; c; c = c->suivant) {
                SArbre* a = static_cast<SArbre*>(c->donnee);
                for (int i = 0; i < a->DonneNbFils(); ++i) n += a->DonneEntrees()[i].maFonction == fonction;
            }
        return n;
    }
    SArbre* NoeudDeCategorie(int jeton, uint16_t categorie)
    {
        if (Liste* l = analyseur.DonneDebuts(jeton))
            for (Cellule* c = l->Debut; c; c = c->suivant)
                if (static_cast<SArbre*>(c->donnee)->DonneCategorie() == categorie)
                    return static_cast<SArbre*>(c->donnee);
        return nullptr;
    }

    ServicesAnalyseur services;
    Analyseur analyseur;
    ControleurMuet controleur;
};

// ---- Repeated words ----

TEST_F(Segments, DeuxMotsRepetesSontTrouvesEtSignales)
{
    Phrase(5);
    const std::vector<SArbre*> f = Mots({"le", "chat", "le", "chat", "dort"});
    EXPECT_EQ(analyseur.ChercheRepetitions(), 1);
    // In the lexical stage the repetition is only signalled, on the last
    // repeated leaf.
    ASSERT_EQ(gSignales.size(), 1u);
    EXPECT_EQ(gSignales[0], f[3]);
    EXPECT_EQ(CompteAvecFonction(1, 131), 0);
}

// The repeated word's other readings that repeat a reading of the first
// occurrence's word are signalled too: the analysis may keep one of them
// («que tu que tu as»: the pronoun rather than the participle).
TEST_F(Segments, LesAutresLecturesDuMotRepeteSontSignalees)
{
    Phrase(4);
    const std::vector<SArbre*> f = Mots({"que", "tu", "que", "tu"});
    auto lecture = [this](uint16_t categorie, int jeton) {
        Mot* m = new (analyseur.DonneTas()) MotForme("tu", 't');
        m->MetsCategorie(categorie);
        m->MetsDebut(jeton);
        m->MetsFin(jeton + 1);
        m->MetsPoids(128);
        return analyseur.AjouteFeuille(m);
    };
    lecture(63, 1);
    SArbre* pronom = lecture(63, 3);
    // A reading of the last word that no reading of the first one repeats.
    lecture(65, 3);
    EXPECT_EQ(analyseur.ChercheRepetitions(), 1);
    ASSERT_EQ(gSignales.size(), 2u);
    EXPECT_NE(std::find(gSignales.begin(), gSignales.end(), f[3]), gSignales.end());
    EXPECT_NE(std::find(gSignales.begin(), gSignales.end(), pronom), gSignales.end());
}

TEST_F(Segments, RepetitionsEtSequencesRompues)
{
    struct Cas {
        std::vector<const char*> formes;
        uint8_t attendu;
    };
    const Cas cas[] = {
        {{"le", "chat", ",", "le", "chat"}, 0},               // a comma between the occurrences
        {{"le", ",", "chat", "le", "chat"}, 0},               // a comma inside the first one
        {{"un", "petit", "chat", "un", "petit", "chat"}, 1},  // three words
        {{"le", "chat", "le", "chien"}, 0},                   // different words
        {{"le", "le"}, 0},                                    // one word alone is no sequence
        {{"il", "dit", "que", "il", "dit"}, 0},               // not immediately repeated
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.formes.size());
        Phrase(static_cast<int>(c.formes.size()));
        Mots(c.formes);
        EXPECT_EQ(analyseur.ChercheRepetitions(), c.attendu);
        analyseur.TerminePhrase();
    }
}

// A reading the lexical stage set aside (elimination states 1 to 4) repeats
// nothing and is repeated by nothing.
TEST_F(Segments, LectureEcarteeNeSeRepetePas)
{
    struct Cas {
        int feuille;
        uint8_t etat;
        uint8_t attendu;
    };
    const Cas cas[] = {{2, 1, 0}, {2, 4, 0}, {0, 3, 0}, {3, 2, 0}, {2, 5, 1}, {2, 0, 1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.feuille * 10 + c.etat);
        Phrase(4);
        const std::vector<SArbre*> f = Mots({"le", "chat", "le", "chat"});
        f[static_cast<std::size_t>(c.feuille)]->DonneNoyau()->MetsEtatElimination(c.etat);
        EXPECT_EQ(analyseur.ChercheRepetitions(), c.attendu);
        analyseur.TerminePhrase();
    }
}

TEST_F(Segments, ChaqueDebutSignaleUneSeuleFois)
{
    Phrase(6);
    Mots({"le", "chat", "le", "chat", "le", "chat"});
    EXPECT_EQ(analyseur.ChercheRepetitions(), 1);
    // From "le" (0), "chat" (1) and "le" (2), one path each (the first that
    // matches); "chat" (3) has nothing after its path.
    EXPECT_EQ(gSignales.size(), 3u);
}

// During the recovery schedule the repeated leaves are joined under
// function 131 and filed.
TEST_F(Segments, LaRecuperationJointLesMotsRepetes)
{
    Phrase(4);
    const std::vector<SArbre*> f = Mots({"le", "chat", "le", "chat"});
    EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_TRUE(gSignales.empty());
    // "chat" (1) takes under 131 the chain of the repeated "le chat" (2-4),
    // whose "chat" (3) holds "le" (2) under 131.
    EXPECT_EQ(CompteAvecFonction(1, 131), 1);
    SArbre* trouve = nullptr;
    if (Liste* l = analyseur.DonneDebuts(1))
        for (Cellule* c = l->Debut; c; c = c->suivant) {
            SArbre* n = static_cast<SArbre*>(c->donnee);
            if (n->DonneFin() == 4 && n->DonneNoyau() == f[1]->DonneNoyau()) trouve = n;
        }
    ASSERT_NE(trouve, nullptr);
    ASSERT_EQ(trouve->DonneNbFils(), 1);
    SArbre* chaine = trouve->DonneEntrees()[0].monFils;
    EXPECT_EQ(chaine->DonneNoyau(), f[3]->DonneNoyau());
    EXPECT_EQ(chaine->DonneDebut(), 2);
    ASSERT_EQ(chaine->DonneNbFils(), 1);
    EXPECT_EQ(chaine->DonneEntrees()[0].monFils, f[2]);
    EXPECT_EQ(chaine->DonneEntrees()[0].maFonction, 131);
}

// ---- Recovery steps ----

TEST_F(Segments, LaRecuperationBloqueeSauteLesEtapesDeReanalyse)
{
    // Unblocked: step 7 re-analyses around token 1, step 8 finds no later
    // start list and ends the schedule.
    Phrase(2);
    Mots({"b", "c"});
    EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_EQ(analyseur.DonneEtape(), 9);
    analyseur.TerminePhrase();
    // Blocked: steps 7 to 9 do nothing and the schedule runs to its end.
    Phrase(2);
    Mots({"b", "c"}, true);
    ASSERT_TRUE(analyseur.EstRecuperationBloquee());
    EXPECT_EQ(analyseur.Analyse(), kAnalyseFinie);
    EXPECT_EQ(analyseur.DonneEtape(), 11);
}

// ---- Wrapped segments ----

class SegmentsEntreMarques : public Segments {
protected:
    SegmentsEntreMarques() : cellule("x", 0, nullptr, 0, 0, false, nullptr) {}
    ~SegmentsEntreMarques() override
    {
        analyseur.TerminePhrase();
        cellule.mesJetons = nullptr;
        cellule.monNbJetons = 0;
    }
    // A sentence of n tokens, each a leaf of category 60, with a pair of
    // marks (categories 177 and 178) at tokens a and b.
    void Prepare(int n, int a, int b)
    {
        jetons.assign(static_cast<std::size_t>(n), JetonPhrase{});
        jetons[a].MetsEtatPaire(JetonPhrase::kPartenaireIci);
        jetons[a].MetsPartenaire(b);
        jetons[b].MetsEtatPaire(JetonPhrase::kPartenaireIci);
        jetons[b].MetsPartenaire(a);
        cellule.mesJetons = jetons.data();
        cellule.monNbJetons = static_cast<int16_t>(n);
        Phrase(n, &cellule);
        for (int i = 0; i < n; ++i) Feuille(i == a ? 177 : i == b ? 178 : 60, i, i + 1);
    }

    CellulePhrase cellule;
    std::vector<JetonPhrase> jetons;
};

TEST_F(SegmentsEntreMarques, UnSegmentCourtEstEmballe)
{
    Prepare(10, 2, 6);
    EXPECT_EQ(analyseur.EmballeSegments(), 1);
    SArbre* n = NoeudDeCategorie(2, 265);  // closed by a mark of category 178
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DonneFin(), 7);
    EXPECT_NE(n->DonneMarques() & SArbre::kMarqueSansOctet, 0u);
    EXPECT_NE(n->DonneMarques() & SArbre::kMarqueCategorie276, 0u);
    // The wrapped node is there: the segment is not wrapped again.
    EXPECT_EQ(analyseur.EmballeSegments(), 0);
}

TEST_F(SegmentsEntreMarques, UnSegmentDePlusDe80PourCentNEstPasEmballe)
{
    Prepare(10, 1, 9);  // 9 tokens of 10
    EXPECT_EQ(analyseur.EmballeSegments(), 0);
    analyseur.TerminePhrase();
    Prepare(10, 1, 8);  // 8 tokens of 10: at most 80 %
    EXPECT_EQ(analyseur.EmballeSegments(), 1);
    analyseur.TerminePhrase();
    Prepare(10, 0, 9);  // the whole sentence
    EXPECT_EQ(analyseur.EmballeSegments(), 0);
}

TEST_F(SegmentsEntreMarques, PartenaireApresLaPhrase)
{
    jetons.assign(6, JetonPhrase{});
    jetons[3].MetsEtatPaire(JetonPhrase::kPartenaireApres);
    cellule.mesJetons = jetons.data();
    cellule.monNbJetons = 6;
    Phrase(6, &cellule);
    for (int i = 0; i < 6; ++i) Feuille(i == 3 ? 177 : 60, i, i + 1);
    EXPECT_EQ(analyseur.EmballeSegments(), 1);
    SArbre* n = NoeudDeCategorie(3, 267);  // opened by a mark of category 177
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DonneFin(), 6);
}

TEST_F(Segments, SansCelluleRienNEstEmballe)
{
    Phrase(3);
    Mots({"a", "b", "c"});
    EXPECT_EQ(analyseur.EmballeSegments(), 0);
}

}  // namespace
