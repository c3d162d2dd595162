// Confusion readings of the homophone table and of word endings, and
// abbreviations written with a period.
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/words/AjustementsHomophones.h"
#include "engine/words/TableHomophones.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/constats/AnalexConstats.h"

using constats::AnalexConstats;

namespace {

class AnalexVariantes : public AnalexConstats {
protected:
    void SetUp() override
    {
        AnalexConstats::SetUp();
        // The settings test of the weak row of «à» (the predicate library's
        // is not linked here): the default skill level, not 2.
        EnregistreConditionHomophoneSeule("PermetReglesNiveau1Habilete", [] { return true; });
        // Known lexeme n is lexeme 5000 + n.
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int code = 1; code < kNbLexiesConnues; ++code) numeros[static_cast<std::size_t>(code)] = 5000u + code;
        std::string raison;
        ASSERT_TRUE(ChargeTableLexiesConnues(numeros, &raison)) << raison;
    }
    void TearDown() override
    {
        OublieTableLexiesConnues();
        AnalexConstats::TearDown();
    }
    // The readings added at a token besides the given one.
    std::vector<Mot*> Autres(int32_t jeton, const Mot* sauf)
    {
        std::vector<Mot*> mots;
        Liste* liste = analex.DonneMotsParDebut(jeton);
        if (liste == nullptr) return mots;
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant)
            if (c->donnee != sauf) mots.push_back(static_cast<Mot*>(c->donnee));
        return mots;
    }
};

std::string Message(const typDetection* d)
{
    return d != nullptr && d->monMessage != nullptr ? std::string(d->monMessage) : std::string();
}

}  // namespace

TEST_F(AnalexVariantes, WordWithoutRowsAddsNothing)
{
    Phrase("il vient de Paris");
    Mot* de = Lecture(4, 2, 3, "de", 5002, 0, {T(1425)});
    analex.AjouteHomophones(de);
    EXPECT_TRUE(Autres(2, de).empty());
}

TEST_F(AnalexVariantes, PrepositionAGetsTheReadingsOfItsRows)
{
    Phrase("il va \x88 Paris");
    Mot* a = Lecture(4, 2, 3, "\x88", 5001, 0, {T(1425)});
    a->MetsPoids(128);
    // No pronoun before it, no «le» or participle after it: only the weak
    // row holds, and it sets its reading aside.
    analex.AjouteHomophones(a);
    std::vector<Mot*> ajoutes = Autres(2, a);
    ASSERT_EQ(ajoutes.size(), 1u);
    const typDetection* d = Detection(ajoutes[0]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 21);
    EXPECT_EQ(d->maGravite, 2);
    EXPECT_EQ(d->monNoDetection, 120);
    EXPECT_EQ(d->maCategorie, 227);
    EXPECT_EQ(d->mesIndicateurs, 1);
    EXPECT_EQ(Message(d), std::string("Ne pas confondre \vGà\vg (préposition) et \vGa\vg (du verbe «avoir»)."_mr));
    EXPECT_EQ(ajoutes[0]->DonneNoLexie(), 110);  // the fixed reading of avoir
    EXPECT_EQ(ajoutes[0]->DonneNiveau(), 3);
    EXPECT_EQ(ajoutes[0]->DonneFin(), 3);
}

TEST_F(AnalexVariantes, ThreeRowsGiveThreeReadingsEachWithItsDetection)
{
    // Before a determiner that is not the definite «le» with its noun, and
    // with no hyphen before «à», the «au»/«ai» row adds nothing: the weak row
    // alone gives its reading, over «à» only.
    Phrase("il va \x88 le march\x8E");
    Mot* a = Lecture(4, 2, 3, "\x88", 5001, 0, {T(1425)});
    Lecture(53, 3, 4, "le", 5003);
    analex.AjouteHomophones(a);
    std::vector<Mot*> ajoutes = Autres(2, a);
    ASSERT_EQ(ajoutes.size(), 1u);
    const typDetection* d = Detection(ajoutes[0]);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ajoutes[0]->DonneFin(), 3);
    EXPECT_EQ(d->monNoDetection, 120);
}

