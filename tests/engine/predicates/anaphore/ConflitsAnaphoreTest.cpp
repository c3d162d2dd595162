// The conflict test between a pronoun and a candidate, the participle check
// of a pronoun before a compound verb form, and the exclusion and veto
// tests built on them.

#include "engine/predicates/anaphore/ConflitsAnaphore.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/parse/CandidatArbre.h"
#include "engine/predicates/anaphore/ChoixAntecedent.h"
#include "tests/engine/predicates/anaphore/CandidatsEssai.h"

namespace {

using tetes_essai::Tete;

// Extends the shared fixture with a way to attach a marked child. Some of the rules below look for
// a marked leading child, and a child attached through plain Avec leaves the mark at 0.
class ConflitsAnaphore : public CandidatsEssai {
protected:
    // A child whose entry is marked.
    SArbre* AvecMarque(SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        // The mark is not an argument of Avec. It sits in a byte of the current candidate, so it
        // has to be set before the child is attached and put back to 0 afterwards, or children
        // attached later would carry it too.
        DonneCandidatCourant()->octetMarqueEntree = 1;
        Avec(noeud, fils, fonction, sorte);
        DonneCandidatCourant()->octetMarqueEntree = 0;
        return noeud;
    }
};

// Each row meets the same candidate, feminine singular (gender 2, number 1), so the expected
// answer depends on the pronoun and the attribute alone. Every pronoun here is singular, which is
// why the number flag has to stay false in all rows.
TEST_F(ConflitsAnaphore, AccordDiscordantSelonLaCategorieDuPronom)
{
    struct Cas {
        const char* quoi;
        Tete pronom;
        bool attribut;
        bool attendu, genreFaux;
    } cas[] = {
        {"pronoun 113 of another gender",
         {.categorie = 113, .genre = 1, .nombre = 1, .personnes = 4},
         false,
         true,
         true},
        {"pronoun 113 agreeing", {.categorie = 113, .genre = 2, .nombre = 1, .personnes = 4}, false, false, false},
        {"pronoun 148 of another gender",
         {.categorie = 148, .genre = 1, .nombre = 1, .personnes = 4},
         false,
         true,
         true},
        {"pronoun 148 agreeing, masculine attribute", {.categorie = 148, .genre = 3, .nombre = 1}, true, true, true},
        {"pronoun 148 agreeing, no attribute", {.categorie = 148, .genre = 3, .nombre = 1}, false, false, false},
        {"pronoun 108 of person 2: only the participle check counts",
         {.categorie = 108, .genre = 1, .nombre = 1, .personnes = 2},
         true,
         false,
         false},
        {"pronoun 108 of person 1", {.categorie = 108, .genre = 1, .nombre = 1, .personnes = 1}, false, false, false},
        {"a noun", {.categorie = 45, .genre = 1, .nombre = 1}, false, false, false},
    };
    // A fresh verb is built for each row, so the attribute added for one row cannot influence the
    // next.
    for (const Cas& k : cas) {
        SArbre* verbe = P({.categorie = 151, .debut = 1});
        // The attribute is masculine singular and hangs on the right of the verb under function
        // 45. A pronoun 148 of gender 3 fits the feminine candidate by itself, so in the row with
        // this child the conflict comes from gender 1 against the candidate's 2.
        if (k.attribut) Avec(verbe, P({.categorie = 51, .debut = 2, .genre = 1, .nombre = 1}), 45, 2);
        SArbre* n = P(k.pronom);
        // The path is built from the top down: the verb's link has no parent, and the pronoun's
        // link takes the address of the verb's link. The upper link must therefore live as long as
        // the lower one is used.
        MaillonParcours racine = Lien(nullptr, verbe, 0);
        MaillonParcours lien = Lien(&racine, n, 74);
        bool genre = false, nombre = false;
        EXPECT_EQ(AccordDiscordant(n, &lien, verbe, C({.genre = 2, .nombre = 1}), &genre, &nombre), k.attendu)
            << k.quoi;
        EXPECT_EQ(genre, k.genreFaux) << k.quoi;
        EXPECT_FALSE(nombre) << k.quoi;
    }
    // A null pronoun, or further down a null candidate, gives no conflict, and null is accepted
    // for the output flags as well.
    EXPECT_FALSE(AccordDiscordant(nullptr, nullptr, nullptr, C({}), nullptr, nullptr));
    EXPECT_FALSE(AccordDiscordant(P({.categorie = 113, .genre = 1}), nullptr, nullptr, nullptr, nullptr, nullptr));
}

// A compound verb form (a verb with its auxiliary of known lexeme 110 on
// the left) with an object pronoun of both genders and numbers before it.
class PronomAvantParticipe : public ConflitsAnaphore {
protected:
    // Builds the tree from the inside out: lexeme 110 goes on the right of the auxiliary (side 2),
    // the auxiliary on the left of the verb (side 1), then the pronoun on the left as function 74.
    // The participle is masculine singular, the candidate feminine singular and the pronoun 3 and
    // 3, so the participle and the candidate disagree while the pronoun fits both.
    void SetUp() override
    {
        ConflitsAnaphore::SetUp();
        pronom = Morpho(148, 3, 3, 4, 0);
        auxiliaire = Avec(P({.categorie = 206, .debut = 1}), P({.lexie = 110, .debut = 1}), 48, 2);
        verbe = Avec(P({.categorie = 151, .debut = 2, .genre = 1, .nombre = 1}), auxiliaire, 47, 1);
        Avec(verbe, pronom, 74, 1);
        racine = Lien(nullptr, verbe, 0);
        lien = Lien(&racine, pronom, 74);
        feminin = C({.genre = 2, .nombre = 1});
    }
    // Gives the head word whose gender and number the check changes for a while. Inside this class
    // and its tests the name hides the type Tete that the other tests use in their tables.
    Mot* Tete() { return pronom->DonneNoyau(); }

