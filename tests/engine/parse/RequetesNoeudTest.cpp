// The node queries of position, morphology and numbers on small trees of
// readings whose answers the test gives.

#include <gtest/gtest.h>

#include <string>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

class MotRequete : public Mot {
public:
    bool EstLexie(uint16_t code) const override { return lexie != 0 ? code == lexie : Mot::EstLexie(code); }
    uint16_t DonneModes() const override { return modes; }
    uint16_t DonneTemps() const override { return temps; }
    uint16_t DonneNombre() const override { return nombre; }
    uint16_t DonnePersonnes() const override { return personnes; }
    int64_t DonneValeurNombre() const override { return valeur; }
    bool PortePersonne() const override { return portePersonne; }
    int32_t lexie = 0;
    bool portePersonne = false;
    uint16_t modes = 0;
    uint16_t temps = 0;
    uint16_t nombre = 0;
    uint16_t personnes = 0;
    int64_t valeur = 0;
};

class RequetesNoeud : public ::testing::Test {
protected:
    RequetesNoeud() : tas(65536, 65536)
    {
        candidat.nbJetons = 10;
        InstalleCandidatCourant(&candidat);
    }
    ~RequetesNoeud() override { InstalleCandidatCourant(nullptr); }

    MotRequete* M(uint16_t categorie, int debut, int fin)
    {
        auto* m = new (&tas) MotRequete();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return m;
    }
    SArbre* F(Mot* m) { return new (&tas) SArbre(m, &tas); }
    // A number word of that value over one token.
    SArbre* Nombre(uint16_t categorie, int jeton, int64_t valeur)
    {
        MotRequete* m = M(categorie, jeton, jeton + 1);
        m->valeur = valeur;
        return F(m);
    }
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        candidat.Reinitialise();
        candidat.nbJetons = 10;
        candidat.categorie = tete->DonneCategorie();
        return new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
    }

    Tas tas;
    CandidatArbre candidat;
};

// Two hundred and three thousand and four: the word for thousand (1001)
// with a left child of function 186 worth 203 and a right child of function
// 14 worth 4.
TEST_F(RequetesNoeud, ValeurDUnNombreEnLettres)
{
    SArbre* mille = Lie(Nombre(76, 1, 1001), Nombre(69, 0, 203), 186);
    SArbre* nombre = Lie(mille, Nombre(69, 2, 4), 14);
    EXPECT_EQ(nombre->DonneValeurNombre(), 203004);
    EXPECT_EQ(Nombre(69, 0, 7)->DonneValeurNombre(), 7);
    // A multiplier word without a left child: one thousand to the power.
    EXPECT_EQ(Nombre(76, 0, 1002)->DonneValeurNombre(), 1000000);
}

TEST_F(RequetesNoeud, UnNombreAuDelaDe64BitsNAPasDeValeur)
{
    // 1000^7 does not fit; neither does 1000^6 times ten million, nor a
    // multiplier word below 1000.
    EXPECT_EQ(Nombre(76, 0, 1007)->DonneValeurNombre(), SArbre::kSansValeur);
    EXPECT_EQ(Nombre(76, 0, 1006)->DonneValeurNombre(), 1000000000000000000);
    EXPECT_EQ(Lie(Nombre(76, 1, 1006), Nombre(69, 0, 10000000), 186)->DonneValeurNombre(), SArbre::kSansValeur);
    EXPECT_EQ(Nombre(76, 0, 999)->DonneValeurNombre(), SArbre::kSansValeur);
    // A part without value leaves the whole without one.
    EXPECT_EQ(Lie(Nombre(69, 0, 2), Nombre(76, 1, 1007), 14)->DonneValeurNombre(), SArbre::kSansValeur);
    // The sum overflows.
    EXPECT_EQ(Lie(Nombre(69, 0, INT64_MAX), Nombre(69, 1, 1), 14)->DonneValeurNombre(), SArbre::kSansValeur);
}