TEST_F(AnalexVariantes, AbbreviationBeforeOnePeriodIsExtendedAndSignalled)
{
    Phrase("etc. et la suite");
    const std::string texte = "etc. et la suite";
    Mot* etc = Lecture(35, 0, 1, "etc", 40, 0, {T(337)});
    analex.VerifieAbreviation(etc, texte.c_str() + 3, texte.c_str() + texte.size());
    EXPECT_EQ(etc->DonneFin(), 2);
    const typDetection* d = Detection(etc);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 12);
    EXPECT_EQ(d->monNoDetection, 319);
    EXPECT_EQ(d->maCategorie, 607);
    EXPECT_EQ(Message(d), std::string("Cette abréviation s’écrit sans point."_mr));
    EXPECT_TRUE(etc->ADrapeauAnalyse1());
    EXPECT_TRUE(etc->ADrapeauAnalyse2());

    const std::string points = "etc.. et la suite";
    Mot* autre = Lecture(35, 0, 1, "etc", 40, 0, {T(337)});
    analex.VerifieAbreviation(autre, points.c_str() + 3, points.c_str() + points.size());
    EXPECT_EQ(autre->DonneFin(), 1);
    EXPECT_EQ(NombreDetections(autre), 0);
    // Too little text after the period.
    const std::string court = "etc. a";
    Mot* fin = Lecture(35, 0, 1, "etc", 40, 0, {T(337)});
    analex.VerifieAbreviation(fin, court.c_str() + 3, court.c_str() + court.size());
    EXPECT_EQ(NombreDetections(fin), 0);
}

TEST_F(AnalexVariantes, AbbreviationsRefusedOutsideSingleForms)
{
    Phrase("etc. et la suite");
    Mot* m = Lecture(35, 0, 1, "etc", 40, 0, {T(1293)});
    EXPECT_FALSE(analex.VerifieAbreviation(m, nullptr, nullptr));
}

TEST_F(AnalexVariantes, PresentParticipleInQuantReadAsTheAdjectiveInCant)
{
    struct Cas {
        const char* participe;
        const char* adjectif;
        uint16_t numero;
    };
    const Cas cas[] = {{"provoquant", "provocant", 124}, {"fatiguant", "fatigant", 133}};
    for (const Cas& c : cas) {
        Phrase(std::string("un geste ") + c.participe);
        Mot* v = Verbe(32, 1, 0, 0);
        v->MetsFormes(c.participe, c.participe, static_cast<int32_t>(std::strlen(c.participe)));
        v->MetsCasse(1);
        v->MetsDebut(2);
        v->MetsFin(3);
        analex.AjouteMotAuxListes(v);
        analex.AjouteConfusionsFormes(v, 1428);
        std::vector<Mot*> ajoutes = Autres(2, v);
        ASSERT_EQ(ajoutes.size(), 1u) << c.participe;
        EXPECT_EQ(ajoutes[0]->DonneCategorie(), 51);
        const typDetection* d = Detection(ajoutes[0]);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->monType, 21);
        EXPECT_EQ(d->monNoDetection, c.numero);
        EXPECT_EQ(d->maCategorie, 202);
        EXPECT_EQ(Message(d), std::string("Ne pas confondre \vG") + c.participe + "\vg et \vG" + c.adjectif + "\vg.");
        EXPECT_EQ(ajoutes[0]->DonneNiveau(), 2);
    }
}

TEST_F(AnalexVariantes, CapitalsTokenBetweenBracketsIsANameEvenInACapitalsSentence)
{
    Phrase("IL A VU (ONU) HIER.");
    // Guessed readings (no exact reading of the lexicon).
    Mot* vu = Lecture(151, 2, 3, "VU");
    Mot* onu = Lecture(45, 4, 5, "ONU");
    vu->MetsDrapeauMorpho0(true);
    onu->MetsDrapeauMorpho0(true);
    analex.VerifieVariantes();
    Mot* propre = analex.DonneLectureDeCategorie(68, 4, 5, false, nullptr);
    ASSERT_NE(propre, nullptr);
    EXPECT_EQ(propre->DonnePoids(), 102);
    EXPECT_TRUE(propre->ADrapeauLecture2());
    EXPECT_FALSE(onu->EstRetenu());
    // Elsewhere in the capitals sentence the word keeps its reading.
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 2, 3, false, nullptr), nullptr);
    EXPECT_TRUE(vu->EstRetenu());
}