    SArbre* pronom = nullptr;
    SArbre* auxiliaire = nullptr;
    SArbre* verbe = nullptr;
    // Both links are members because lien is built from the address of racine, and the tests use
    // them after SetUp has returned.
    MaillonParcours racine{}, lien{};
    Anaphore* feminin = nullptr;
    // Kept in the fixture so that the replaceable rule checks are there for the whole test. Each
    // test assigns its own participe function, whose true means that an agreement error was found.
    ReglesEssai regles;
};

// The participle check runs twice: first with the pronoun as it stands, then with the pronoun's
// head word set to the candidate's gender and number. An error found only in the second run is the
// conflict. The head word is shared with the tree, so it must have its old values back when the
// method returns.
TEST_F(PronomAvantParticipe, LaTeteDuPronomResteCommeAvant)
{
    int appels = 0;
    uint16_t genreVu = 0, nombreVu = 0;
    uint8_t accordVu = 0;
    regles.participe = [&](SArbre* a, SArbre* p, SArbre* n, SArbre*) {
        EXPECT_EQ(a, auxiliaire);
        EXPECT_EQ(p, verbe);
        // Finding no error in the first call is what lets the method go on to the second one. The
        // values are read only from the second call, when the pronoun 3/3 should read as the
        // candidate's 2/1.
        if (++appels == 1) return false;
        genreVu = n->DonneNoyau()->DonneGenre();
        // The gender is read through two accessors, and both have to follow the candidate and both
        // have to be restored. A change that handles only one of them would fail here.
        accordVu = n->DonneNoyau()->DonneGenreOctet();
        nombreVu = n->DonneNoyau()->DonneNombre();
        return true;
    };
    bool conflit = false;
    EXPECT_TRUE(AccordParticipeDiscordant(verbe, pronom, &lien, feminin, &conflit));
    EXPECT_TRUE(conflit);
    EXPECT_EQ(appels, 2);
    // The second check saw the pronoun settled from the candidate...
    EXPECT_EQ(genreVu, 2);
    EXPECT_EQ(accordVu, 2);
    EXPECT_EQ(nombreVu, 1);
    // ... and the pronoun's head word is as it was.
    EXPECT_EQ(Tete()->DonneGenre(), 3);
    EXPECT_EQ(Tete()->DonneGenreOctet(), 3);
    EXPECT_EQ(Tete()->DonneNombre(), 3);

    appels = 0;
    // Now neither run finds an error. The flag is still true from the call above, so reading false
    // afterwards proves that the method writes it and does not merely leave it alone.
    regles.participe = [&](SArbre*, SArbre*, SArbre*, SArbre*) { return false; };
    EXPECT_FALSE(AccordParticipeDiscordant(verbe, pronom, &lien, feminin, &conflit));
    EXPECT_FALSE(conflit) << "no error in the second check clears the conflict";
    EXPECT_EQ(Tete()->DonneGenre(), 3);
}

// The exception is thrown from the second call because that is the moment when the head word holds
// the candidate's values. The restoration must therefore also happen while the stack unwinds, not
// only on the normal way out.
TEST_F(PronomAvantParticipe, LaTeteEstRemiseMemeQuandLeTestEchoue)
{
    int appels = 0;
    regles.participe = [&](SArbre*, SArbre*, SArbre*, SArbre*) -> bool {
        if (++appels == 2) throw std::runtime_error("check failed");
        return false;
    };
    bool conflit = false;
    EXPECT_THROW(AccordParticipeDiscordant(verbe, pronom, &lien, feminin, &conflit), std::runtime_error);
    // Gender, gender byte and number are all back at 3, although the method was left by an
    // exception.
    EXPECT_EQ(Tete()->DonneGenre(), 3);
    EXPECT_EQ(Tete()->DonneGenreOctet(), 3);
    EXPECT_EQ(Tete()->DonneNombre(), 3);
}

// When the first run already reports an error, the return value is false and the answer lies in
// the flag, which compares the participle's gender with the candidate's. Callers have to read
// both: the return value alone would hide the conflict of 1 against 2.
TEST_F(PronomAvantParticipe, UneFauteDuPremierTestDonneLeConflitDeGenre)
{
    regles.participe = [](SArbre*, SArbre*, SArbre*, SArbre*) { return true; };
    bool conflit = false;
    // The participle is masculine, the candidate feminine.
    EXPECT_FALSE(AccordParticipeDiscordant(verbe, pronom, &lien, feminin, &conflit));
    EXPECT_TRUE(conflit);
    // The previous call left the flag true, so it is cleared by hand before the cases that must
    // not raise it. The participle has gender 1: a candidate of gender 1 matches it, and one of
    // gender 3 fits either gender.
    conflit = false;
    EXPECT_FALSE(AccordParticipeDiscordant(verbe, pronom, &lien, C({.genre = 1, .nombre = 1}), &conflit));
    EXPECT_FALSE(conflit) << "the participle's gender is the candidate's";
    EXPECT_FALSE(AccordParticipeDiscordant(verbe, pronom, &lien, C({.genre = 3, .nombre = 1}), &conflit));
    EXPECT_FALSE(conflit) << "a candidate of both genders";
}

// The rule function reports an error whenever it is asked, so what varies here is whether the verb
// form qualifies for the check. Where it does not, the flag is not just left untouched but set to
// false.
TEST_F(PronomAvantParticipe, HorsFormeComposeeLeConflitEstEfface)
{
    regles.participe = [](SArbre*, SArbre*, SArbre*, SArbre*) { return true; };
    // Starts as true on purpose: only then does a false afterwards show that the method cleared
    // it.
    bool conflit = true;
    SArbre* simple = P({.categorie = 151, .debut = 2});
    EXPECT_FALSE(AccordParticipeDiscordant(simple, pronom, &lien, feminin, &conflit));
    EXPECT_FALSE(conflit) << "no auxiliary";
    conflit = true;
    // The lexeme 185 sits on the auxiliary node itself, and nothing hangs below it, unlike the
    // fixture's auxiliary with its child of lexeme 110.
    SArbre* autreAuxiliaire = P({.categorie = 206, .lexie = 185, .debut = 1});
    SArbre* compose = Avec(P({.categorie = 151, .debut = 2}), autreAuxiliaire, 47, 1);
    EXPECT_FALSE(AccordParticipeDiscordant(compose, pronom, &lien, feminin, &conflit));
    EXPECT_FALSE(conflit) << "an auxiliary other than 110, for a pronoun 148";
    // A second-person pronoun 108 needs no auxiliary 110.
    SArbre* toi = Morpho(108, 3, 3, 2, 0);
    conflit = false;
    // This goes through AccordDiscordant, which for a pronoun 108 of person 2 relies on the
    // participle check. The error is found in the first run, so the return value is false while
    // the gender flag is raised. The number flag is not wanted and is passed as null.
    EXPECT_FALSE(AccordDiscordant(toi, &lien, compose, feminin, &conflit, nullptr)) << "a first check's error";
    EXPECT_TRUE(conflit) << "checked: the participle's gender is not the candidate's";
    // Nor does a verb whose marked leading child is a third-person node 108.
    SArbre* marque = AvecMarque(Avec(P({.categorie = 151, .debut = 2}), autreAuxiliaire, 47, 1),
                                P({.categorie = 108, .debut = 0, .personnes = 4}), 270, 1);
    conflit = false;
    EXPECT_FALSE(AccordParticipeDiscordant(marque, pronom, &lien, feminin, &conflit)) << "a first check's error";
    EXPECT_TRUE(conflit);
}

// The pronoun's person is compared with the candidate's, with two exceptions that admit a
// mismatch: a candidate of function 35, and a pronoun 108 of person 2. A pronoun 108 of person 1
// has no such exception, so 1 against 4 still excludes.
TEST_F(ConflitsAnaphore, PersonneDiscordanteNExclutJamaisUnVocatif)
{
    // The field personnes belongs to the pronoun and personne to the candidate. In the first row a
    // pronoun of person 4 meets a candidate of person 2, which is a conflict; the third row
    // differs from it only by function 35 and is admitted.
    struct Cas {
        const char* quoi;
        uint16_t categorie, personnes;
        uint16_t fonction;
        uint8_t personne;
        bool attendu;
    } cas[] = {
        {"another person", 113, 4, 0, 2, true},
        {"the same person", 113, 4, 0, 4, false},
        {"a vocative of another person", 113, 4, 35, 2, false},
        {"a vocative for a second-person pronoun", 108, 2, 35, 4, false},
        {"a second-person pronoun 108", 108, 2, 0, 4, false},
        {"a first-person pronoun 108", 108, 1, 0, 4, true},
    };
    for (const Cas& k : cas) {
        SArbre* n = P({.categorie = k.categorie, .personnes = k.personnes});
        MaillonParcours lien = Lien(nullptr, n, 270);
        EXPECT_EQ(PersonneDiscordante(C({.personne = k.personne, .fonction = k.fonction}), &lien), k.attendu) << k.quoi;
    }
    // Without a link there is no pronoun to compare, and the candidate is not excluded.
    EXPECT_FALSE(PersonneDiscordante(C({}), nullptr));
}

// True means that a check really ran and found no error, so a missing check must not be taken for
// agreement. The other conditions are a subject link (270), a pronoun of lexeme 200 and a head of
// category 151 or 205.
TEST_F(ConflitsAnaphore, NombreFormeAccepteParVerbeDemandeLeTestDesRegles)
{
    // Most rows change one thing against the row where the check finds no error. The last one
    // keeps a check that finds nothing wrong and still expects false, because the verb's person 2
    // does not go with a plural subject of person 4.
    struct Cas {
        const char* quoi;
        Tete sujet, verbe;
        uint16_t fonction;
        bool installe, faute, attendu;
    } cas[] = {
        {"no check installed: nothing ran",
         {.categorie = 113, .lexie = 200},
         {.categorie = 151},
         270,
         false,
         false,
         false},
        {"the check finds no error", {.categorie = 113, .lexie = 200}, {.categorie = 151}, 270, true, false, true},
        {"the check finds an error", {.categorie = 113, .lexie = 200}, {.categorie = 151}, 270, true, true, false},
        {"a participle", {.categorie = 113, .lexie = 200}, {.categorie = 205}, 270, true, false, true},
        {"not the subject", {.categorie = 113, .lexie = 200}, {.categorie = 151}, 74, true, false, false},
        {"another pronoun", {.categorie = 113, .lexie = 201}, {.categorie = 151}, 270, true, false, false},
        {"a noun for a verb", {.categorie = 113, .lexie = 200}, {.categorie = 45}, 270, true, false, false},
        {"second-person verb, third-person plural subject",
         {.categorie = 113, .lexie = 200, .nombre = 2, .personnes = 4},
         {.categorie = 151, .personnes = 2},
         270,
         true,
         false,
         false},
    };
    for (const Cas& k : cas) {
        ReglesEssai regles;
        if (k.installe) regles.sujetVerbe = [&k](SArbre*, SArbre*) { return k.faute; };
        // Has to come after regles is built, since the services are removed here and the row needs
        // them to be absent when the question is asked.
        if (!k.installe) InstalleServicesReglesAccord(nullptr);
        SArbre* verbe = P(k.verbe);
        MaillonParcours racine = Lien(nullptr, verbe, 0);
        MaillonParcours lien = Lien(&racine, P(k.sujet), k.fonction);
        EXPECT_EQ(NombreFormeAccepteParVerbe(&lien), k.attendu) << k.quoi;
    }
}

// The candidate check of a subject pronoun of kind 1 or 2 asks the verb's
// agreement with the pronoun only where it reads the answer. The same
// candidates checked after that question was asked first (as the check
// once did) end in the same state, the pronoun and the verb keep their
// number, and a candidate that agrees with the pronoun asks nothing.
TEST_F(ConflitsAnaphore, LeControleDuCandidatNeDemandeLAccordDuVerbeQuAuBesoin)
{
    // The pronoun checked below is masculine singular, so the first two rows agree with it and the
    // other five differ in number, in gender or in both. The field sorte goes into sortePronom,
    // and faute is the answer of the verb check.
    struct Cas {
        const char* quoi;
        uint8_t genre, nombre;
        uint8_t sorte;
        bool faute;
    } cas[] = {
        {"agreeing, kind 1", 1, 1, 1, false},
        {"agreeing, kind 2", 1, 1, 2, true},
        {"plural candidate, the check finds no error", 1, 2, 1, false},
        {"plural candidate, the check finds an error", 1, 2, 1, true},
        {"plural candidate of kind 2", 1, 2, 2, false},
        {"feminine plural candidate", 2, 2, 1, false},
        {"feminine singular candidate", 2, 1, 2, true},
    };
    // Count how the fourteen rounds (seven rows, two starting values) went through the check. If
    // all of them fell on one side, the comparison would say nothing about the other path, so both
    // counts must end above 0.
    int sansQuestion = 0;
    int avecQuestion = 0;
    for (const Cas& k : cas) {
        // The starting value of regleGenre and regleNombre is varied too, because the check leaves
        // its result in these same fields and could depend on what they held before.
        for (uint8_t regle : {uint8_t{0}, uint8_t{1}}) {
            ReglesEssai regles;
            int appels = 0;
            regles.sujetVerbe = [&](SArbre*, SArbre*) {
                ++appels;
                return k.faute;
            };
            SArbre* verbe = P({.categorie = 151, .debut = 1, .nombre = 1, .personnes = 4});
            SArbre* il = P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1, .personnes = 4});
            MaillonParcours racine = Lien(nullptr, verbe, 0);
            MaillonParcours lien = Lien(&racine, il, 270);
            // Two equal candidates are needed because the check writes into the candidate it is
            // given. One is checked after the verb question has been asked, the other without it,
            // and their fields are then compared.
            Anaphore* avant = C({.genre = k.genre, .nombre = k.nombre});
            Anaphore* apres = C({.genre = k.genre, .nombre = k.nombre});
            for (Anaphore* c : {avant, apres}) {
                c->sortePronom = k.sorte;
                c->regleGenre = regle;
                c->regleNombre = regle;
            }
            // Asked once up front, before the first candidate is checked. Its answer is the
            // opposite of faute: the question is whether the verb accepts the form, while the rule
            // function reports an error.
            const bool reponse = NombreFormeAccepteParVerbe(&lien);
            EXPECT_EQ(reponse, !k.faute) << k.quoi;
            VerifieCandidat(avant, &lien);
            // The check may try out another number on the nodes while it asks about the verb.
            // Pronoun and verb are shared by both runs, so a number left changed here would
            // falsify the second one.
            EXPECT_EQ(il->DonneNombre(), 1) << k.quoi;
            EXPECT_EQ(verbe->DonneNombre(), 1) << k.quoi;
            // Drops the calls made by the question above and by the first candidate, so that only
            // those of the second candidate are counted.
            appels = 0;
            VerifieCandidat(apres, &lien);
            EXPECT_EQ(apres->marques, avant->marques) << k.quoi << " " << int{regle};
            EXPECT_EQ(apres->rejetee, avant->rejetee) << k.quoi << " " << int{regle};
            EXPECT_EQ(apres->regleGenre, avant->regleGenre) << k.quoi << " " << int{regle};
            EXPECT_EQ(apres->regleNombre, avant->regleNombre) << k.quoi << " " << int{regle};
            EXPECT_LE(appels, 1) << k.quoi;
            // A candidate of gender 1 and number 1 agrees with the pronoun in full, and then the
            // verb question must not be asked even once, whichever kind the row has.
            if (k.nombre == 1 && k.genre == 1) {
                EXPECT_EQ(appels, 0) << k.quoi;
            }
            (appels == 0 ? sansQuestion : avecQuestion) += 1;
        }
    }
    // Both ways through the check were taken.
    EXPECT_GT(sansQuestion, 0);
    EXPECT_GT(avecQuestion, 0);
}

