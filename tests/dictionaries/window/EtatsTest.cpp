/*
 * Checks what the states of the works hold when built, copied and compared, and what they own. The
 * base state carries the type, the word and an optional record, and equality is tested at that
 * level, whatever the derived class adds. The remaining cases decode the agreement options from a
 * bit mask and follow the lifetime of the view state held by EtatCombinatoire. That last test
 * counts deletions in a variable declared outside the state's scope, so the count can still be
 * read after the state is gone.
 */
#include <gtest/gtest.h>

#include "dictionaries/window/EtatAnagrammes.h"
#include "dictionaries/window/EtatAnalogies.h"
#include "dictionaries/window/EtatAntonymes.h"
#include "dictionaries/window/EtatCitations.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/EtatConjugaison.h"
#include "dictionaries/window/EtatDefinitionsLocutions.h"
#include "dictionaries/window/EtatFamille.h"
#include "dictionaries/window/EtatHistorique.h"
#include "dictionaries/window/EtatIllustrations.h"
#include "dictionaries/window/EtatJokers.h"
#include "dictionaries/window/EtatMotInconnu.h"
#include "dictionaries/window/EtatSynonymes.h"
#include "dictionaries/window/EtatWikipedia.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

using namespace ouvrages_essai;

namespace {

TEST(EtatAbstrait, ConstructionParDefaut)
{
    const EtatAbstrait e;
    EXPECT_FALSE(e.estEtatCourant);
    EXPECT_TRUE(e.monTexte.EstVide());
    EXPECT_TRUE(e.monMot.EstVide());
    EXPECT_EQ(e.monTypeDictionnaire, TexoDefs::kAucunDictionnaire);
    EXPECT_EQ(e.monMotResultat, nullptr);
    EXPECT_EQ(e.monIndexProposition, -1);
    EXPECT_EQ(e.maPositionDefilement, 0);
    // Pins the enumeration's storage to one byte: a change of its underlying type fails here.
    EXPECT_EQ(sizeof(TexoDefs::eTypeDictionnaire), 1u);
}

TEST(EtatAbstrait, LaCopieEstUnEtatSimpleAvecSaFiche)
{
    EtatSynonymes source;
    source.estEtatCourant = true;
    source.monTexte = U("chat - Synonymes");
    source.monMot = U("chat");
    source.monIndexProposition = 2;
    source.maPositionDefilement = 120;
    // A field of the derived class, which a copy made as a plain EtatAbstrait has no room for.
    source.monNoMotSens = 9;
    InterfaceAnalexAbs::MotResultat fiche;
    fiche.RemplisMotResultat(77, "chat", 45, nullptr, nullptr);
    source.MetsMotResultat(&fiche);

    // Copying through a base reference keeps the base's fields only. The type still reads
    // kSynonymes afterwards, because it is a stored value and does not depend on the object's
    // class.
    const EtatAbstrait& base = source;
    const EtatAbstrait copie(base);
    EXPECT_EQ(typeid(copie), typeid(EtatAbstrait));
    EXPECT_TRUE(copie.estEtatCourant);
    EXPECT_EQ(Utf8(copie.monTexte), "chat - Synonymes");
    EXPECT_EQ(copie.monTypeDictionnaire, TexoDefs::kSynonymes);
    EXPECT_EQ(copie.monIndexProposition, 2);
    EXPECT_EQ(copie.maPositionDefilement, 120);
    ASSERT_NE(copie.monMotResultat, nullptr);
    // Different addresses with equal contents show that the copy has its own record, so the end of
    // one state does not take the other's record with it.
    EXPECT_NE(copie.monMotResultat, source.monMotResultat);
    EXPECT_EQ(copie.monMotResultat->noMot, 77);
    EXPECT_STREQ(copie.monMotResultat->mot, "chat");
    EXPECT_TRUE(copie.EstEgal(source));

    // The braces make this an object; with parentheses the line would declare a function.
    const EtatAbstrait sansFiche{EtatAbstrait()};
    EXPECT_EQ(sansFiche.monMotResultat, nullptr);

    // Replacing the record by itself, by another, then by none.
    EtatAbstrait e;
    e.MetsMotResultat(&fiche);
    // The argument is the record the state already holds. A setter that freed the old record
    // before reading the new one would fail on this call.
    e.MetsMotResultat(e.monMotResultat);
    ASSERT_NE(e.monMotResultat, nullptr);
    EXPECT_EQ(e.monMotResultat->noMot, 77);
    e.MetsMotResultat(nullptr);
    EXPECT_EQ(e.monMotResultat, nullptr);
}

TEST(EtatsOuvrages, Constructions)
{
    const EtatAnagrammes anagrammes;
    EXPECT_EQ(anagrammes.monTypeDictionnaire, TexoDefs::kAnagrammes);
    EXPECT_EQ(anagrammes.maColonneTri, 0);
    EXPECT_EQ(anagrammes.monSensTri, 0);
    EXPECT_EQ(anagrammes.monIndexSelection, 0);
    EXPECT_EQ(anagrammes.monNoMotSelection, 0);
    EXPECT_EQ(EtatJokers().monTypeDictionnaire, TexoDefs::kJokers);
    EXPECT_EQ(EtatAnalogies().monTypeDictionnaire, TexoDefs::kAnalogies);
    EXPECT_EQ(EtatFamille().monTypeDictionnaire, TexoDefs::kFamille);
    EXPECT_EQ(EtatCitations().monTypeDictionnaire, TexoDefs::kCitations);
    EXPECT_EQ(EtatHistorique().monTypeDictionnaire, TexoDefs::kHistorique);

    const EtatCitations html;
    EXPECT_FALSE(html.estDevoileurFerme);
    EXPECT_TRUE(html.monTexteArticle.EstVide());
    EXPECT_TRUE(html.mesPositionsFleches.EstVide());
    for (const UniChaine& t : html.mesTextes) EXPECT_TRUE(t.EstVide());
    EXPECT_TRUE(html.monTexteSupplementaire.EstVide());

    const EtatDefinitionsLocutions definitions;
    EXPECT_TRUE(definitions.maSelectionGenerateur.empty());
    EXPECT_TRUE(definitions.mesMotsSurlignes.empty());
    EXPECT_FALSE(definitions.monVoirLocutionsFautives);

    EtatSynonymes synonymes;
    EXPECT_EQ(synonymes.monNoMotSens, 0);
    // Both accessors return references into mesTextes. Writing through them and reading slots 0
    // and 1 fixes which slot belongs to which, so swapping them fails here.
    synonymes.TexteSens() = U("félin");
    synonymes.FormeSurlignee() = U("chats");
    EXPECT_EQ(Utf8(synonymes.mesTextes[0]), "félin");
    EXPECT_EQ(Utf8(synonymes.mesTextes[1]), "chats");

    const EtatAntonymes antonymes;
    EXPECT_EQ(antonymes.monTypeDictionnaire, TexoDefs::kAntonymes);
    EXPECT_FALSE(antonymes.estDevoileurFermeAntonymes);
    EXPECT_TRUE(antonymes.mesPositionsFlechesAntonymes.EstVide());
    EXPECT_TRUE(antonymes.monTexteSens.EstVide());
    EXPECT_EQ(antonymes.monNoMotSens, 0);
    EXPECT_TRUE(antonymes.maFormeSurlignee.EstVide());

    const EtatMotInconnu inconnu(U("xyzt"), U("<doc/>"));
    EXPECT_EQ(inconnu.monTypeDictionnaire, TexoDefs::kMotInconnu);
    EXPECT_EQ(Utf8(inconnu.DonneTexteConsulte()), "xyzt");
    EXPECT_EQ(Utf8(inconnu.DonneDocument()), "<doc/>");
    EXPECT_FALSE(inconnu.estPressePapier);

    const EtatWikipedia wikipedia(U("https://fr.wikipedia.org/wiki/Chat"));
    EXPECT_EQ(wikipedia.monTypeDictionnaire, TexoDefs::kWikipedia);
    EXPECT_EQ(Utf8(wikipedia.DonneAdresse()), "https://fr.wikipedia.org/wiki/Chat");

    const EtatIllustrations illustrations;
    EXPECT_EQ(illustrations.monTypeDictionnaire, TexoDefs::kIllustrations);
    // The starting values are not uniform: -1 for maRequeteEcran and maVignetteChoisie, 0 for the
    // two fields after them. Resetting everything to 0 would break this.
    EXPECT_EQ(illustrations.maRequeteEcran, -1);
    EXPECT_EQ(illustrations.maVignetteChoisie, -1);
    EXPECT_EQ(illustrations.monEtiquetteChoisie, 0u);
    EXPECT_EQ(illustrations.maRequeteLien, 0);

    const EtatConjugaison conjugaison;
    EXPECT_TRUE(conjugaison.monOption.monNom.EstVide());
    EXPECT_FALSE(conjugaison.monOption.estFeminin);
    EXPECT_FALSE(conjugaison.monOption.estPluriel);
    EXPECT_FALSE(conjugaison.monOption.estAccordayAvecLeSujet);
    EXPECT_EQ(conjugaison.monOption.maPositionCOD, OptionAccordDuParticipePassay::kSansCOD);
    EXPECT_EQ(conjugaison.monPanneau, 0);
    EXPECT_FALSE(conjugaison.estPronominal);
}

// Two states with the same type and word are equal although monNoMotSens is 1 in one and 2 in the
// other. A plain EtatAbstrait compares equal too, and it is tried from both sides to show that the
// comparison is symmetric.
TEST(EtatsOuvrages, LaClasseNeChangePasLEgalite)
{
    EtatSynonymes a;
    a.monMot = U("chat");
    a.monNoMotSens = 1;
    EtatSynonymes b;
    b.monMot = U("chat");
    b.monNoMotSens = 2;
    EXPECT_TRUE(a.EstEgal(b));
    EtatAbstrait simple;
    // Set by hand because a plain state starts at kAucunDictionnaire, whereas EtatSynonymes sets
    // its type itself.
    simple.monTypeDictionnaire = TexoDefs::kSynonymes;
    simple.monMot = U("chat");
    EXPECT_TRUE(a.EstEgal(simple));
    EXPECT_TRUE(simple.EstEgal(a));
}

TEST(OptionAccordDuParticipePassay, DepuisLesBits)
{
    struct Cas {
        unsigned bits;
        bool feminin, pluriel, sujet;
        OptionAccordDuParticipePassay::ePositionCOD position;
    };
    using O = OptionAccordDuParticipePassay;
    // The table gives 0x1 for feminine, 0x2 for plural, 0x40 for agreement with the subject, 0x80
    // for an object placed before and 0x100 for one placed after. In 0x182, that is 0x100 + 0x80 +
    // 0x2, both positions are set and kCODAvant wins. 0x141 is 0x100 + 0x40 + 0x1: feminine,
    // subject, object after.
    const Cas cas[] = {
        {0x0, false, false, false, O::kSansCOD},   {0x1, true, false, false, O::kSansCOD},
        {0x3, true, true, false, O::kSansCOD},     {0x40, false, false, true, O::kSansCOD},
        {0x80, false, false, false, O::kCODAvant}, {0x100, false, false, false, O::kCODApres},
        {0x182, false, true, false, O::kCODAvant}, {0x141, true, false, true, O::kCODApres},
    };
    for (const Cas& c : cas) {
        const O option(U("les pommes que j’ai mangées"), c.bits);
        EXPECT_EQ(Utf8(option.monNom), "les pommes que j’ai mangées");
        // On failure the mask is printed in decimal, so 0x182 shows as 386.
        EXPECT_EQ(option.estFeminin, c.feminin) << c.bits;
        EXPECT_EQ(option.estPluriel, c.pluriel) << c.bits;
        EXPECT_EQ(option.estAccordayAvecLeSujet, c.sujet) << c.bits;
        EXPECT_EQ(option.maPositionCOD, c.position) << c.bits;
    }
}

// Has no base class, so EtatCombinatoire has to delete it as its real type for the count to move.
// The value 4 in `ligne` shows that the object read back is the one that was stored.
struct EtatVueEssai {
    explicit EtatVueEssai(int* n) : nbDetruits(n) {}
    ~EtatVueEssai() { ++*nbDetruits; }
    int* nbDetruits;
    int ligne = 4;
};

TEST(EtatCombinatoire, PossedeLEtatDeSaVue)
{
    int detruits = 0;
    {
        // The inner block ends the state before the last check, so its destructor is tested as
        // well.
        EtatCombinatoire etat;
        EXPECT_EQ(etat.monTypeDictionnaire, TexoDefs::kCombinatoire);
        EXPECT_EQ(etat.monNoCombiSelectionnee, 0);
        EXPECT_EQ(etat.monEtatDevoileur, 0);
        EXPECT_FALSE(etat.AEtatListe());
        EXPECT_EQ(etat.DonneEtatListe<EtatVueEssai>(), nullptr);
        etat.MetsEtatListe(new EtatVueEssai(&detruits));
        ASSERT_NE(etat.DonneEtatListe<EtatVueEssai>(), nullptr);
        EXPECT_EQ(etat.DonneEtatListe<EtatVueEssai>()->ligne, 4);
        // Asked as another class: none.
        EXPECT_EQ(etat.DonneEtatListe<int>(), nullptr);
        // Storing a second view state deletes the first, which brings the count to 1.
        etat.MetsEtatListe(new EtatVueEssai(&detruits));
        EXPECT_EQ(detruits, 1);
        // The class is named explicitly because it cannot be deduced from nullptr. Storing null
        // deletes the held object and leaves the state empty.
        etat.MetsEtatListe<EtatVueEssai>(nullptr);
        EXPECT_EQ(detruits, 2);
        EXPECT_FALSE(etat.AEtatListe());
        etat.MetsEtatListe(new EtatVueEssai(&detruits));
    }
    // Three objects were stored: one was replaced, one cleared and one still held at the end of
    // the block. Exactly 3 means that none was leaked or deleted twice.
    EXPECT_EQ(detruits, 3);
}

}  // namespace
