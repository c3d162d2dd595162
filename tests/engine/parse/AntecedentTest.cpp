#include <gtest/gtest.h>

#include <memory>

#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/ServicesArbreParse.h"
#include "engine/words/CellulePhrase.h"

namespace {

// Stand-in node address: the records only keep and compare it.
SArbre* Noeud(int n)
{
    // Static storage gives stable, distinct addresses. No SArbre lives there, so a result may be
    // compared but not dereferenced, and n must stay within 0 to 3.
    static char noeuds[4];
    return reinterpret_cast<SArbre*>(&noeuds[n]);
}

}  // namespace

TEST(Antecedent, DescriptionSpeciale)
{
    Antecedent a("Pas d'Antécédent Trouvé"_mr);
    EXPECT_TRUE(a.ADrapeau(Antecedent::kSpeciale));
    EXPECT_EQ(a.genre, 1);
    EXPECT_EQ(a.nombre, 1);
    EXPECT_STREQ(a.DonneTexte(), "Pas d'Antécédent Trouvé"_mr);
    EXPECT_EQ(a.categorieNoeud, 0);
    EXPECT_EQ(a.arbre, nullptr);
    // A null label stays null and does not become an empty string.
    Antecedent vide(nullptr);
    EXPECT_EQ(vide.DonneTexte(), nullptr);
}

TEST(Antecedent, SelectionDeLaDescription)
{
    // The second text comes before the first in the argument list, so swapping them would compile
    // and only show in DonneTexte.
    Antecedent a(0, 120, 7, 2, 1, 4, "second", "premier", Noeud(0), nullptr, 3);
    EXPECT_EQ(a.categorieNoeud, Antecedent::kSansCategorieNoeud);
    EXPECT_EQ(a.categorieNoeudSecond, Antecedent::kSansCategorieNoeud);
    EXPECT_EQ(a.genreSecond, 2);
    EXPECT_EQ(a.genreSecondaire, 2);
    EXPECT_EQ(a.nombreSecond, 1);
    EXPECT_EQ(a.rangOccurrence, 3);
    EXPECT_STREQ(a.DonneTexte(), "premier");
    // The secondary values differ from the primary ones, 9 against 7, so each getter reveals which
    // side it read.
    a.noMotSecond = 9;
    a.categorieMotSecond = 130;
    EXPECT_EQ(a.DonneNoMot(), 7u);
    a.drapeaux = Antecedent::kSecondaire;
    EXPECT_EQ(a.DonneNoMot(), 9u);
    EXPECT_EQ(a.DonneCategorieMot(), 130);
    EXPECT_STREQ(a.DonneTexte(), "second");
    // With kSpeciale added, the word number falls back to the primary 7, although kSecondaire
    // alone gave 9.
    a.drapeaux = Antecedent::kSecondaire | Antecedent::kSpeciale;
    EXPECT_EQ(a.DonneNoMot(), 7u);  // the label follows the secondary flag alone
    EXPECT_STREQ(a.DonneTexte(), "second");
    // A resolved gender is ignored until its flag is raised: the getter still gives 2 here, then 3
    // once kGenreResoluValide is set.
    a.genreResolu = 3;
    EXPECT_EQ(a.DonneGenre(), 2);
    a.drapeaux |= Antecedent::kGenreResoluValide;
    EXPECT_EQ(a.DonneGenre(), 3);
    EXPECT_EQ(a.DonneGenreSecond(), 3);
    a.DefinitTexteSecond("autre");
    EXPECT_STREQ(a.texteSecond, "autre");
    a.DefinitTexteSecond(nullptr);
    EXPECT_EQ(a.texteSecond, nullptr);
}

TEST(Antecedent, Positions)
{
    Antecedent a("x");
    // Without positions both getters return 0, so a caller cannot tell an empty record from a
    // first position of 0.
    EXPECT_EQ(a.PremierePosition(), 0);
    EXPECT_EQ(a.PremierNoMot(), 0);
    a.AjoutePosition(4, 10);
    a.AjoutePosition(5, 12);
    EXPECT_EQ(a.PremierNoMot(), 4);
    EXPECT_EQ(a.PremierePosition(), 10);
}

TEST(Antecedent, EgaliteEtCellule)
{
    auto a = std::make_unique<Antecedent>(0, 120, 7, 2, 1, 4, nullptr, "le chat", Noeud(0), nullptr, 0);
    // Differs from a in number, sixth argument, second text, node and rank, yet counts as equal.
    // The next two records each change one value that does matter, the text or the gender.
    Antecedent memes(0, 120, 7, 2, 2, 1, "autre", "le chat", Noeud(1), nullptr, 5);
    Antecedent texte(0, 120, 7, 2, 1, 4, nullptr, "la chatte", Noeud(0), nullptr, 0);
    Antecedent genre(0, 120, 7, 1, 1, 4, nullptr, "le chat", Noeud(0), nullptr, 0);
    EXPECT_TRUE(a->EstEgal(memes));
    EXPECT_FALSE(a->EstEgal(texte));
    EXPECT_FALSE(a->EstEgal(genre));
    memes.debut = 3;
    EXPECT_FALSE(a->EstEgal(memes));

    // A cell keeps it; without a node copier the node is dropped.
    const auto copieur = Antecedent::ourCopieNoeud;
    // The EXPECT checks carry on after a failure, so the restore at the end of the test is still
    // reached.
    Antecedent::ourCopieNoeud = nullptr;
    CellulePhrase cellule("Le chat dort.", 0, nullptr, 0, 0, false, nullptr);
    // The unique_ptr gives up the record before the cell receives it, which avoids a double
    // delete; garde only observes it from here on.
    Antecedent* garde = a.release();
    cellule.AjouteAntecedent(garde);
    EXPECT_EQ(garde->arbre, nullptr);
    // The kept record has lost its node while this one has Noeud(0), but equality ignores nodes,
    // so the list stays at one entry.
    cellule.AjouteAntecedent(new Antecedent(0, 120, 7, 2, 1, 4, nullptr, "le chat", Noeud(0), nullptr, 0));
    EXPECT_EQ(cellule.mesAntecedents->Grandeur, 1);

    Antecedent::ourCopieNoeud = [](SArbre*, Tas*) { return Noeud(2); };
    Antecedent copie(0, 1, 1, 1, 1, 1, nullptr, "x", Noeud(0), nullptr, 0);
    copie.CopieDansTas(cellule.monTas);
    EXPECT_EQ(copie.arbre, Noeud(2));
    Antecedent::ourCopieNoeud = copieur;
}