// The form flag is a third output beside gender and number. The link fulfils what
// NombreFormeAccepteParVerbe asks for: lexeme 200, function 270, a verb of category 151 and a
// check without error. A plural candidate against the singular pronoun then raises the number flag
// and the form flag, but not the gender flag.
TEST_F(ConflitsAnaphore, LePronom113DiscordantDonneLeDrapeauDeForme)
{
    ReglesEssai regles;
    regles.sujetVerbe = [](SArbre*, SArbre*) { return false; };
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    SArbre* il = P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1, .personnes = 4});
    MaillonParcours racine = Lien(nullptr, verbe, 0);
    MaillonParcours lien = Lien(&racine, il, 270);
    bool genre = false, nombre = false, forme = false;
    EXPECT_TRUE(AccordDiscordant(il, &lien, verbe, C({.genre = 1, .nombre = 2}), &genre, &nombre, &forme));
    EXPECT_FALSE(genre);
    EXPECT_TRUE(nombre);
    EXPECT_TRUE(forme);
    // EstDiscordant gives the bare answer without output flags. A gender conflict alone is enough
    // for it, just as the number conflict above was for AccordDiscordant.
    EXPECT_TRUE(EstDiscordant(il, &lien, verbe, C({.genre = 2, .nombre = 1})));
    EXPECT_FALSE(EstDiscordant(il, &lien, verbe, C({.genre = 1, .nombre = 1})));
}