TEST_F(RequetesNoeud, ChiffresDUnNombreEnLettres)
{
    // Three thousand; three thousand and two (the following part writes over
    // the end).
    SArbre* troisMille = Lie(Nombre(76, 1, 1001), Nombre(69, 0, 3), 186);
    EXPECT_EQ(troisMille->DonneChiffresNombre(), "3000");
    SArbre* troisMilleDeux = Lie(Lie(Nombre(76, 1, 1001), Nombre(69, 0, 3), 186), Nombre(69, 2, 2), 14);
    EXPECT_EQ(troisMilleDeux->DonneChiffresNombre(), "3002");
    EXPECT_EQ(Nombre(73, 0, 12)->DonneChiffresNombre(), "12");
    // 40 groups of three digits at most.
    EXPECT_EQ(Nombre(76, 0, 1040)->DonneChiffresNombre(), "1" + std::string(120, '0'));
    EXPECT_EQ(Nombre(76, 0, 1041)->DonneChiffresNombre(), "");
    EXPECT_EQ(Nombre(76, 0, 999)->DonneChiffresNombre(), "");
    // A following part longer than what it completes gives no digits rather
    // than writing before them.
    EXPECT_EQ(Lie(Nombre(76, 0, 1000), Nombre(69, 1, 123456), 14)->DonneChiffresNombre(), "");
    // A leading part without value: no digits.
    EXPECT_EQ(Lie(Nombre(76, 1, 1001), Nombre(76, 0, 1007), 186)->DonneChiffresNombre(), "");
}

TEST_F(RequetesNoeud, ValeurCardinalePourLesComparaisons)
{
    EXPECT_EQ(Nombre(69, 0, 1)->DonneValeurCardinal(), 1);
    EXPECT_EQ(Lie(Nombre(69, 1, 20), Nombre(69, 0, 4), 186)->DonneValeurCardinal(), 80);
    // A following part of value 0 counts as 2.
    EXPECT_EQ(Lie(Nombre(69, 0, 20), Nombre(69, 1, 0), 14)->DonneValeurCardinal(), 22);
    // A multiplier word alone: one thousand gives 1001000; with a multiple of
    // three, 1001010.
    EXPECT_EQ(Nombre(76, 0, 1001)->DonneValeurCardinal(), 1001000);
    EXPECT_EQ(Lie(Nombre(76, 1, 1001), Nombre(69, 0, 3), 186)->DonneValeurCardinal(), 1001010);
    // The plural of a cardinal reads the code.
    SArbre* un = Nombre(69, 0, 1);
    EXPECT_TRUE(un->EstCardinal());
    EXPECT_FALSE(un->EstCardinalPluriel());
    EXPECT_TRUE(Nombre(69, 0, 2)->EstCardinalPluriel());
    EXPECT_TRUE(Nombre(69, 0, 2)->EstCardinalEnLettresPluriel());
    EXPECT_FALSE(Nombre(71, 0, 2)->EstCardinalEnLettres());
    // A number in digits counts as one in words with bit 1 of its agreement
    // byte (the mark the passes set with indicator 16 or 17).
    SArbre* chiffres = Nombre(71, 0, 2);
    chiffres->DonneNoyau()->MetsIndicateur16EtAccordBit1();
    EXPECT_TRUE(chiffres->EstCardinalEnLettres());
    EXPECT_TRUE(chiffres->EstCardinalEnLettresPluriel());
    // Category 70 never does.
    SArbre* ordinal70 = Nombre(70, 0, 2);
    ordinal70->DonneNoyau()->MetsIndicateur16EtAccordBit1();
    EXPECT_FALSE(ordinal70->EstCardinalEnLettres());
}

TEST_F(RequetesNoeud, PositionsSansAnalyseurLexical)
{
    SArbre* premier = F(M(45, 0, 1));
    SArbre* milieu = F(M(45, 3, 4));
    EXPECT_TRUE(premier->EstEnDebutDePhrase());
    EXPECT_FALSE(milieu->EstEnDebutDePhrase());
    EXPECT_TRUE(F(M(45, 9, 10))->EstEnFinDePhrase());
    EXPECT_FALSE(milieu->EstEnFinDePhrase());
    SArbre* virgule = F(M(184, 4, 5));
    SArbre* avecVirgule = Lie(milieu, virgule, 40);
    EXPECT_TRUE(avecVirgule->FinitParVirgule());
    EXPECT_FALSE(avecVirgule->CommenceParVirgule());
    EXPECT_FALSE(milieu->FinitParVirgule());
}