TEST_F(AnalexVariantes, CapitalsTokenInAnOrdinarySentenceIsAName)
{
    Phrase("Il travaille pour la SNCF depuis hier.");
    Mot* sigle = Lecture(45, 4, 5, "SNCF");
    sigle->MetsDrapeauMorpho0(true);
    analex.VerifieVariantes();
    EXPECT_NE(analex.DonneLectureDeCategorie(68, 4, 5, false, nullptr), nullptr);
    EXPECT_FALSE(sigle->EstRetenu());
    // An exact reading of the lexicon keeps the word as it is.
    Phrase("Il travaille pour la SNCF depuis hier.");
    Lecture(45, 4, 5, "SNCF");
    analex.VerifieVariantes();
    EXPECT_EQ(analex.DonneLectureDeCategorie(68, 4, 5, false, nullptr), nullptr);
}

TEST_F(AnalexVariantes, PluralVerbSignal)
{
    Mot* m = Lecture(151, 1, 2, "finies");
    m->MetsPoids(128);
    analex.SignalePluralVerbe(m);
    const typDetection* d = Detection(m);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monType, 22);
    EXPECT_EQ(d->monNoDetection, 48);
    EXPECT_EQ(d->maCategorie, 135);
    EXPECT_EQ(Message(d).rfind("Au pluriel, ne pas confondre la forme conjuguée du verbe \vG"_mr, 0), 0u);
    const std::string fin = "\vg et son participe passé."_mr;
    ASSERT_GT(Message(d).size(), fin.size());
    EXPECT_EQ(Message(d).substr(Message(d).size() - fin.size()), fin);
    EXPECT_EQ(m->DonnePoids(), 89);
    EXPECT_EQ(m->DonneRang(), 4);
    EXPECT_TRUE(m->ADrapeauAnalyse1());
}

TEST_F(AnalexVariantes, CaseAndMorphologyCopiedBetweenReadings)
{
    Mot* source = Lecture(45, 1, 2, "Paris");
    source->MetsCasse(6);
    Mot* cible = Lecture(45, 1, 2, "paris");
    uint16_t categorie = 99;
    CopieTraitsLecture(source, nullptr, cible, 0, true, 2, &categorie);
    EXPECT_EQ(categorie, 0);
    EXPECT_STREQ(cible->DonneForme(), "Paris");
    EXPECT_TRUE(cible->AMajusculeInitiale());
    EXPECT_TRUE(cible->ADrapeauAnalyse1());
    EXPECT_EQ(cible->DonneNiveau(), 2);

    // A verb target reports the auxiliary category with flag 8, becomes one
    // with flag 4.
    Mot* verbe = Verbe(1, 1, 4, 1);
    Mot* second = Verbe(1, 2, 1, 2);
    CopieTraitsLecture(nullptr, second, verbe, 2 | 8, false, 0, &categorie);
    EXPECT_EQ(categorie, 206);
    EXPECT_EQ(verbe->DonneTempsCourants(), 2);
    EXPECT_EQ(verbe->DonnePersonnesCourantes(), 1);
    CopieTraitsLecture(nullptr, second, verbe, 4, false, 0, &categorie);
    EXPECT_EQ(verbe->DonneCategorie(), 206);

    Mot* capitales = Lecture(45, 2, 3, "onu");
    AppliqueCasse(2, false, false, capitales);
    EXPECT_STREQ(capitales->DonneForme(), "ONU");
    AppliqueCasse(2, false, true, capitales);
    EXPECT_STREQ(capitales->DonneForme(), "oNU");
}