TEST_F(ConflitsAnaphore, GenresResolusEtDiscordants)
{
    SArbre* elle = P({.categorie = 113, .genre = 2, .nombre = 1});
    MaillonParcours lien = Lien(nullptr, elle, 270);
    // The flags 0x8020 join 0x8000 and 0x20. Bit 0x20 makes the resolved gender count: the last
    // candidate of this group has only 0x8000 and is admitted, although its gender 1 differs from
    // the pronoun's 2.
    Anaphore* resolu = C({.drapeaux = 0x8020, .genre = 1});
    resolu->antecedent->genreResolu = 1;
    EXPECT_FALSE(GenreResoluAdmis(resolu, &lien));
    // One gender of 3 is enough to admit the candidate. Here the antecedent's own gender is open
    // and the resolved one is still 1; the next step swaps the two roles.
    resolu->antecedent->genre = 3;
    EXPECT_TRUE(GenreResoluAdmis(resolu, &lien));
    resolu->antecedent->genreResolu = 3;
    resolu->antecedent->genre = 1;
    EXPECT_TRUE(GenreResoluAdmis(resolu, &lien)) << "a resolved gender 3";
    EXPECT_TRUE(GenreResoluAdmis(C({.drapeaux = 0x8000, .genre = 1}), &lien)) << "no secondary description";

    // The second argument switches the test on: gender 1 against the pronoun's 2 is reported only
    // when it is true.
    EXPECT_FALSE(GenreDiscordantSelon(C({.genre = 1}), false, &lien));
    EXPECT_TRUE(GenreDiscordantSelon(C({.genre = 1}), true, &lien));
    EXPECT_FALSE(GenreDiscordantSelon(C({.genre = 3}), true, &lien));
    // Gender 3 alone was no conflict one line earlier. With bit 39 and number 2 added, the same
    // gender is reported. The bit lies beyond 32 bits, which is why the shift starts from an
    // unsigned 64-bit one.
    EXPECT_TRUE(GenreDiscordantSelon(C({.drapeaux = 1ULL << 39, .genre = 3, .nombre = 2}), true, &lien));
}

TEST_F(ConflitsAnaphore, ExclutParDeterminantSelonLeConflitEtLeDeterminant)
{
    // There are two separate ways to an exclusion. The first four rows carry no flags and depend
    // on actif, valeur and the kind of conflict; value 32 excludes on a number conflict but not on
    // a gender conflict. The last four have actif false, so their answer comes from the determiner
    // bits.
    struct Cas {
        const char* quoi;
        uint64_t drapeaux;
        uint8_t genre, nombre;
        bool actif;
        uint8_t valeur;
        bool attendu;
    } cas[] = {
        {"gender conflict on a singular pronoun, value 4", 0, 1, 1, true, 4, true},
        {"... value 32", 0, 1, 1, true, 32, false},
        {"... not active", 0, 1, 1, false, 4, false},
        {"number conflict on a third-person pronoun", 0, 2, 2, true, 32, true},
        {"masculine determiner, conflict", 0x10000000, 1, 1, false, 0, true},
        {"masculine determiner, feminine, no conflict", 0x10000000, 2, 1, false, 0, false},
        {"feminine determiner, masculine candidate: a conflict", 0x20000000, 1, 1, false, 0, true},
        {"feminine determiner, feminine, no conflict", 0x20000000, 2, 1, false, 0, true},
    };
    for (const Cas& k : cas) {
        SArbre* elle = P({.categorie = 113, .genre = 2, .nombre = 1, .personnes = 4});
        MaillonParcours lien = Lien(nullptr, elle, 270);
        Anaphore* c = C({.drapeaux = k.drapeaux, .genre = k.genre, .nombre = k.nombre});
        EXPECT_EQ(ExclutParDeterminant(c, &lien, k.actif, k.valeur), k.attendu) << k.quoi;
    }
    // A pronoun of both genders: no conflict with a masculine candidate.
    SArbre* eux = P({.categorie = 113, .genre = 3, .nombre = 1, .personnes = 4});
    MaillonParcours lien = Lien(nullptr, eux, 270);
    // Both calls use a masculine candidate and differ only in the determiner bit. The answers are
    // the reverse of those for the feminine pronoun without conflict: there 0x20000000 excluded
    // and 0x10000000 did not.
    EXPECT_FALSE(ExclutParDeterminant(C({.drapeaux = 0x20000000, .genre = 1}), &lien, false, 0));
    EXPECT_TRUE(ExclutParDeterminant(C({.drapeaux = 0x10000000, .genre = 1}), &lien, false, 0));
}