TEST_F(RequetesNoeud, DetachementSelonLesMarques)
{
    struct Cas {
        uint16_t categorie;
        uint64_t marques;
        int debut;
        bool detache;
    };
    const Cas cas[] = {
        {45, 0x100000 | 0x2000000, 3, true},   // qualifies and detached elsewhere
        {45, 0x100000, 3, false},              // qualifies, not at the start
        {45, 0x100000, 0, true},               // qualifies at the start
        {45, 0x100000 | 0x400000, 0, false},   // refused by 0x400000
        {45, 0x100000 | 0x4000000, 0, false},  // refused by 0x4000000
        {184, 0x100000, 0, false},             // a comma never
        {45, 0, 0, false},                     // nothing qualifies it
    };
    for (const Cas& c : cas) {
        SArbre* n = F(M(c.categorie, c.debut, c.debut + 1));
        n->MetsMarques(c.marques);
        EXPECT_EQ(n->EstDetache(), c.detache) << std::hex << c.marques << " " << c.debut;
    }
    // Mark 0x200000 at the end of the sentence.
    SArbre* fin = F(M(45, 9, 10));
    fin->MetsMarques(0x200000);
    EXPECT_TRUE(fin->EstDetache());
    // 0x4000000 at the start: detached or at the start.
    SArbre* debut = F(M(45, 0, 1));
    debut->MetsMarques(0x4000000);
    EXPECT_FALSE(debut->EstDetache());
    EXPECT_TRUE(debut->EstDetacheOuEnDebut());
    SArbre* milieu = F(M(45, 3, 4));
    milieu->MetsMarques(0x4000000);
    EXPECT_FALSE(milieu->EstDetacheOuEnDebut());
}

TEST_F(RequetesNoeud, MasquesDUneFormeComposeeEtDuNoeud276)
{
    MotRequete* participe = M(205, 1, 2);
    participe->nombre = 3;
    participe->personnes = 7;
    participe->modes = 64;
    MotRequete* auxiliaire = M(206, 0, 1);
    auxiliaire->nombre = 2;
    auxiliaire->personnes = 1;
    auxiliaire->modes = 1;
    SArbre* compose = F(participe)->AttacheSansEtendre(F(auxiliaire), 47, &tas);
    ASSERT_TRUE(compose->EstFormeComposee());
    EXPECT_EQ(compose->DonneNombre(), 2);
    EXPECT_EQ(compose->DonnePersonnes(), 1);
    EXPECT_EQ(compose->DonneModes(), 1);
    EXPECT_EQ(compose->DonneNombreMotNoyau(), 3);  // never the auxiliary's
    EXPECT_TRUE(compose->EstVerbe());
    EXPECT_TRUE(compose->CommenceParSonVerbe());
    // Known lexeme 506 answers its agreement number.
    MotRequete* lexie = M(45, 0, 1);
    lexie->lexie = 506;
    lexie->nombre = 1;
    EXPECT_EQ(F(lexie)->DonneNombre(), 1);
    // Node category 276: the third person.
    SArbre* n276 = F(M(45, 0, 1));
    n276->MetsCategorie(276);
    EXPECT_EQ(n276->DonnePersonnes(), 4);
    // A node re-categorised into 276 (mark bit 36) answers the persons of
    // its head word only when that word carries persons.
    MotRequete* pronom = M(108, 0, 1);
    pronom->personnes = 1;
    SArbre* recategorise = F(pronom);
    recategorise->MetsMarques(SArbre::kMarqueCategorie276);
    EXPECT_EQ(recategorise->DonnePersonnes(), 0);
    EXPECT_FALSE(recategorise->PortePersonne());
    pronom->portePersonne = true;
    EXPECT_EQ(recategorise->DonnePersonnes(), 1);
    EXPECT_TRUE(recategorise->PortePersonne());
    recategorise->MetsMarques(0);
    pronom->portePersonne = false;
    EXPECT_EQ(recategorise->DonnePersonnes(), 1);
}