namespace {

// A record whose canonical form and text of trait 45 are given.
class LexieVariante : public LexieEssaiMot {
public:
    LexieVariante(Tas* tas, std::string canonique, std::string variante, int32_t noLexie)
        : LexieEssaiMot(tas, 45, {TraitLexie{0, 45, 0, 255}}, {}, noLexie),
          maCanonique(std::move(canonique)),
          maVariante(std::move(variante))
    {}
    char* DonneFormeCanonique(int, char* dest, int capacite, int* longueur) override
    {
        return Copie(maCanonique, dest, capacite, longueur);
    }
    int DonneTexteTraitNiveaux(int code, int, char* dest, int capacite, bool*) override
    {
        if (code != 45 || maVariante.empty()) return 0;
        return Copie(maVariante, dest, capacite, nullptr) != nullptr ? static_cast<int>(maVariante.size()) : 0;
    }

private:
    static char* Copie(const std::string& texte, char* dest, int capacite, int* longueur)
    {
        if (dest == nullptr || static_cast<int>(texte.size()) >= capacite) return nullptr;
        std::memcpy(dest, texte.c_str(), texte.size() + 1);
        if (longueur != nullptr) *longueur = static_cast<int>(texte.size());
        return dest;
    }
    std::string maCanonique;
    std::string maVariante;
};

// Of a reading with trait 45 and a reading of the same entry whose canonical
// form is the variant (alike but for accents, ligatures and the kind of
// apostrophes, not for case, blanks against dashes nor other letters), the one with
// the larger distance goes.
TEST_F(AnalexVariantes, VarianteEtSonJumeau)
{
    struct Cas {
        const char* variante;
        const char* canonique;
        bool jumeaux;
    };
    const std::vector<Cas> cas = {
        {"coeur",
         "c\xCF"
         "ur",
         true},                                   // œ against oe
        {"elite", "\x8Elite", true},              // é against e
        {"aujourd'hui", "aujourd\xD5hui", true},  // ’ against '
        {"porte-cle", "porte cl\x8E", false},
        {"coeur", "cadre", false},  // the same first letter only
        {"coeur", "Coeur", false},  // case counts
        {"coeur", "coeurs", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.canonique);
        LexieVariante variante(&tas, "variante", c.variante, 40);
        LexieVariante forme(&tas, c.canonique, "", 40);
        Mot* mot = NouveauMot(tas, variante, "variante", 1, 2, 3);
        Mot* autre = NouveauMot(tas, forme, "forme", 0, 2, 3);
        analex.AjouteMotAuxListes(mot);
        analex.AjouteMotAuxListes(autre);
        analex.EliminerVariante(45, mot);
        EXPECT_EQ(!mot->EstRetenu(), c.jumeaux);
        EXPECT_TRUE(autre->EstRetenu());
        mot->MetsEtatElimination(1);
        autre->MetsEtatElimination(1);
    }
}

}  // namespace

namespace {

bool VraiMot(Mot*)
{
    return true;
}

bool FauxSeul()
{
    return false;
}

// A candidate next word written «chien».
bool EstChien(Mot* m)
{
    return m->DonneForme() != nullptr && std::string(m->DonneForme()) == "chien";
}

// A row of known lexeme 7 adding the fixed readings, with its detection.
LigneHomophone Rang(std::vector<int> premiers, uint8_t pourcent = 100, uint16_t numero = 104)
{
    LigneHomophone l;
    l.lexieConnue = 7;
    l.premierEnsemble = PaqueteNumeros(premiers);
    l.octetNiveau = 1;
    l.pourcentPoids = pourcent;
    l.noDetection = numero;
    l.message = "Ne pas confondre.";
    l.categorieDetection = 227;
    l.indicateur = 1;
    return l;
}

class AnalexHomophonesEssai : public AnalexVariantes {
protected:
    void SetUp() override
    {
        AnalexVariantes::SetUp();
        EnregistreConditionHomophoneMot("VraiMot", &VraiMot);
        EnregistreConditionHomophoneMot("EstChien", &EstChien);
        EnregistreConditionHomophoneSeule("FauxSeul", &FauxSeul);
    }
    void Table(const std::vector<LigneHomophone>& lignes)
    {
        const std::vector<uint8_t> octets = TableHomophones::Ecris(lignes);
        std::string erreur;
        ASSERT_TRUE(table.Lis(octets.data(), octets.size(), &erreur)) << erreur;
        ASSERT_TRUE(table.DonneRefus().empty());
    }
    // The readings added from the token on with the detection number.
    std::vector<Mot*> Ajoutees(int32_t jeton, uint16_t numero)
    {
        std::vector<Mot*> v;
        for (Mot* m : Autres(jeton, nullptr)) {
            const typDetection* d = Detection(m);
            if (d != nullptr && d->monNoDetection == numero) v.push_back(m);
        }
        return v;
    }
    TableHomophones table;
};

}  // namespace