// Three things are needed together for an exclusion: the pronoun is the subject, the verb has the
// tree category 283, and the candidate disagrees. The calls that expect false take away one of
// them or pass no candidate.
TEST_F(ConflitsAnaphore, ExclutParLienDUnVerbeDeParole)
{
    SArbre* il = P({.categorie = 113, .genre = 1, .nombre = 1});
    // The head remains an ordinary verb category 151. What sets this node apart is categorieArbre,
    // which belongs to the tree node and is missing on the verb used in the last case.
    SArbre* incise = P({.categorie = 151, .debut = 1, .categorieArbre = 283});
    MaillonParcours racine = Lien(nullptr, incise, 0);
    MaillonParcours sujet = Lien(&racine, il, 270);
    EXPECT_TRUE(ExclutParLien(C({.genre = 2, .nombre = 1}), &sujet));
    EXPECT_FALSE(ExclutParLien(C({.genre = 1, .nombre = 1}), &sujet));
    MaillonParcours objet = Lien(&racine, il, 74);
    EXPECT_FALSE(ExclutParLien(C({.genre = 2, .nombre = 1}), &objet)) << "not a subject";
    EXPECT_FALSE(ExclutParLien(nullptr, &sujet));
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    MaillonParcours autre = Lien(nullptr, verbe, 0);
    MaillonParcours sujetSimple = Lien(&autre, il, 270);
    EXPECT_FALSE(ExclutParLien(C({.genre = 2, .nombre = 1}), &sujetSimple)) << "an ordinary verb";
}

TEST_F(ConflitsAnaphore, ExclutCoordinationSelonLesTraitsDuVerbe)
{
    // The traits are read differently with and without a second node. Trait 2663 needs the marked
    // leading child and is tried without a second node, trait 2099 needs the same child and is
    // tried with one. Trait 2670 excludes in both settings, but with a second node trait 2053
    // cancels it.
    struct Cas {
        const char* quoi;
        std::vector<TraitLexie> traits;
        int lexieVerbe;
        bool sujetMarque, avecY, yMarque;
        bool attendu;
    } cas[] = {
        {"trait 2670 without a second node", {T(2670)}, 0, false, false, false, true},
        {"trait 2663 with a marked third-person leading child", {T(2663)}, 0, true, false, false, true},
        {"trait 2663 without one", {T(2663)}, 0, false, false, false, false},
        {"no trait", {}, 0, false, false, false, false},
        {"a second node marked 0x10", {}, 0, false, true, true, true},
        {"with a second node: lexeme 1042", {}, 1042, false, true, false, true},
        {"with a second node: trait 2670", {T(2670)}, 0, false, true, false, true},
        {"... and trait 2053", {T(2670), T(2053)}, 0, false, true, false, false},
        {"... trait 2099 with the leading child", {T(2099)}, 0, true, true, false, true},
        {"... trait 2099 without it", {T(2099)}, 0, false, true, false, false},
    };
    for (const Cas& k : cas) {
        SArbre* il = P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1});
        SArbre* x = P({.categorie = 151, .lexie = k.lexieVerbe, .traits = k.traits, .debut = 1, .nombre = 1});
        if (k.sujetMarque) AvecMarque(x, P({.categorie = 108, .personnes = 4}), 270, 1);
        // A null second node is an ordinary input and selects the first group of rules. The mark
        // 0x10 on an existing one excludes without any trait on the verb.
        SArbre* y = k.avecY ? P({.debut = 2, .marques = k.yMarque ? 0x10u : 0u}) : nullptr;
        MaillonParcours racine = Lien(nullptr, x, 0);
        MaillonParcours lien = Lien(&racine, il, 270);
        // The candidate is left at its defaults in every row, so the differences between the
        // answers come from the verb, its leading child and the second node.
        EXPECT_EQ(ExclutCoordination(C({}), &lien, x, y), k.attendu) << k.quoi;
    }
    // Trait 2670 excluded in the first row with a masculine pronoun. Here it is present again and
    // the feminine pronoun alone prevents the exclusion.
    SArbre* elle = P({.categorie = 113, .lexie = 200, .genre = 2, .nombre = 1});
    MaillonParcours lien = Lien(nullptr, elle, 270);
    EXPECT_FALSE(ExclutCoordination(C({}), &lien, P({.categorie = 151, .traits = {T(2670)}, .nombre = 1}), nullptr))
        << "a feminine pronoun";
}

