// The node tests of the first series on fixture nodes: marks, categories,
// the determiner's number, the fixed agreement and the subject's gender,
// the conjunct count (and its refusal on a plain node), the children of two
// nodes, the list walkers and the quantity-group seam; the members that
// read the head word's lexeme flag 2, the coordinator flag 5 and the
// conditions stored with dictionary entries.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/ServicesArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/RegistrePredicats.h"
#include "tests/engine/predicates/LecturesEssai.h"
#include "tests/engine/predicates/NoeudsEssai.h"

namespace {

// Nodes are placed on the fixture's heap `tas`, so the tests build them inline, nest the calls and
// never delete a node one by one. The helpers below fix what the tables leave out: one-token
// spans, the side of a child and the place of a coordinator.
class PremiereSerie : public LecturesEssai {
protected:
    PremiereSerie() : LecturesEssai({}) {}
    void TearDown() override
    {
        // Runs before the base teardown. The quantity-group test installs GroupeEssai and also
        // expects to start with no analysis at all, so the pointer goes back to null after each
        // test; gtest calls TearDown even when an ASSERT has left the test early.
        InstalleAnalyseGroupeDeQuantite(nullptr);
        LecturesEssai::TearDown();
    }
    // A leaf of that category whose head word has the masks given.
    SArbre* Noeud(uint16_t categorie, uint16_t nombre = 0, uint16_t genre = 0, uint16_t modes = 0, int debut = 0)
    {
        MotMasques* m = Masques(categorie);
        m->MetsDebut(debut);
        // The end is exclusive: a leaf with debut 0 covers token 0 alone and ends at 1.
        // Coordination relies on this to put its coordinator directly after the first conjunct.
        m->MetsFin(debut + 1);
        // The masks are sets of bits, so a node can allow two values at once: number 1 is
        // singular, 2 plural and 3 both, and gender works the same way with 1 and 2. The default 0
        // sets no bit.
        m->nombre = nombre;
        m->genre = genre;
        m->modes = modes;
        return new (&tas) SArbre(m, &tas);
    }
    // A child left of the head (sorte 1) or right of it (2).
    SArbre* Avec(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte = 1)
    {
        // The node comes back as the result, so calls can be nested to give one head several
        // children, as the 53 and 55 pair further down does.
        return noeuds_essai::Avec(tas, noeud, fils, fonction, sorte);
    }
    // Two conjuncts joined by a coordinator of category 167.
    Coordonnant* Coordination(SArbre* a, SArbre* b)
    {
        // The coordinator takes the token where `a` ends, so `b` has to start one token later.
        // With `a` on token 0 the coordinator is on token 1, which is why callers give the second
        // conjunct debut 2.
        return noeuds_essai::Coordination(tas, a, Noeud(167, 0, 0, 0, a->DonneFin()), b);
    }
};

// The plural and the singular question are answered separately from the determiner's number mask,
// so both can be true (mask 3) or both false (no determiner found). A determiner here is a child
// of function 110 on the left; the head's own number is not a substitute, as the first row shows
// with a head of mask 3.
TEST_F(PremiereSerie, DeterminerNumberIsReadOnTheFirstLeftDeterminer)
{
    struct Cas {
        const char* quoi;
        SArbre* noeud;
        bool pluriel, singulier;
    };
    // Mask 3 holds bits 1 and 2 and answers true twice, mask 2 only to the plural, mask 1 only to
    // the singular. The rows with function 197 and with the right side keep mask 3, so their two
    // false answers come from the function or the side and not from the number.
    const Cas cas[] = {
        {"no determiner", Noeud(45, 3), false, false},
        {"a determiner of mask 3", Avec(Noeud(45), Noeud(53, 3), 110), true, true},
        {"a plural determiner", Avec(Noeud(45), Noeud(53, 2), 110), true, false},
        {"a singular determiner", Avec(Noeud(45), Noeud(53, 1), 110), false, true},
        {"a child of another function", Avec(Noeud(45), Noeud(53, 3), 197), false, false},
        {"a determiner on the right", Avec(Noeud(45), Noeud(53, 3), 110, 2), false, false},
        {"no node", nullptr, false, false},
    };
    ReglesArbrePredicats regles;
    for (const Cas& c : cas) {
        // Names the row in each failure message, since the expectations below are shared by all
        // rows.
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(DeterminantPeutEtrePluriel(c.noeud), c.pluriel);
        EXPECT_EQ(DeterminantPeutEtreSingulier(c.noeud), c.singulier);
        // The cooccurrence conditions ask the same member.
        if (c.noeud != nullptr) {
            EXPECT_EQ(regles.Teste(TestArbre::DeterminantPeutEtrePluriel, c.noeud, nullptr, 0), c.pluriel);
        }
    }
    // This member looks at the category of the determiner child, not of the head: both heads are
    // 45 and only the child changes from 255 to 53.
    EXPECT_TRUE(DeterminantEstCategorieArbre255(Avec(Noeud(45), Noeud(255), 110)));
    EXPECT_FALSE(DeterminantEstCategorieArbre255(Avec(Noeud(45), Noeud(53), 110)));
}

TEST_F(PremiereSerie, SubjectGenderAndFixedAgreement)
{
    // A finite clause without a subject: 3; with a feminine subject on the
    // left: its gender; an infinitive or category 469 or 464: 1.
    EXPECT_EQ(DonneGenreSujet(Noeud(469, 1, 2, 1)), 1);
    // The arguments after the category are number, gender and modes. Gender 2 is given to the node
    // on purpose, so the answer 1 cannot have been copied from it.
    EXPECT_EQ(DonneGenreSujet(Noeud(464, 1, 2, 1)), 1);
    // Same category and gender as the next line; only modes differ. Mode 16 is the infinitive and
    // gives 1, mode 1 is finite and, with no subject, gives 3.
    EXPECT_EQ(DonneGenreSujet(Noeud(400, 1, 2, 16)), 1);
    EXPECT_EQ(DonneGenreSujet(Noeud(400, 1, 2, 1)), 3);
    // The clause has gender 1 and its left child of function 270 has gender 2, so the answer 2 can
    // only come from the subject. On the next line the same child on the right does not count, and
    // the answer falls back to 3.
    EXPECT_EQ(DonneGenreSujet(Avec(Noeud(400, 1, 1, 1), Noeud(108, 1, 2), 270)), 2);
    EXPECT_EQ(DonneGenreSujet(Avec(Noeud(400, 1, 1, 1), Noeud(108, 1, 2), 270, 2)), 3);
    EXPECT_EQ(DonneGenreSujet(nullptr), 3);

    struct Cas {
        const char* quoi;
        SArbre* noeud;
        uint16_t genre, nombre;
    };
    // The first three rows give masks of 2 or 3 and still expect 1 and 1, so the agreement comes
    // from the category. A coordination of category 84 keeps gender 1 but takes number 2, although
    // both conjuncts are singular.
    const Cas cas[] = {
        {"category 84", Noeud(84, 2, 2), 1, 1},
        {"category 276", Noeud(276, 2, 2), 1, 1},
        {"category 89", Noeud(89, 3, 3), 1, 1},
        {"a coordination of category 84", Coordination(Noeud(84, 1, 1), Noeud(84, 1, 1, 0, 2)), 1, 2},
        {"another category: the node's masks", Noeud(45, 2, 2), 2, 2},
        {"category 374 built on another word category", Noeud(374, 2, 2), 2, 2},
        {"no node", nullptr, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // 77 is a value that no row expects. If the member left an output unwritten, the
        // comparison would fail, also for the null node, where both outputs must be written as 0.
        uint16_t genre = 77, nombre = 77;
        DonneAccordFixe(c.noeud, &genre, &nombre);
        EXPECT_EQ(genre, c.genre);
        EXPECT_EQ(nombre, c.nombre);
        // The two single-value members have to agree with the pair written by DonneAccordFixe, so
        // a change to one of the three must be carried to the others.
        EXPECT_EQ(DonneGenreAccordFixe(c.noeud), c.genre);
        EXPECT_EQ(DonneNombreAccordFixe(c.noeud), c.nombre);
    }
}

TEST_F(PremiereSerie, ConjunctCountIsReadOnlyOnACoordination)
{
    SArbre* simple = Noeud(45);
    // The conjuncts start at 0 and 2, with the coordinator between them on token 1.
    Coordonnant* deux = Coordination(Noeud(45), Noeud(45, 0, 0, 0, 2));
    // A plain node and a null node have no conjunct count to read, so these members answer false
    // for them instead of treating them as a size of one or zero.
    EXPECT_FALSE(ArbreTailleEgale2(simple));
    EXPECT_FALSE(ArbreTailleSuperieureA2(simple));
    EXPECT_FALSE(CoordinationPartageLeDernier(simple));
    EXPECT_FALSE(EstCoordinationDeSorte16TousFils3DeCategorie168(simple));
    EXPECT_FALSE(ArbreTailleEgale2(nullptr));
    EXPECT_TRUE(ArbreTailleEgale2(deux));
    // The bound is strict: two conjuncts are not more than two.
    EXPECT_FALSE(ArbreTailleSuperieureA2(deux));
    EXPECT_TRUE(ArbreEstCoordination(deux));
    EXPECT_FALSE(ArbreEstCoordination(simple));
    // The expected answer is read from the coordination's own index, so this ties the member to
    // DonneIndiceCoordonne() == 1 without fixing which value the fixture has.
    EXPECT_EQ(CoordinationPartageLeDernier(deux), deux->DonneIndiceCoordonne() == 1);
}

TEST_F(PremiereSerie, MarksAndCategories)
{
    struct Cas {
        const char* quoi;
        // A pointer to the member under test lets marks and categories share one loop. Members
        // with another signature cannot be put in this table.
        bool (*membre)(SArbre*);
        uint16_t categorie;
        uint64_t marques;
        bool attendu;
    };
    // Bit n is the mask 1 << n: 0x80 is bit 7, 0x4000 bit 14, 0x40000 bit 18. The false rows sit
    // next to accepted values, such as bit 9 beside 7 and 8, or 494 just past the range 489 to
    // 493.
    const Cas cas[] = {
        {"bit 7", &ArbreAMarque7Ou8, 45, 0x80, true},
        {"bit 8", &ArbreAMarque7Ou8, 45, 0x100, true},
        {"bit 9 only", &ArbreAMarque7Ou8, 45, 0x200, false},
        {"bit 18", &ArbreAMarque17Ou18, 45, 0x40000, true},
        {"bit 11", &ArbreAMarque11, 45, 0x800, true},
        {"bit 14", &ArbreAMarque14OuFilsGaucheMarque11, 45, 0x4000, true},
        {"bit 11 without a marked left child", &ArbreAMarque14OuFilsGaucheMarque11, 45, 0x800, false},
        {"a relative clause, 453", &EstPropositionRelative, 453, 0, true},
        {"a relative clause, 494", &EstPropositionRelative, 494, 0, true},
        {"not a relative clause, 485", &EstPropositionRelative, 485, 0, false},
        {"469", &EstCategorieArbre469Ou464, 469, 0, true},
        {"492 of 489 to 493", &EstCategorieArbre489a493, 492, 0, true},
        {"494 of 489 to 493", &EstCategorieArbre489a493, 494, 0, false},
        {"the second name of 342", &EstCategorieArbre342Bis, 342, 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        SArbre* n = Noeud(c.categorie);
        n->MetsMarques(c.marques);
        EXPECT_EQ(c.membre(n), c.attendu);
        // Null is tried with each row's member, so all the members in the table have to accept a
        // null node and answer false.
        EXPECT_FALSE(c.membre(nullptr));
    }
    // Bit 11 and a left child with bit 11.
    SArbre* fils = Noeud(45);
    fils->MetsMarques(0x800);
    SArbre* n = Avec(Noeud(45, 0, 0, 0, 1), fils, 18);
    // Both nodes need the bit: the table above has already shown that bit 11 on the node alone is
    // refused.
    n->MetsMarques(0x800);
    EXPECT_TRUE(ArbreAMarque14OuFilsGaucheMarque11(n));
    // The second mark word, bit 6.
    n->MetsMarquesEtat(0x40);
    EXPECT_TRUE(ArbreASecondeMarque6(n));
    // Compares addresses, not answers: the two names must denote one function. A second function
    // that merely forwards to the first would fail here.
    EXPECT_EQ(&ArbrePeutEtrePlurielBis, &ArbrePeutEtrePluriel);
}

TEST_F(PremiereSerie, HeadWordBeginsALocutionByItsBareCategory)
{
    for (uint16_t k : {10, 12, 17, 54, 59}) EXPECT_TRUE(NoyauEstDebutDeLocution(Noeud(k))) << k;
    // 11, 18, 53 and 60 are direct neighbours of accepted categories, and 11 lies between 10 and
    // 12, so the accepted set is not one unbroken range.
    for (uint16_t k : {11, 18, 53, 60, 45}) EXPECT_FALSE(NoyauEstDebutDeLocution(Noeud(k))) << k;
    EXPECT_FALSE(NoyauEstDebutDeLocution(nullptr));
}

TEST_F(PremiereSerie, ChildrenOfTwoNodes)
{
    SArbre* avec = Avec(Noeud(45), Noeud(53), 110);
    SArbre* autreAvec = Avec(Noeud(45), Noeud(53), 110, 2);
    SArbre* sans = Noeud(45);
    // True when the two nodes agree on having a child of that function, including when neither has
    // one. The side does not matter: on the next line one determiner is on the left and the other
    // on the right.
    EXPECT_TRUE(OntTousDeuxOuAucunFilsDeFonction(sans, Noeud(51), 110));
    EXPECT_TRUE(OntTousDeuxOuAucunFilsDeFonction(avec, autreAvec, 110));
    EXPECT_FALSE(OntTousDeuxOuAucunFilsDeFonction(avec, sans, 110));
    EXPECT_FALSE(OntTousDeuxOuAucunFilsDeFonction(sans, avec, 110));
    EXPECT_TRUE(MemeNoeud(sans, sans));
    // Both nodes are of category 45, so sharing a category is not enough to be the same node.
    EXPECT_FALSE(MemeNoeud(sans, avec));

    // The first out node: 58, else 53; the second: 64, else 55; written
    // null when absent.
    SArbre* n = Avec(Avec(Noeud(45, 0, 0, 0, 3), Noeud(45, 0, 0, 0, 2), 53), Noeud(45, 0, 0, 0, 1), 55);
    // Both outputs start on a real node, so the null results checked after the second call show
    // that absent children are written and not skipped.
    SArbre* premier = sans;
    SArbre* second = sans;
    DonneFilsGauche58Ou53Et64Ou55(n, &premier, &second);
    EXPECT_EQ(premier, n->DonneFilsGaucheDeFonction(53));
    EXPECT_EQ(second, n->DonneFilsGaucheDeFonction(55));
    DonneFilsGauche58Ou53Et64Ou55(sans, &premier, &second);
    EXPECT_EQ(premier, nullptr);
    EXPECT_EQ(second, nullptr);
    // The only child has function 110, the last of the three codes in the name, so the search has
    // to go on when 184 and 197 are absent.
    EXPECT_EQ(DonneFilsGauche184Ou197Ou110(avec), avec->DonneFilsGaucheDeFonction(110));
    EXPECT_EQ(DonneFilsGauche138Ou137(avec), nullptr);
    // Code 0 asks for a child of 248, 206, 85 or 87; those codes pass.
    EXPECT_FALSE(EstFonction248_206_85_87OuFilsDe(sans, 0));
    EXPECT_TRUE(EstFonction248_206_85_87OuFilsDe(Avec(Noeud(45), Noeud(45, 0, 0, 0, 1), 85, 2), 0));
    // A listed code is enough by itself and the node is not needed, hence the null. A non-zero
    // code outside the list, 110 on the next line, is refused.
    EXPECT_TRUE(EstFonction248_206_85_87OuFilsDe(nullptr, 206));
    EXPECT_FALSE(EstFonction248_206_85_87OuFilsDe(sans, 110));
}

bool CategorieEgale(SArbre* n, void* extra)
{
    // `extra` has to point to a uint16_t that outlives the walk. It travels as void*, so the
    // compiler cannot catch a pointer to another type.
    return n->DonneCategorie() == *static_cast<uint16_t*>(extra);
}
bool EstNom(SArbre* n)
{
    return n->DonneCategorie() == 45;
}
// Global because the walkers take plain function pointers, which cannot capture a local counter.
// It must be set to 0 before each counted walk.
int gAppels = 0;
bool CompteEtCategorie(SArbre* n, void* extra)
{
    ++gAppels;
    return CategorieEgale(n, extra);
}
bool ElementNonNul(void* e)
{
    return e != nullptr;
}

TEST_F(PremiereSerie, ListWalkers)
{
    uint16_t nom = 45;
    Liste vide;
    // An empty list is false even for "all nodes satisfy", unlike the usual rule that a condition
    // on all of nothing holds. Callers cannot take false to mean that some node failed.
    EXPECT_FALSE(TousLesNoeudsSatisfontAvec(&vide, &CategorieEgale, &nom));
    EXPECT_FALSE(TousLesNoeudsSatisfontAvec(nullptr, &CategorieEgale, &nom));
    EXPECT_FALSE(UnNoeudSatisfaitAvec(&vide, &CategorieEgale, &nom));
    EXPECT_EQ(PremierNoeudNeSatisfaisantPas(&vide, &EstNom), nullptr);
    EXPECT_FALSE(UnElementSatisfait(&vide, &ElementNonNul));

    SArbre* a = Noeud(45);
    SArbre* b = Noeud(51);
    SArbre* c = Noeud(45);
    Liste noms;
    noms.AjouteFin(a);
    noms.AjouteFin(c);
    EXPECT_TRUE(TousLesNoeudsSatisfontAvec(&noms, &CategorieEgale, &nom));
    Liste melange;
    // The node of category 51 goes in first, and the counts below depend on that order.
    melange.AjouteFin(b);
    melange.AjouteFin(a);
    melange.AjouteFin(c);
    // The walk stops at the first node that fails.
    gAppels = 0;
    EXPECT_FALSE(TousLesNoeudsSatisfontAvec(&melange, &CompteEtCategorie, &nom));
    EXPECT_EQ(gAppels, 1);
    gAppels = 0;
    EXPECT_TRUE(UnNoeudSatisfaitAvec(&melange, &CompteEtCategorie, &nom));
    // The walk for "one satisfies" calls the condition on `b`, which fails, then on `a`, which
    // matches, and stops there: two calls for three nodes.
    EXPECT_EQ(gAppels, 2);
    EXPECT_EQ(PremierNoeudNeSatisfaisantPas(&melange, &EstNom), b);
    EXPECT_EQ(PremierNoeudNeSatisfaisantPas(&noms, &EstNom), nullptr);
    EXPECT_TRUE(UnElementSatisfait(&melange, &ElementNonNul));
    EXPECT_TRUE(ToujoursVraiPointeur(nullptr));
}

TEST_F(PremiereSerie, TheFirstMarkedNodeOfALinkChain)
{
    SArbre* a = Noeud(45);
    SArbre* b = Noeud(45);
    b->MetsMarques(0x100);
    SArbre* c = Noeud(45);
    c->MetsMarques(0x80);
    Liste liste;
    liste.AjouteFin(a);
    liste.AjouteFin(b);
    liste.AjouteFin(c);
    Cellule* trouve = nullptr;
    EXPECT_TRUE(ListeAUnNoeudMarque7Ou8(liste.Debut, &trouve));
    // `b` has bit 8 and `c` has bit 7. Either bit counts, so the first link in list order wins,
    // and the output is the link itself rather than its node.
    EXPECT_EQ(trouve, liste.Debut->suivant);
    // From the third link on: the third.
    EXPECT_TRUE(ListeAUnNoeudMarque7Ou8(liste.Debut->suivant->suivant, &trouve));
    EXPECT_EQ(trouve->donnee, c);
    // None marked: false, the out link left as it is.
    Liste sans;
    sans.AjouteFin(a);
    // A non-null starting value makes it visible that a failed search leaves the output alone. A
    // caller that reuses the variable must test the returned bool first.
    Cellule* garde = liste.Debut;
    EXPECT_FALSE(ListeAUnNoeudMarque7Ou8(sans.Debut, &garde));
    EXPECT_EQ(garde, liste.Debut);
    EXPECT_FALSE(ListeAUnNoeudMarque7Ou8(nullptr, &garde));
}

TEST_F(PremiereSerie, LinksOfATreeWalk)
{
    SArbre* racine = Noeud(45, 0, 0, 0, 1);
    SArbre* fils = Noeud(45);
    // A link holds its parent link, node, function and flags. Links point upwards and live on the
    // stack here, so a parent has to be declared before its child and outlive it.
    const MaillonParcours haut{nullptr, racine, 0, 0};
    const MaillonParcours bas{&haut, fils, 110, typFils::kDrapeau40};
    const MaillonParcours basSansDrapeau{&haut, fils, 110, 0};
    EXPECT_EQ(DonneMaillonRacine(&bas), &haut);
    EXPECT_EQ(DonneMaillonRacine(&haut), &haut);
    EXPECT_EQ(DonneMaillonRacine(nullptr), nullptr);
    EXPECT_TRUE(MaillonMarque40OuFilsMarque(fils, &bas));
    // Differs from the link accepted above by the flag alone, so the flag was what made that one
    // pass.
    EXPECT_FALSE(MaillonMarque40OuFilsMarque(fils, &basSansDrapeau));
    EXPECT_FALSE(MaillonMarque40OuFilsMarque(nullptr, nullptr));
    // The root has no parent: no introducer to find; a parent without one.
    EXPECT_FALSE(ParentAIntroducteur(&haut));
    EXPECT_FALSE(ParentAIntroducteur(&bas));
    EXPECT_FALSE(ParentAIntroducteur(nullptr));
}

// A record whose three lexeme flag bytes the test gives.
class LexieDrapeaux : public LexieEssaiMot {
public:
    using LexieEssaiMot::LexieEssaiMot;
    // Indices outside 0 to 2 answer 0, so a reader that asks for another flag byte cannot run past
    // the array.
    uint8_t DonneOctetEtat(int indice) const override { return indice >= 0 && indice < 3 ? octets[indice] : 0; }
    uint8_t octets[3] = {};
};

TEST_F(PremiereSerie, LexemeFlag2OfTheHeadWordElseARightChild266)
{
    LexieDrapeaux marquee(&tas, 45);
    marquee.octets[2] = 1;
    LexieDrapeaux autres(&tas, 45);
    // Sets the other two bytes and leaves byte 2 at zero, to show that the member reads byte 2 and
    // not any flag that happens to be set.
    autres.octets[0] = autres.octets[1] = 1;
    SArbre* avecDrapeau = new (&tas) SArbre(NouveauMot(tas, marquee, "mot"), &tas);
    SArbre* autresDrapeaux = new (&tas) SArbre(NouveauMot(tas, autres, "mot"), &tas);
    EXPECT_TRUE(NoyauADrapeauLexie2OuFilsDroit266(avecDrapeau));
    EXPECT_FALSE(NoyauADrapeauLexie2OuFilsDroit266(autresDrapeaux)) << "flags 0 and 1 only";
    EXPECT_FALSE(NoyauADrapeauLexie2OuFilsDroit266(Noeud(45)));
    // The head word has no flag here, so the right child of function 266 is enough on its own. The
    // refusals after it change the side, then the function.
    EXPECT_TRUE(NoyauADrapeauLexie2OuFilsDroit266(Avec(Noeud(45), Noeud(45, 0, 0, 0, 1), 266, 2)));
    EXPECT_FALSE(NoyauADrapeauLexie2OuFilsDroit266(Avec(Noeud(45, 0, 0, 0, 1), Noeud(45), 266, 1)))
        << "a left child of function 266";
    EXPECT_FALSE(NoyauADrapeauLexie2OuFilsDroit266(Avec(Noeud(45), Noeud(45, 0, 0, 0, 1), 265, 2)));
    EXPECT_FALSE(NoyauADrapeauLexie2OuFilsDroit266(nullptr));
}

TEST_F(PremiereSerie, CoordinatorFlag5WithALeftChild3OfTrait1365)
{
    // A left child of function 3 whose head word has trait 1365, on a
    // coordination whose coordinator is of category 167 (flag 5).
    auto Fils3 = [this](uint16_t trait, int debut) {
        // Noeud has no parameter for traits, so this leaf is built by hand with the same one-token
        // span.
        MotMasques* m = Masques(45, {T(trait)});
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        return new (&tas) SArbre(m, &tas);
    };
    auto CoordinationPar = [this](uint16_t coordonnant) {
        // Built in two steps: the first conjunct with its coordinator, then the second conjunct
        // added to that. The tokens are 1, 2 and 3, which leaves token 0 free for the left child
        // of function 3.
        Coordonnant* premier =
            Coordonnant::Construit(Noeud(45, 0, 0, 0, 1), Noeud(coordonnant, 0, 0, 0, 2), nullptr, &tas);
        return new (&tas) Coordonnant(premier, Noeud(45, 0, 0, 0, 3), Coordonnant::kFonctionConjoint, 2, false, false,
                                      false, false, 2, &tas);
    };
    Coordonnant* et = CoordinationPar(167);
    // The refusals below mean something only if category 167 really gives flag 5, so the test
    // stops here when it does not.
    ASSERT_TRUE(et->ADrapeauCoordination5());
    EXPECT_FALSE(CoordinationAFlag5EtFilsGauche3Trait1365(et)) << "no left child of function 3";
    EXPECT_TRUE(CoordinationAFlag5EtFilsGauche3Trait1365(Avec(et, Fils3(1365, 0), 3)));
    struct Cas {
        const char* quoi;
        SArbre* noeud;
    };
    // The first three rows each change one thing in the accepted case: the trait, the function of
    // the child, or the category of the coordinator. The fourth puts the right child on a node
    // that is no coordination.
    const Cas refuses[] = {
        {"a child of another trait", Avec(CoordinationPar(167), Fils3(1366, 0), 3)},
        {"a child of another function", Avec(CoordinationPar(167), Fils3(1365, 0), 4)},
        {"another coordinator (flag 4)", Avec(CoordinationPar(157), Fils3(1365, 0), 3)},
        {"a plain node", Avec(Noeud(45, 0, 0, 0, 1), Fils3(1365, 0), 3)},
        {"no node", nullptr},
    };
    for (const Cas& c : refuses) EXPECT_FALSE(CoordinationAFlag5EtFilsGauche3Trait1365(c.noeud)) << c.quoi;
}

// The conditions stored with dictionary entries are not evaluated yet: both
// members answer false for any link.
TEST_F(PremiereSerie, LexicalConditionsOfALink)
{
    SArbre* racine = Noeud(45, 0, 0, 0, 1);
    const MaillonParcours haut{nullptr, racine, 0, 0};
    const MaillonParcours bas{&haut, Noeud(45), 110, typFils::kDrapeau40};
    // The cast gives the null the same type as the two addresses; with a bare nullptr the element
    // type of the braced list could not be deduced.
    for (const MaillonParcours* m : {&haut, &bas, static_cast<const MaillonParcours*>(nullptr)}) {
        EXPECT_FALSE(ConditionLexicaleDuMaillonA(m));
        EXPECT_FALSE(ConditionLexicaleDuMaillonB(m));
    }
}

TEST_F(PremiereSerie, TheNewRowsAreInTheRegistry)
{
    InstallePredicats();
    for (const char* nom : {"NoyauADrapeauLexie2OuFilsDroit266", "CoordinationAFlag5EtFilsGauche3Trait1365"}) {
        const MembrePredicat* m = ChercheMembrePredicat(nom);
        // Stops the test on a missing name, because the pointer is read on the next line and the
        // lookup after the loop is read without a check.
        ASSERT_NE(m, nullptr) << nom;
        EXPECT_EQ(m->forme, FormePredicat::Noeud) << nom;
    }
    // The registry stores the address without its type, so it is cast back to the signature that
    // FormePredicat::Noeud stands for. Comparing addresses catches a row that has the right name
    // but points to another function.
    EXPECT_EQ(
        reinterpret_cast<bool (*)(SArbre*)>(ChercheMembrePredicat("CoordinationAFlag5EtFilsGauche3Trait1365")->adresse),
        &CoordinationAFlag5EtFilsGauche3Trait1365);
}

// A fixture analysis: a node of category 511 is a group, its first out flag
// set only when extended, the second always.
bool GroupeEssai(SArbre* noeud, bool etendu, bool /*option*/, bool sorties[5])
{
    // The node is read without a null check, so the members have to stop a null node before they
    // call the analysis; the test below passes one. A refusal leaves the flags untouched.
    if (noeud->DonneCategorie() != 511) return false;
    sorties[0] = etendu;
    sorties[1] = true;
    return true;
}

TEST_F(PremiereSerie, QuantityGroupsGoThroughTheInstalledAnalysis)
{
    SArbre* groupe = Noeud(511);
    SArbre* nom = Noeud(45);
    ReglesArbrePredicats regles;
    // All five start true, so the loop below proves that they are cleared even when no analysis is
    // installed.
    bool sorties[5] = {true, true, true, true, true};
    // Without an analysis: no group, the flags written false.
    EXPECT_FALSE(EstGroupeDeQuantiteSimple(groupe));
    EXPECT_FALSE(EstGroupeDeQuantiteEtendu(groupe));
    EXPECT_FALSE(AnalyseGroupeDeQuantite(groupe, true, false, sorties));
    for (bool s : sorties) EXPECT_FALSE(s);
    EXPECT_FALSE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, groupe, nullptr, 1));

    InstalleAnalyseGroupeDeQuantite(&GroupeEssai);
    EXPECT_TRUE(EstGroupeDeQuantiteSimple(groupe));
    EXPECT_TRUE(EstGroupeDeQuantiteSelon(groupe, true));
    EXPECT_FALSE(EstGroupeDeQuantiteEtendu(nom));
    EXPECT_FALSE(EstGroupeDeQuantiteSimple(nullptr));
    EXPECT_TRUE(AnalyseGroupeDeQuantite(groupe, false, false, sorties));
    // `etendu` is false in this call, so the node is a group while its first flag stays false. The
    // return value and the flags are separate answers.
    EXPECT_FALSE(sorties[0]);
    EXPECT_TRUE(sorties[1]);
    // The cooccurrence condition: success with the first out flag.
    EXPECT_TRUE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, groupe, nullptr, 1));
    // With 0 the analysis still finds a group, but not an extended one: the first flag is false,
    // and so is the condition. With 1 on the line above, the flag is set and the condition holds.
    EXPECT_FALSE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, groupe, nullptr, 0));
    EXPECT_FALSE(regles.Teste(TestArbre::AnalyseGroupeDeQuantite, nom, nullptr, 1));
}

}  // namespace