// A word of trait 1425 whose lexeme has no row adds nothing; the rows of a
// key are tried in order, a failed settings test skipping its row only; two
// numbers add two readings, each with its detection; the weight percentage
// applies to the readings of the first list (128 at 60 % gives 76).
TEST_F(AnalexHomophonesEssai, RowsOfAKeyInOrderEachWithItsTests)
{
    LigneHomophone regle = Rang({1}, 100, 48);
    regle.conditionSeule = "FauxSeul";
    LigneHomophone deux = Rang({3, 110}, 100, 71);
    deux.conditionMot = "VraiMot";
    Table({regle, Rang({110}, 60, 104), deux});
    Phrase("mot chien");
    Mot* sans = Lecture(45, 0, 1, "mot", 5008, 0, {T(1425)});
    analex.AjouteHomophones(sans, table);
    EXPECT_TRUE(Autres(0, sans).empty());

    Mot* mot = Lecture(45, 0, 1, "mot", 5007, 0, {T(1425)});
    mot->MetsPoids(128);
    analex.AjouteHomophones(mot, table);
    EXPECT_TRUE(Ajoutees(0, 48).empty());
    const std::vector<Mot*> poids = Ajoutees(0, 104);
    ASSERT_EQ(poids.size(), 1u);
    EXPECT_EQ(poids[0]->DonneNoLexie(), 110);  // the fixed reading of avoir
    EXPECT_EQ(poids[0]->DonnePoids(), 76);
    const std::vector<Mot*> paire = Ajoutees(0, 71);
    ASSERT_EQ(paire.size(), 2u);
    EXPECT_NE(Detection(paire[0]), Detection(paire[1]));
    for (Mot* m : paire) {
        EXPECT_EQ(m->DonneDebut(), 0);
        EXPECT_EQ(m->DonneFin(), 1);
        EXPECT_EQ(NombreDetections(m), 1);
    }
}

// With a next-word category: no candidate adds nothing; the first candidate
// that passes the row's test is taken, and the readings cover both words.
TEST_F(AnalexHomophonesEssai, NextWordCandidatesInListOrder)
{
    LigneHomophone l = Rang({3});
    l.categorieSuivant = 45;
    Table({l});
    Phrase("mot chat chien");
    Mot* mot = Lecture(53, 0, 1, "mot", 5007, 0, {T(1425)});
    Lecture(51, 1, 2, "chat");
    analex.AjouteHomophones(mot, table);
    EXPECT_TRUE(Ajoutees(0, 104).empty());
    Lecture(45, 1, 2, "chat");
    Lecture(45, 1, 3, "chien");
    analex.AjouteHomophones(mot, table);
    std::vector<Mot*> v = Ajoutees(0, 104);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->DonneFin(), 2);

    LigneHomophone chien = Rang({3}, 100, 71);
    chien.categorieSuivant = 45;
    chien.conditionCandidat = "EstChien";
    Table({chien});
    analex.AjouteHomophones(mot, table);
    v = Ajoutees(0, 71);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->DonneFin(), 3);
}