TEST_F(ConflitsAnaphore, RemonteVerbesParLesObjetsEtLesComplements)
{
    // v1 -74-> v2 -76-> v3 -270-> pronoun; each verb is tested in turn.
    SArbre* v1 = P({.categorie = 151, .lexie = 1});
    SArbre* v2 = P({.categorie = 151, .lexie = 2});
    SArbre* v3 = P({.categorie = 151, .lexie = 3});
    SArbre* n = P({.categorie = 113});
    // The chain exists only in the links; none of the verbs is attached as a child of another.
    // That is why v2 has no direct object yet, which the case of function 93 below depends on.
    MaillonParcours l1 = Lien(nullptr, v1, 0);
    MaillonParcours l2 = Lien(&l1, v2, 74);
    MaillonParcours l3 = Lien(&l2, v3, 76);
    MaillonParcours ln = Lien(&l3, n, 270);
    auto lexie1 = [](SArbre* x) { return x->DonneNoyau()->EstLexie(1); };
    auto lexie3 = [](SArbre* x) { return x->DonneNoyau()->EstLexie(3); };
    auto aucun = [](SArbre*) { return false; };
    EXPECT_EQ(RemonteVerbes(&ln, lexie3), v3) << "the parent first";
    EXPECT_EQ(RemonteVerbes(&ln, lexie1), v1) << "through 76 and 74";
    // When no verb satisfies the test, the climb runs out at the link without a parent and gives
    // null.
    EXPECT_EQ(RemonteVerbes(&ln, aucun), nullptr);

    // A verb under function 52 ends the climb.
    MaillonParcours l3b = Lien(&l2, v3, 52);
    // Same chain with v3 under function 52 instead of 76. Lexeme 1 was reached before and is out
    // of reach now, so the function of the link decides whether the climb goes on.
    MaillonParcours lnb = Lien(&l3b, n, 270);
    EXPECT_EQ(RemonteVerbes(&lnb, lexie1), nullptr);
    // Function 93 goes on only when the verb above has no direct object.
    MaillonParcours l3c = Lien(&l2, v3, 93);
    MaillonParcours lnc = Lien(&l3c, n, 270);
    EXPECT_EQ(RemonteVerbes(&lnc, [](SArbre* x) { return x->DonneNoyau()->EstLexie(2); }), v2);
    // Giving v2 a child of function 74 is the only change between the two calls, and it turns the
    // answer from v2 to null. The order matters, as the child stays on v2 from here on.
    Avec(v2, P({.debut = 5}), 74, 2);
    EXPECT_EQ(RemonteVerbes(&lnc, [](SArbre* x) { return x->DonneNoyau()->EstLexie(2); }), nullptr);
    // A parent that is not verbal ends it.
    MaillonParcours nominal = Lien(nullptr, P({}), 0);
    MaillonParcours sous = Lien(&nominal, n, 85);
    // The test function accepts any node, so null can only mean that the nominal parent was not
    // offered to it.
    EXPECT_EQ(RemonteVerbes(&sous, [](SArbre*) { return true; }), nullptr);
}

TEST_F(ConflitsAnaphore, ParticipeExclutParLeComplementDuSujet)
{
    // "il ... 283": the verb's right child of function 283 is feminine like
    // the pronoun of both genders; a masculine candidate is excluded by it.
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    // The complement is feminine singular. It is compared with the candidate: gender 1 against its
    // 2 excludes, gender 2 does not.
    Avec(verbe, P({.categorie = 205, .debut = 2, .genre = 2, .nombre = 1}), 283, 2);
    SArbre* il = P({.categorie = 113, .genre = 3, .nombre = 1});
    MaillonParcours racine = Lien(nullptr, verbe, 0);
    MaillonParcours lien = Lien(&racine, il, 270);
    SArbre* elle = P({.categorie = 113, .genre = 2, .nombre = 1});
    MaillonParcours lienElle = Lien(&racine, elle, 270);
    EXPECT_TRUE(ParticipeExclut(&lienElle, elle, C({.genre = 1}), false));
    EXPECT_FALSE(ParticipeExclut(&lienElle, elle, C({.genre = 2}), false));
    EXPECT_FALSE(ParticipeExclut(&lien, il, C({.genre = 1}), false)) << "the pronoun of both genders admits it";
    // The gender agrees here, so with the last argument true the candidate's number 2 against the
    // complement's 1 decides. Flag 0x800 on the candidate lifts this exclusion in the following
    // call.
    EXPECT_TRUE(ParticipeExclut(&lienElle, elle, C({.genre = 2, .nombre = 2}), true)) << "by the number";
    EXPECT_FALSE(ParticipeExclut(&lienElle, elle, C({.drapeaux = 0x800, .genre = 2, .nombre = 2}), true));
    MaillonParcours autre = Lien(&racine, elle, 52);
    EXPECT_FALSE(ParticipeExclut(&autre, elle, C({.genre = 1}), false)) << "neither subject nor object";
}

TEST_F(ConflitsAnaphore, AutresReferentsDansLArbre)
{
    // Pronoun heads (113, 148) are of the nominal classes, nouns (45) not.
    SArbre* il = P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1, .personnes = 4});
    // The first row is the one that fits. Each of the others departs from it in a single respect,
    // such as gender 2 or person 2, and that is enough to refuse the node.
    struct Cas {
        const char* quoi;
        Tete x;
        bool attendu;
    } cas[] = {
        {"another masculine pronoun",
         {.categorie = 113, .lexie = 201, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4},
         true},
        {"a feminine one",
         {.categorie = 113, .lexie = 201, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4},
         false},
        {"another person",
         {.categorie = 113, .lexie = 201, .debut = 3, .genre = 1, .nombre = 1, .personnes = 2},
         false},
        {"lexeme 252", {.categorie = 113, .lexie = 252, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4}, false},
        {"marked 0x10",
         {.categorie = 113, .lexie = 201, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4, .marques = 0x10},
         false},
        {"a noun", {.categorie = 45, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4}, false},
    };
    // This candidate has the gender, number and person of the pronoun itself. Comparing a node
    // with the pronoun or with the candidate must therefore give the same answer in every row, so
    // one expected value serves both methods.
    Anaphore* masculin = C({.genre = 1, .nombre = 1, .personne = 4});
    for (const Cas& k : cas) {
        SArbre* x = P(k.x);
        EXPECT_EQ(AutreReferentCompatible(x, il), k.attendu) << k.quoi;
        EXPECT_EQ(AutreReferentDuCandidat(x, il, masculin), k.attendu) << k.quoi;
    }
    EXPECT_FALSE(AutreReferentCompatible(il, il)) << "the node itself";
    EXPECT_FALSE(AutreReferentDuCandidat(il, il, masculin)) << "the node itself";

    // The same pronoun met again.
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    // The same lexeme 200 and the same traits as il, but a separate node at a later position. The
    // node itself does not count as another referent; a second occurrence does.
    SArbre* ilEncore = P({.categorie = 113, .lexie = 200, .debut = 4, .genre = 1, .nombre = 1, .personnes = 4});
    EXPECT_TRUE(AutreReferentPourPronom(ilEncore, il, verbe));
    EXPECT_FALSE(AutreReferentPourPronom(il, il, verbe));
    SArbre* ilAutre = P({.categorie = 113, .lexie = 201, .debut = 4, .genre = 1, .nombre = 1, .personnes = 4});
    EXPECT_FALSE(AutreReferentPourPronom(ilAutre, il, verbe)) << "another word";
    // An object pronoun of both genders before a participle of the gender
    // of a third-person pronoun that is not its subject.
    SArbre* le = P({.categorie = 148, .genre = 3, .nombre = 1, .personnes = 4});
    SArbre* participe = P({.categorie = 205, .debut = 2, .genre = 2, .nombre = 1});
    SArbre* elle = P({.categorie = 113, .lexie = 201, .debut = 4, .genre = 2, .nombre = 1, .personnes = 4});
    EXPECT_TRUE(AutreReferentPourPronom(elle, le, participe));
    // Nothing else changes between the two calls. Once the pronoun hangs on the participle as
    // function 270, the agreement in gender is explained by its being the subject and says nothing
    // about the object pronoun.
    Avec(participe, elle, 270, 2);
    EXPECT_FALSE(AutreReferentPourPronom(elle, le, participe)) << "the participle's subject";
}

