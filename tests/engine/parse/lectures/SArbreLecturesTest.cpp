// A node's questions about the other readings of the sentence, asked of a
// lexical analyser on a small lexicon of our own (a program of its own: the
// process builds its lexicon tables and fixed readings once, from the first
// analyser).
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/TableMotsEternels.h"
#include "tests/engine/lexicon/LexiqueEssai.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/MotsFixesEssai.h"

namespace {

using essai_mots::Prototype;

std::string gDossier;

void InstalleLexique()
{
    static std::once_flag fait;
    std::call_once(fait, [] {
        EcrivainLexique e = essai_lexique::NouvelEcrivain();
        for (const char* forme : {"chat", "le", "objet"}) e.AjouteLexeme(forme, SuiteBits().Categorie(45, 0, false));
        std::string erreur;
        EXPECT_TRUE(e.Termine(&erreur)) << erreur;
        gDossier = essai_lexique::InstalleLexique(e);
        Analex::MetsConstructeurMotsEternels([](TableMotsEternels& table, Analex&) {
            table.Mets(3, Prototype(table, "le", 53, 30));
            table.Mets(251, Prototype(table, "objet", 45, 251));
        });
    });
    MetsDossierLexique(gDossier);
}

bool MemeCategorie(Mot* candidat, Mot* reference, void*)
{
    return candidat->DonneCategorie() == reference->DonneCategorie();
}

bool DeCategorie(Mot* candidat, Mot*, void* categorie)
{
    return candidat->DonneCategorie() == *static_cast<uint16_t*>(categorie);
}

// A sentence of five tokens whose readings are filed in the analyser's lists.
class LecturesEssai : public ::testing::Test {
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

TEST_F(LecturesEssai, AutreLectureDeMemeEtendueAvecUneValeurOuUnAutreMot)
{
    Mot* chat = Lecture(2, 3);
    Lecture(2, 3, true);
    Lecture(2, 4);
    Mot* avant = Lecture(0, 1, true);
    SArbre* n = Noeud(chat);

    // With a value: a verb reading over the same span.
    uint16_t categorie = 151;
    EXPECT_TRUE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    // The only other noun reading ends further.
    categorie = 45;
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    categorie = 68;
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    EXPECT_FALSE(n->AAutreLectureAvecMemeEtendue(nullptr, &categorie));

    // With another node's head word as the reference.
    EXPECT_TRUE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(avant)));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(Lecture(4, 5))));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(MemeCategorie, nullptr));
    EXPECT_FALSE(n->AAutreLectureAvecMotMemeEtendue(nullptr, Noeud(avant)));

    // A reading that no analyser filed finds nothing.
    Mot* seul = new (&tas) Mot();
    seul->MetsCategorie(45);
    seul->MetsDebut(2);
    seul->MetsFin(3);
    categorie = 151;
    EXPECT_FALSE(Noeud(seul)->AAutreLectureAvecMemeEtendue(DeCategorie, &categorie));
    EXPECT_FALSE(Noeud(seul)->AAutreLectureAvecMotMemeEtendue(MemeCategorie, Noeud(avant)));
}

TEST_F(LecturesEssai, JetonsAvecLecturesAvantLeNoeud)
{
    Mot* premier = Lecture(0, 1);
    Lecture(2, 3);
    Lecture(2, 4, true);
    Mot* quatrieme = Lecture(3, 4);
    Mot* dernier = Lecture(4, 5);
    EXPECT_EQ(Noeud(premier)->CompteJetonsAvant(), 0);
    // Token 1 has no reading.
    EXPECT_EQ(Noeud(quatrieme)->CompteJetonsAvant(), 2);
    EXPECT_EQ(Noeud(dernier)->CompteJetonsAvant(), 3);
    // The node's start counts, not its head word's.
    SArbre* groupe = new (&tas) SArbre(Noeud(dernier), Noeud(quatrieme), 110, 0, false, false, false, false, &tas);
    EXPECT_EQ(groupe->DonneDebut(), 3);
    EXPECT_EQ(groupe->CompteJetonsAvant(), 2);
    // Without an analyser: 0.
    Mot* seul = new (&tas) Mot();
    seul->MetsDebut(4);
    seul->MetsFin(5);
    EXPECT_EQ(Noeud(seul)->CompteJetonsAvant(), 0);
}

}  // namespace