TEST(Anaphore, Candidats)
{
    // Declared outside the inner block so that the count can be read after the candidates are
    // destroyed.
    int detruits = 0;
    struct Compte : Antecedent {
        explicit Compte(int* n) : Antecedent("une proposition"), mesDetruits(n) {}
        ~Compte() override { ++*mesDetruits; }
        int* mesDetruits;
    };
    {
        Anaphore possedee(new Compte(&detruits), true, 0);
        // Declared before the candidate that borrows it, so it is destroyed after that candidate.
        Compte garde(&detruits);
        Anaphore empruntee(&garde, false, 2, 1);
        EXPECT_EQ(empruntee.distance, 2);
        EXPECT_EQ(empruntee.apresDetections, 1);
        EXPECT_EQ(possedee.DonneArbre(), nullptr);  // special description
        possedee.Exclut();
        possedee.Rejette();
        EXPECT_EQ(possedee.exclue, 1);
        EXPECT_EQ(possedee.rejetee, 1);
        bool trouvee = false;
        EXPECT_FALSE(possedee.CooccurrenceConnue(trouvee));
        possedee.cooccurrence = 2;
        EXPECT_TRUE(possedee.CooccurrenceConnue(trouvee));
        EXPECT_TRUE(trouvee);
        // trouvee is still true from the previous call; the value 1 makes the call return false
        // and also write false to it.
        possedee.cooccurrence = 1;
        EXPECT_FALSE(possedee.CooccurrenceConnue(trouvee));
        EXPECT_FALSE(trouvee);
        possedee.marques = 0x04;
        EXPECT_TRUE(possedee.ADrapeaux1A4());
        EXPECT_FALSE(possedee.EstIncompatible());
        // Sort 5 separates the pair tests from the range test: it lies within 3 to 6 but is
        // neither 3 nor 6.
        possedee.sortePronom = 5;
        EXPECT_TRUE(possedee.EstSorte(5));
        EXPECT_TRUE(possedee.EstSorte5Ou6());
        EXPECT_TRUE(possedee.EstSorte3A6());
        EXPECT_FALSE(possedee.EstSorte3Ou6());
        EXPECT_FALSE(possedee.EstSorte7Ou8());
    }
    EXPECT_EQ(detruits, 2);  // the owned one and the local one, once each

    // Built from values, the candidate makes and owns its record. That record is not special, so
    // DonneArbre returns the node.
    Anaphore propre(0, 120, 7, 2, 1, 4, nullptr, "le chat", Noeud(1), nullptr, 0);
    EXPECT_EQ(propre.possede, 1);
    EXPECT_EQ(propre.DonneArbre(), Noeud(1));
    EXPECT_STREQ(propre.antecedent->DonneTexte(), "le chat");

    Liste liste;
    liste.AjouteFin(new Anaphore(new Antecedent("x"), true, 0));
    liste.AjouteFin(new Anaphore(new Antecedent("y"), true, 1));
    VideAnaphores(&liste);
    EXPECT_EQ(liste.Grandeur, 0);
    VideAnaphores(nullptr);
}

// The nodes passed here hold no tree, so these answers must come without reading them. The two
// weighting calls accept, while the permission and verification calls refuse.
TEST(ServicesArbreParse, ReponsesNeutres)
{
    EXPECT_EQ(DonneComplementCondition(nullptr), nullptr);
    EXPECT_EQ(TraiteNouvelleFeuille(Noeud(1), nullptr), Noeud(1));
    EXPECT_FALSE(DemandeSujetImplicite(Noeud(0)));
    EXPECT_TRUE(PondereParallelisme(Noeud(0), Noeud(1), 3));
    EXPECT_TRUE(PondereAccordSujetEllipse(Noeud(0), nullptr, nullptr));
    EXPECT_FALSE(PeutRemplacerFils(Noeud(0), Noeud(1), Noeud(2), 3));
    EXPECT_FALSE(VerifieSujetEllipse(Noeud(0), nullptr, nullptr));
    EXPECT_FALSE(VerifieAuxiliaireEllipse(Noeud(0), nullptr, nullptr, nullptr));
    EXPECT_FALSE(EstCategorieEmballee(600));
    EXPECT_FALSE(VerifieSujetCoordination(Noeud(0), Noeud(1)));
    EXPECT_FALSE(VerifieFilsCoordination(Noeud(0), Noeud(1)));
    EXPECT_FALSE(SontMarquesIncompatibles(0, 5));
    EXPECT_FALSE(EstCoordinationDistributive(nullptr, 8));
    EXPECT_FALSE(EstCoordinationDeDeterminants(nullptr, 4));
    // These two return nothing; the test only requires that they accept null arguments.
    ConstruitFonction13(Noeud(0), Noeud(1), nullptr, nullptr, 0);
    RecenseAnaphoresNoeud(nullptr, nullptr, nullptr);
}