// A second list: the first readings cover the word's first token (its first
// two with the B mark), the second ones the rest up to the end of the next
// word, at their own weight; the first take the split mark.
TEST_F(AnalexHomophonesEssai, SecondListStartsAfterTheFirstTokens)
{
    LigneHomophone l = Rang({1}, 50);
    l.categorieSuivant = 45;
    l.secondEnsemble = PaqueteNumeros({110});
    Table({l});
    Phrase("mot chat chien");
    Mot* mot = Lecture(53, 0, 1, "mot", 5007, 0, {T(1425)});
    Lecture(45, 1, 2, "chat");
    analex.AjouteHomophones(mot, table);
    const std::vector<Mot*> v = Ajoutees(0, 104);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->DonneNoLexie(), 1);
    EXPECT_EQ(v[0]->DonneFin(), 1);
    const std::vector<Mot*> suite = Ajoutees(1, 104);
    ASSERT_EQ(suite.size(), 1u);
    EXPECT_EQ(suite[0]->DonneNoLexie(), 110);
    EXPECT_EQ(suite[0]->DonneDebut(), 1);
    EXPECT_EQ(suite[0]->DonneFin(), 2);
    EXPECT_GT(suite[0]->DonnePoids(), v[0]->DonnePoids());
    EXPECT_TRUE(v[0]->AProprieteEtat(0x20));
    EXPECT_FALSE(suite[0]->AProprieteEtat(0x20));

    Phrase("mot mot chat chien");
    Mot* long_ = Lecture(53, 0, 2, "mot", 5007, 0, {T(1425)});
    long_->MetsEtatBit4(true);
    Lecture(45, 2, 3, "chat");
    analex.AjouteHomophones(long_, table);
    const std::vector<Mot*> premiers = Ajoutees(0, 104);
    ASSERT_EQ(premiers.size(), 1u);
    EXPECT_EQ(premiers[0]->DonneFin(), 2);
    const std::vector<Mot*> seconds = Ajoutees(2, 104);
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_EQ(seconds[0]->DonneDebut(), 2);
    EXPECT_EQ(seconds[0]->DonneFin(), 3);
}

// Copy bits: 4 turns a verb reading into an auxiliary; 32 adds beside a
// past participle a copy of category 208.
TEST_F(AnalexHomophonesEssai, CopyBitsMakeAnAuxiliaryOrAnAgreeingParticiple)
{
    LigneHomophone auxiliaire = Rang({110});
    auxiliaire.drapeauxCopie = 4;
    LigneHomophone participe = Rang({154}, 100, 71);
    participe.drapeauxCopie = 32;
    Table({auxiliaire, participe});
    Phrase("mot chat");
    Mot* mot = Lecture(45, 0, 1, "mot", 5007, 0, {T(1425)});
    analex.AjouteHomophones(mot, table);
    const std::vector<Mot*> a = Ajoutees(0, 104);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0]->DonneCategorie(), 206);
    const std::vector<Mot*> p = Ajoutees(0, 71);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->DonneCategorie() + p[1]->DonneCategorie(), 205 + 208);
}

// A row whose fixed reading the lexicon lacks adds none of its readings.
TEST_F(AnalexHomophonesEssai, RowWithAMissingFixedReadingAddsNothing)
{
    Table({Rang({3, 360})});
    Phrase("mot chat");
    Mot* mot = Lecture(45, 0, 1, "mot", 5007, 0, {T(1425)});
    analex.AjouteHomophones(mot, table);
    EXPECT_TRUE(Ajoutees(0, 104).empty());
}

namespace {

// The adjuster registered under a name, found through a row that names it.
OperationHomophone Ajusteur(const char* nom)
{
    LigneHomophone l = Rang({3});
    l.operationPremier = nom;
    const std::vector<uint8_t> octets = TableHomophones::Ecris({l});
    TableHomophones t;
    if (!t.Lis(octets.data(), octets.size(), nullptr) || t.DonneLignes().empty()) return nullptr;
    return t.DonneLignes()[0].actionPremier;
}

}  // namespace