TEST_F(RequetesNoeud, ModesSelonLesMarques)
{
    MotRequete* verbe = M(151, 0, 1);
    verbe->modes = 8 | 1;
    SArbre* n = F(verbe);
    EXPECT_EQ(n->DonneModes(), 9);
    n->MetsMarques(0x40);
    EXPECT_EQ(n->DonneModes(), 1);  // no imperative
    n->MetsMarques(0x20);
    EXPECT_EQ(n->DonneModes(), 8);  // read as an imperative
    // A participle alone keeps its moods under mark 0x20.
    MotRequete* participe = M(205, 0, 1);
    participe->modes = 64;
    SArbre* p = F(participe);
    p->MetsMarques(0x20);
    EXPECT_EQ(p->DonneModes(), 64);
}

TEST_F(RequetesNoeud, CodesEtCorrespondances)
{
    for (int c : {265, 266, 269, 276}) EXPECT_TRUE(EstCategorieArbre265A269Ou276(c)) << c;
    for (int c : {264, 270, 275}) EXPECT_FALSE(EstCategorieArbre265A269Ou276(c)) << c;
    EXPECT_TRUE(EstCategorie69_73Ou76(73));
    EXPECT_FALSE(EstCategorie69_73Ou76(70));
    for (int c : {10, 16, 17, 152, 175, 180, 187}) EXPECT_FALSE(EstCategorieHorsListe10_16_17_152A187(c)) << c;
    for (int c : {0, 11, 176, 179, 188, 208}) EXPECT_TRUE(EstCategorieHorsListe10_16_17_152A187(c)) << c;
    EXPECT_TRUE(EstFonctionDeLaListe51_274(159));
    EXPECT_FALSE(EstFonctionDeLaListe51_274(52));
    EXPECT_EQ(DonneFonctionRemplacante(52), 57);
    EXPECT_EQ(DonneFonctionRemplacante(53), 58);
    EXPECT_EQ(DonneFonctionRemplacante(55), 64);
    EXPECT_EQ(DonneFonctionRemplacante(56), 57);
    EXPECT_EQ(DonneFonctionRemplacante(54), 0);
    EXPECT_TRUE(EstCode2576Ou2577(2577));
    EXPECT_FALSE(EstCode2576Ou2577(2578));
}

TEST_F(RequetesNoeud, AntecedentDiscordantEnGenreSansRegarderLeNombre)
{
    struct MotGenre : MotRequete {
        uint16_t DonneGenre() const override { return genre; }
        uint16_t genre = 0;
    };
    auto genre = [&](uint16_t categorie, int debut, uint16_t g, uint16_t n) {
        auto* m = new (&tas) MotGenre();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(debut + 1);
        m->genre = g;
        m->nombre = n;
        return F(m);
    };
    SArbre* pronom = genre(142, 3, 1, 1);
    EXPECT_TRUE(AntecedentDiscordant(pronom, genre(45, 1, 2, 1)));
    EXPECT_FALSE(AntecedentDiscordant(pronom, genre(45, 1, 3, 2)));  // numbers need an introducer
    EXPECT_FALSE(AntecedentDiscordant(pronom, nullptr));
    EXPECT_FALSE(AntecedentDiscordant(genre(108, 3, 1, 1), genre(45, 1, 2, 1)));  // not a relative pronoun
}

TEST_F(RequetesNoeud, InfinitifSousUnNoeudAFils187)
{
    MotRequete* infinitif = M(151, 2, 3);
    infinitif->modes = 16;
    SArbre* inf = F(infinitif);
    SArbre* tete = Lie(F(M(151, 1, 2)), F(M(45, 0, 1)), 187);
    const MaillonParcours racine{nullptr, tete, 0, 0};
    const MaillonParcours lien{&racine, inf, 40, 0};
    EXPECT_TRUE(InfinitifSousFonction187(&lien));
    const MaillonParcours sansFils{nullptr, F(M(151, 1, 2)), 0, 0};
    const MaillonParcours autre{&sansFils, inf, 40, 0};
    EXPECT_FALSE(InfinitifSousFonction187(&autre));
    EXPECT_FALSE(InfinitifSousFonction187(&racine));
    EXPECT_FALSE(InfinitifSousFonction187(nullptr));
}

}  // namespace