TEST_F(ConflitsAnaphore, VerifieResultatFinalSansParentNiConflit)
{
    SArbre* il = P({.categorie = 113, .genre = 1, .nombre = 1});
    MaillonParcours seul = Lien(nullptr, il, 0);
    bool veto = false, second = false;
    // The chosen candidate disagrees with the pronoun and the second one agrees, yet a pronoun
    // without a parent gives null: with no verb above it there is no sentence to search.
    EXPECT_EQ(VerifieResultatFinal(&seul, C({.genre = 2}), C({.genre = 1}), &veto, &second), nullptr);
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    MaillonParcours racine = Lien(nullptr, verbe, 0);
    MaillonParcours lien = Lien(&racine, il, 270);
    EXPECT_EQ(VerifieResultatFinal(&lien, C({.genre = 1}), C({.genre = 1}), &veto, &second), nullptr) << "no conflict";
    EXPECT_FALSE(veto || second);
}

TEST_F(ConflitsAnaphore, CandidatLieSansConflitParLesPositions)
{
    SArbre* il = P({.categorie = 113, .genre = 1, .nombre = 1});
    MaillonParcours lien = Lien(nullptr, il, 270);
    Anaphore* premier = C({.noMot = 1});
    // The first candidate is tied to word positions 5 and 7. A second candidate is linked to it
    // when its own noMot is one of them, so 7 passes and 8 does not; the link alone is not enough,
    // since a linked candidate in conflict with the pronoun also gives null.
    premier->antecedent->AjoutePosition(5, 0);
    premier->antecedent->AjoutePosition(7, 1);
    Anaphore* accorde = C({.genre = 1, .nombre = 1, .noMot = 7});
    Anaphore* discordant = C({.genre = 2, .nombre = 1, .noMot = 7});
    Anaphore* ailleurs = C({.genre = 1, .nombre = 1, .noMot = 8});
    EXPECT_EQ(CandidatLieSansConflit(premier, accorde, &lien), accorde);
    EXPECT_EQ(CandidatLieSansConflit(premier, discordant, &lien), nullptr);
    EXPECT_EQ(CandidatLieSansConflit(premier, ailleurs, &lien), nullptr);
    EXPECT_EQ(CandidatLieSansConflit(C({}), accorde, &lien), nullptr) << "no positions";
}

TEST_F(ConflitsAnaphore, ExclutParObjetSelonLeVerbeDeTrait2052)
{
    // The field sujet decides the role of the pronoun, and the other node takes the opposite one.
    // genreObjet counts only when the pronoun is the subject, nombreSujet only when it is the
    // object.
    struct Cas {
        const char* quoi;
        bool sujet;
        uint16_t genreObjet, nombreSujet;
        uint8_t genreC, nombreC;
        uint64_t drapeaux;
        bool attendu;
    } cas[] = {
        {"subject pronoun, masculine object, feminine singular candidate", true, 1, 1, 2, 1, 0, true},
        {"... a feminine object", true, 2, 1, 2, 1, 0, false},
        {"... a plural candidate", true, 1, 1, 2, 2, 0, false},
        {"... a masculine candidate without a marker", true, 1, 1, 1, 1, 0, true},
        {"... a masculine candidate of a related word: admitted", true, 1, 1, 1, 1, 0x4, false},
        {"object pronoun, singular subject", false, 1, 1, 2, 1, 0, true},
        {"object pronoun, plural subject", false, 1, 2, 2, 1, 0, false},
    };
    for (const Cas& k : cas) {
        SArbre* r = P({.categorie = 151, .debut = 2});
        // The child of function 59 with trait 2052 is what brings the verb under this rule, so all
        // rows share it.
        Avec(r, P({.categorie = 35, .traits = {T(2052)}, .debut = 3}), 59, 2);
        SArbre* n = P({.categorie = 113, .genre = 1, .nombre = 1});
        // The field that does not apply to the row is replaced by 1, so the other node is
        // masculine as a subject and singular as an object. In the last row this gives a masculine
        // plural subject.
        const uint16_t genre = k.sujet ? k.genreObjet : uint16_t{1};
        const uint16_t nombre = k.sujet ? uint16_t{1} : k.nombreSujet;
        SArbre* autre = P({.debut = 4, .genre = genre, .nombre = nombre});
        Avec(r, k.sujet ? autre : n, 74, 2);
        Avec(r, k.sujet ? n : autre, 270, 1);
        MaillonParcours racine = Lien(nullptr, r, 0);
        MaillonParcours lien = Lien(&racine, n, k.sujet ? 270 : 74);
        EXPECT_EQ(ExclutParObjet(&lien, n, C({.drapeaux = k.drapeaux, .genre = k.genreC, .nombre = k.nombreC})),
                  k.attendu)
            << k.quoi;
    }
    SArbre* sansTrait = Avec(P({.categorie = 151, .debut = 2}), P({.categorie = 35, .debut = 3}), 59, 2);
    SArbre* n = P({.categorie = 113, .genre = 1, .nombre = 1});
    Avec(sansTrait, n, 270, 1);
    MaillonParcours racine = Lien(nullptr, sansTrait, 0);
    MaillonParcours lien = Lien(&racine, n, 270);
    EXPECT_FALSE(ExclutParObjet(&lien, n, C({.genre = 2, .nombre = 1}))) << "a child 59 without trait 2052";
}