// Every adjuster of the rows is registered under its name and sets the
// features its name says (-1: left as it was).
TEST_F(AnalexVariantes, AdjustersSetTheFeaturesTheirNamesSay)
{
    EnregistreAjustementsHomophones();
    const struct {
        const char* nom;
        int modes, temps, personnes, nombre, categorie;
    } cas[] = {
        {"AjusteImperatifOuSubjonctif2eSingulier", 10, 1, 2, 1, -1},
        {"AjusteIndicatifPresent2ePluriel", 1, 1, 2, 2, -1},
        {"AjusteIndicatifPresent3ePluriel", 1, 1, 4, 2, -1},
        {"AjusteAuxiliaireIndicatifPresent3ePluriel", 1, 1, 4, 2, 206},
        {"AjusteIndicatifPresent1e2eSingulier", 1, 1, 3, 1, -1},
        {"AjusteIndicatifPresent1eSingulier", 1, 1, 1, 1, -1},
        {"AjusteIndicatifPresent3eSingulier", 1, 1, 4, 1, -1},
        {"AjusteIndicatifPresent3eSingulierForme10", 1, 1, 4, 1, -1},
        {"AjusteAuxiliaireIndicatifPresent3eSingulier", 1, 1, 4, 1, 206},
        {"AjusteIndicatifOuSubjonctifPresent3ePluriel", 3, 1, 4, 2, -1},
        {"AjusteInfinitif", 16, 1, 7, 3, -1},
        {"AjusteParticipePresent", 32, -1, -1, -1, -1},
        {"AjusteParticipePasse208MasculinSingulier", 64, 0, 0, 1, 208},
        {"AjusteSubjonctifPresent3eSingulierB", 2, 1, 4, 1, -1},
        {"AjusteSubjonctifPresent2eSingulierB", 2, 1, 2, 1, -1},
        {"AjusteSubjonctifPresent1e3eSingulier", 2, 1, 5, 1, -1},
        {"AjusteImperatifOuSubjonctif2ePluriel", 10, 1, 2, 2, -1},
        {"AjusteIndicatifImparfait3eSingulier", 1, 2, 4, 1, -1},
        {"AjusteImperatif2eSingulier", 8, 1, 2, 1, -1},
        {"AjusteParticipePasse205FemininSingulier", 64, 0, 0, 1, 205},
        {"AjusteParticipePasse205MasculinSingulier", 64, 0, 0, 1, 205},
        {"AjustePluriel", -1, -1, -1, 2, -1},
    };
    for (const auto& c : cas) {
        const OperationHomophone f = Ajusteur(c.nom);
        ASSERT_NE(f, nullptr) << c.nom;
        Mot* v = Verbe(1, 8, 1, 1);
        f(v);
        if (c.modes >= 0) {
            EXPECT_EQ(v->DonneModes(), c.modes) << c.nom;
        }
        if (c.temps >= 0) {
            EXPECT_EQ(v->DonneTemps(), c.temps) << c.nom;
        }
        if (c.personnes >= 0) {
            EXPECT_EQ(v->DonnePersonnes(), c.personnes) << c.nom;
        }
        if (c.nombre >= 0) {
            EXPECT_EQ(v->DonneNombre(), c.nombre) << c.nom;
        }
        EXPECT_EQ(v->DonneCategorie(), c.categorie >= 0 ? c.categorie : 151) << c.nom;
    }
    // Marks and flags.
    Mot* m = Verbe(1, 1, 4, 1);
    Ajusteur("AjusteMarque4")(m);
    EXPECT_TRUE(m->AEtatBit2());
    Ajusteur("AjusteSansMarque4")(m);
    EXPECT_FALSE(m->AEtatBit2());
    Ajusteur("AjusteMarqueB")(m);
    EXPECT_TRUE(m->AEtatBit4());
    Ajusteur("AjusteIndicateurB10000000")(m);
    EXPECT_TRUE(m->AProprieteEtat(0x10000000));
    Ajusteur("AjusteIndicatifPresent3eSingulierForme10")(m);
    EXPECT_EQ(m->DonneRang(), 10);  // the form code of a variant reading
    // The 33 names, each registered.
    for (const char* nom :
         {"AjusteIndicateur16", "AjusteFemininHorsNom", "AjusteFemininSingulier", "AjusteFemininSingulierSansMarque4",
          "AjusteMasculinPluriel", "AjusteMasculinSingulier", "AjustePlurielGenresDeux"})
        EXPECT_NE(Ajusteur(nom), nullptr) << nom;
}