TEST_F(ConflitsAnaphore, ExclutParIntroducteurDansLaPhrase)
{
    SArbre* racine = P({.categorie = 151, .debut = 1});
    // The pronoun is plural and the candidate singular. This mismatch is needed for the exclusions
    // below; the final case shows a singular pronoun with the same candidate going through.
    SArbre* ils = P({.categorie = 113, .genre = 1, .nombre = 2});
    Avec(racine, ils, 270, 1);
    MaillonParcours lienRacine = Lien(nullptr, racine, 0);
    MaillonParcours lien = Lien(&lienRacine, ils, 270);
    Anaphore* singulier = C({.genre = 1, .nombre = 1});
    EXPECT_FALSE(ExclutParIntroducteur(singulier, &lien)) << "nothing below the root";
    // The tree is changed between two equal calls: without this node the candidate is admitted,
    // with it the candidate is excluded. The link from the pronoun is untouched, so the node is
    // found by searching below the root.
    Avec(racine, P({.debut = 3, .categorieArbre = 346}), 52, 2);
    EXPECT_TRUE(ExclutParIntroducteur(singulier, &lien)) << "a node of category 346 below the root";
    EXPECT_FALSE(ExclutParIntroducteur(nullptr, &lien));

    // A group introduced by the known lexeme 458 whose head shares a
    // semantic trait with the candidate's node.
    SArbre* verbe = P({.categorie = 151, .debut = 1});
    // The trait 1600 on the group's head is matched against the traits of the candidate's own tree
    // node. A candidate with 1700 shares nothing with it, and one without a node has nothing to
    // compare.
    SArbre* groupe = P({.sens = {S(0, 1600)}, .debut = 3});
    Avec(groupe, P({.categorie = 5, .lexie = 458, .debut = 2}), 223, 1);
    Avec(verbe, groupe, 52, 2);
    Avec(verbe, ils, 270, 1);
    MaillonParcours lienVerbe = Lien(nullptr, verbe, 0);
    MaillonParcours lienIls = Lien(&lienVerbe, ils, 270);
    EXPECT_TRUE(ExclutParIntroducteur(C({.genre = 1, .nombre = 1, .arbre = P({.sens = {S(0, 1600)}})}), &lienIls));
    EXPECT_FALSE(ExclutParIntroducteur(C({.genre = 1, .nombre = 1, .arbre = P({.sens = {S(0, 1700)}})}), &lienIls))
        << "no shared trait";
    EXPECT_FALSE(ExclutParIntroducteur(C({.genre = 1, .nombre = 1}), &lienIls)) << "a candidate without a node";

    // A singular pronoun that the candidate's number fits is never excluded.
    SArbre* il = P({.categorie = 113, .genre = 1, .nombre = 1});
    // This link goes up to the first root, which still holds the node of category 346. The same
    // candidate was excluded there for the plural pronoun, so the number of the pronoun makes the
    // difference.
    MaillonParcours lienIl = Lien(&lienRacine, il, 270);
    EXPECT_FALSE(ExclutParIntroducteur(singulier, &lienIl));
}

TEST_F(ConflitsAnaphore, VerifieResultatFinalParLesAutresReferents)
{
    // "il" subject of the verb, a feminine chosen candidate; the verb's
    // other pronoun fits the candidate (veto), or the same "il" comes again
    // (veto by the pronoun).
    struct Cas {
        // The fields elle and ilEncore say which further pronoun is placed in the sentence. An
        // agreeing second candidate is handed back when the chosen one is blocked by another
        // referent, but not when the same pronoun comes again. A second candidate that disagrees
        // is not returned and only sets the last flag.
        const char* quoi;
        bool elle, ilEncore;
        int second;  // 0 none, 1 masculine, 2 feminine
        bool veto, secondGagne, rendSecond;
    } cas[] = {
        {"another referent of the candidate, an agreeing second", true, false, 1, true, false, true},
        {"another referent of the candidate, a discordant second", true, false, 2, true, true, false},
        {"another referent of the candidate, no second", true, false, 0, true, false, false},
        {"the pronoun again, no second", false, true, 0, true, false, false},
        {"the pronoun again, a discordant second", false, true, 2, true, true, false},
        {"the pronoun again, an agreeing second", false, true, 1, true, false, false},
        {"nothing else in the sentence", false, false, 2, false, false, false},
    };
    for (const Cas& k : cas) {
        SArbre* verbe = P({.categorie = 151, .debut = 1});
        SArbre* il = P({.categorie = 113, .lexie = 200, .genre = 1, .nombre = 1, .personnes = 4});
        if (k.elle)
            Avec(verbe, P({.categorie = 113, .lexie = 201, .debut = 3, .genre = 2, .nombre = 1, .personnes = 4}), 52,
                 2);
        if (k.ilEncore)
            Avec(verbe, P({.categorie = 113, .lexie = 200, .debut = 3, .genre = 1, .nombre = 1, .personnes = 4}), 52,
                 2);
        Avec(verbe, il, 270, 1);
        MaillonParcours racine = Lien(nullptr, verbe, 0);
        MaillonParcours lien = Lien(&racine, il, 270);
        // Zero stands for no second candidate and becomes a null pointer. Other values are used
        // directly as its gender, so 1 agrees with the masculine pronoun and 2 does not. The cast
        // is needed because braces do not allow an int variable to be narrowed to a byte.
        Anaphore* second = k.second == 0 ? nullptr : C({.genre = static_cast<uint8_t>(k.second), .nombre = 1});
        bool veto = false, secondGagne = false;
        // The chosen candidate is feminine in each row, in conflict with the masculine pronoun.
        // Without that conflict the method would return null early, as the test above on the final
        // result shows, and the other referents would play no part.
        Anaphore* rendu = VerifieResultatFinal(&lien, C({.genre = 2, .nombre = 1}), second, &veto, &secondGagne);
        EXPECT_EQ(rendu, k.rendSecond ? second : nullptr) << k.quoi;
        EXPECT_EQ(veto, k.veto) << k.quoi;
        EXPECT_EQ(secondGagne, k.secondGagne) << k.quoi;
    }
}

// Each exclusion needs its own bit on the candidate as well as a conflict. Bit 58 counts for a
// gender conflict only; bit 46 also acts on a number conflict, as number 2 against 1 shows.
TEST_F(ConflitsAnaphore, ExclusionsMarqueesParLesAttributs)
{
    SArbre* il = P({.categorie = 113, .genre = 1, .nombre = 1, .personnes = 4});
    MaillonParcours lien = Lien(nullptr, il, 270);
    EXPECT_TRUE(ExclutParGenreDiscordant(C({.drapeaux = 1ULL << 58, .genre = 2}), &lien));
    EXPECT_FALSE(ExclutParGenreDiscordant(C({.genre = 2}), &lien)) << "without bit 58";
    EXPECT_FALSE(ExclutParGenreDiscordant(C({.drapeaux = 1ULL << 58, .genre = 1, .nombre = 2}), &lien))
        << "a number conflict only";
    EXPECT_TRUE(ExclutSiDiscordantMarque(C({.drapeaux = 1ULL << 46, .genre = 1, .nombre = 2}), &lien));
    EXPECT_FALSE(ExclutSiDiscordantMarque(C({.genre = 1, .nombre = 2}), &lien)) << "without bit 46";
    EXPECT_FALSE(ExclutSiDiscordantMarque(C({.drapeaux = 1ULL << 46, .genre = 1}), &lien)) << "no conflict";

    // The node's head lexeme is compared with the candidate's noMot, both made here from the same
    // number 5. A head of 6 does not match, and a null node is simply not the candidate's word.
    EXPECT_TRUE(EstMotDeCandidat(P({.lexie = 5}), C({.noMot = static_cast<uint32_t>(tetes_essai::L(5))})));
    EXPECT_FALSE(EstMotDeCandidat(P({.lexie = 6}), C({.noMot = static_cast<uint32_t>(tetes_essai::L(5))})));
    EXPECT_FALSE(EstMotDeCandidat(nullptr, C({})));
}

}  // namespace
