// The texts about a word of a shown sentence: the class summary and label of
// each alternative, and the tooltip of its detections, on choices records
// and messages built by hand.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/sChoixAffiche.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/styled/oSTstream.h"
#include "engine/lexicon/ServicesArticles.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "guides/GuidesRegles.h"
#include "tests/app/corrector/ChoixEssai.h"
#include "tests/app/corrector/ControleurEssai.h"
#include "tests/guides/GuidesEssai.h"

namespace {

std::string UTF8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s == nullptr ? std::string() : std::string(s);
}

// A displayable one-sentence record whose choices the test gives; the
// records stay the test's.
class AffichageTextes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(a, nullptr); }

    std::string Classes(const sChoixMot& c, int k, bool* douteux = nullptr)
    {
        sChoixAffiche t[4]{};
        a->ResumeClasses(&c, t, k);
        if (douteux != nullptr) *douteux = t[k].estDouteux != 0;
        EXPECT_EQ(t[k].monIdSouligne, 0u);
        return UTF8(t[k].mesClasses);
    }

    std::string Bulle(std::int16_t jeton, TooltipTexte& tt)
    {
        a->EcrisInfobulle(&tt, jeton);
        return tt.DonneTexteUTF8();
    }

    AffichageAChoix banc{"Il vient a la gare."};
    ControleurEssai& ctrl = banc.ctrl;
    Affichage*& a = banc.a;
    std::vector<sChoixMot*>& choix = banc.choix;
};

TEST_F(AffichageTextes, ResumeDesClasses)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    MessageEssai alerte("Style lourd.\r", 301, 0);
    MessageEssai accent("Mot \x88 v\x8Erifier.\r", 302, 2);  // "Mot à vérifier." (Mac OS Roman)
    MessageEssai masculin("", 1, 2);
    MessageEssai masculinBis("", 1, 2);
    MessageEssai pluriel("", 4, 0);
    // The classes as the corrector shows them, and as a report gives them
    // without the mark of an alert, with their number.
    struct Cas {
        std::vector<MessageEssai*> messages;
        std::int16_t nbErreurs;
        const char* classes;
        const char* sansMarque;
        int nombre;
    } cas[] = {
        {{}, 0, "(correct)", "", 0},
        {{&erreur, &alerte}, 1, "Accord fautif. + Style lourd.?", "Accord fautif. + Style lourd.", 2},
        // an equal message skipped
        {{&erreur, &erreur, &alerte}, 2, "Accord fautif. + Style lourd.?", "Accord fautif. + Style lourd.", 2},
        {{&alerte}, 0, "Style lourd.?", "Style lourd.", 1},
        {{&accent}, 1, "Mot à vérifier.", "Mot à vérifier.", 1},
        // no text: the class name
        {{&masculin, &masculinBis, &pluriel}, 2, "Masculin + Pluriel?", "Masculin + Pluriel", 2},
        {{&erreur, &alerte, &erreur},
         1,
         "Accord fautif. + Style lourd.? + Accord fautif.?",
         "Accord fautif. + Style lourd. + Accord fautif.",
         3},
    };
    for (const Cas& k : cas) {
        ChoixEssai c(a, 1, 3, {k.messages}, {k.nbErreurs});
        EXPECT_EQ(Classes(c.choix, 0), k.classes);
        int nombre = -1;
        EXPECT_EQ(UTF8(Affichage::ResumeMessages(&c.choix, 0, false, &nombre)), k.sansMarque);
        EXPECT_EQ(nombre, k.nombre) << k.classes;
    }
}

TEST_F(AffichageTextes, ErreurDouteuseDAnalysePartielle)
{
    MessageEssai partielle("Accord fautif.\r", 300, 2, 0x02);
    MessageEssai alertePartielle("Style lourd.\r", 301, 0, 0x02);
    MessageEssai complete("Accord fautif.\r", 300, 2, 0x01);
    struct Cas {
        MessageEssai* m;
        bool douteux;
    } cas[] = {{&partielle, true}, {&alertePartielle, false}, {&complete, false}};
    for (const Cas& k : cas) {
        ChoixEssai c(a, 1, 3, {{k.m}}, {1});
        bool douteux = false;
        Classes(c.choix, 0, &douteux);
        EXPECT_EQ(douteux, k.douteux) << k.m->m.mesIndicateurs;
    }
}

TEST_F(AffichageTextes, ChoixDuMenu)
{
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    MessageEssai alerte("Style lourd.\r", 301, 0);
    ChoixEssai c(a, 2, 2, {{&erreur}, {&alerte}, {}}, {1, 0, 0});
    c.choix.monChoixCourant = 1;
    choix[2] = &c.choix;
    std::int16_t nb = -1;
    sChoixAffiche* t = nullptr;
    a->DonneChoixMot(2, nb, t);
    ASSERT_EQ(nb, 3);
    ASSERT_NE(t, nullptr);
    const char* attendues[] = {"Accord fautif.", "Style lourd.?", "(correct)"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(UTF8(t[k].mesClasses), attendues[k]);
        EXPECT_EQ(t[k].estCourant, k == 1 ? 1 : 0);
        EXPECT_EQ(t[k].monIdSouligne, 0u);
        EXPECT_EQ(t[k].estAutreMot, 0);
        EXPECT_EQ(t[k].estDouteux, 0);
        // Several choices are offered: no correction is recorded, so each
        // label is the word as written, the same as the original.
        EXPECT_EQ(UTF8(t[k].monLibelle), "a");
        EXPECT_EQ(t[k].maSorte, 1);
    }
    delete[] t;

    // Corrected with its first choice: that choice gives back the original.
    c.choix.monChoixApplique = 0;
    a->DonneChoixMot(2, nb, t);
    ASSERT_EQ(nb, 3);
    EXPECT_EQ(UTF8(t[0].monLibelle), "(*a)");
    EXPECT_EQ(t[0].maSorte, 2);
    EXPECT_EQ(UTF8(t[1].monLibelle), "a");
    EXPECT_EQ(t[1].maSorte, 1);
    delete[] t;

    // One choice: no current mark.
    ChoixEssai seul(a, 4, 3, {{&erreur}}, {1});
    choix[4] = &seul.choix;
    a->DonneChoixMot(4, nb, t);
    ASSERT_EQ(nb, 1);
    EXPECT_EQ(t[0].estCourant, 0);
    EXPECT_TRUE(t[0].monLibelle.EstVide());  // an alert without correction: none offered
    EXPECT_EQ(t[0].maSorte, 0);
    delete[] t;

    // A token without a record, out of range, or a sentence not shown: none.
    for (std::int16_t jeton : {std::int16_t{0}, std::int16_t{-1}, a->monNbJetons}) {
        a->DonneChoixMot(jeton, nb, t);
        EXPECT_EQ(nb, 0);
        EXPECT_EQ(t, nullptr);
    }
    a->mesEtats |= Affichage::kSansAnalyse;
    a->DonneChoixMot(2, nb, t);
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(t, nullptr);
}

TEST(AffichageTextesLibelles, EtiquetteDUneAlternative)
{
    struct Cas {
        std::int16_t nbChoix;
        std::int16_t applique;
        int k;
        const char* corrige;
        const char* original;
        const char* libelle;
        std::uint8_t sorte;
    } cas[] = {
        {1, 0, 0, "\x88", "a", "(*a)", 2},       // corrected with its first choice
        {1, 0, 0, "a", "a", "", 0},              // nothing to give back
        {2, 0, 0, "a", "a", "(*a)", 2},          // several choices
        {1, 0, 0, "\x88", "", "", 0},            // no original
        {1, -1, 0, "\x88", "a", "\xC3\xA0", 3},  // a correction
        {1, -1, 0, "a", "a", "", 0},
        {2, -1, 1, "a", "a", "a", 1},
        {1, -2, 0, "a", "a", "a", 1},
        {2, 0, 1, "\x88", "a", "\xC3\xA0", 3},
        {1, -1, 0, "", "a", "", 0},
        {1, -1, 0, "10\x05h", "10h", "10\xE2\x80\x89h", 3},  // the analyser's narrow space
        {1, 0, 0, "10h", "10\x05h", "(*10\xE2\x80\x89h)", 2},
    };
    for (const Cas& c : cas) {
        sChoixMot choix;
        choix.monNbChoix = c.nbChoix;
        choix.monChoixApplique = c.applique;
        sChoixAffiche alternative;
        Affichage::EtiquetteChoix(choix, c.k, c.corrige, static_cast<int>(std::strlen(c.corrige)), c.original,
                                  static_cast<int>(std::strlen(c.original)), alternative);
        EXPECT_EQ(UTF8(alternative.monLibelle), c.libelle) << c.corrige << " " << c.original;
        EXPECT_EQ(alternative.maSorte, c.sorte) << c.corrige << " " << c.original;
    }
}

TEST_F(AffichageTextes, InfobulleDAmbiguite)
{
    ChoixEssai deux(a, 1, 2, {{}, {}}, {0, 0});
    ChoixEssai trois(a, 2, 2, {{}, {}, {}}, {0, 0, 0});
    choix[1] = &deux.choix;
    choix[2] = &trois.choix;
    TooltipTexte tt;
    EXPECT_EQ(Bulle(1, tt),
              "Le mot original est peut-être correct, mais une autre écriture, en vert ci-dessus, est possible selon "
              "le sens voulu. Cliquez sur chaque suggestion pour en voir l’explication.");
    EXPECT_EQ(tt.DonneChoix(), 0);
    EXPECT_TRUE(tt.DonneLiens().empty());
    EXPECT_EQ(Bulle(2, tt),
              "Le mot original est peut-être correct, mais d’autres écritures, en vert ci-dessus, sont possibles "
              "selon le sens voulu. Cliquez sur chaque suggestion pour en voir l’explication.");
}

TEST_F(AffichageTextes, InfobulleDesDetections)
{
    MessageEssai erreur("Accord fautif.\r", 1, 2, 0, 200);
    MessageEssai memeTexte("Accord fautif.\r", 1, 2, 0, 200);
    MessageEssai autre("Accord douteux.\r", 1, 0, 0, 134);
    MessageEssai sansLien("Style lourd.\r", 4, 0, 0, 50);
    ChoixEssai c(a, 1, 7, {{&erreur, &memeTexte, &autre, &sansLien}}, {2});
    choix[1] = &c.choix;
    TooltipTexte tt;
    EXPECT_EQ(Bulle(1, tt),
              "Masculin – Accord fautif.\n"  // the run of equal messages writes its text once
              "Masculin – Accord douteux.\n"
              "Pluriel – Style lourd.\n");
    ASSERT_EQ(tt.DonneLiens().size(), 3u);  // kept, not written
    EXPECT_EQ(tt.DonneLiens()[0].numero, 200);
    EXPECT_EQ(tt.DonneLiens()[0].sorte, 1);
    EXPECT_EQ(tt.DonneLiens()[1].sorte, 2);
    EXPECT_EQ(tt.DonneLiens()[2].sorte, 0);
    EXPECT_EQ(tt.DonneNbIconesPartielles(), 0);
}

TEST_F(AffichageTextes, InfobulleDiagnosticPartielEtClasseComplementaire)
{
    MessageEssai partielle("Accord fautif.\r", 1, 2, 0x02, 300);
    MessageEssai nom("Nom propre.\r", 485, 0, 0, 300, "Toponyme");
    MessageEssai nomSansComplement("Nom propre.\r", 485, 0, 0, 300, "");
    ChoixEssai c(a, 1, 4, {{&partielle, &nom}}, {1});
    choix[1] = &c.choix;
    TooltipTexte tt;
    EXPECT_EQ(Bulle(1, tt),
              "Analyse partielle : diagnostic à vérifier\n"
              "Masculin – Accord fautif.\n"
              "Toponyme – Nom propre.\n");
    EXPECT_EQ(tt.DonneNbIconesPartielles(), 1);
    ChoixEssai d(a, 2, 3, {{&nomSansComplement}}, {0});
    choix[2] = &d.choix;
    TooltipTexte tt2;
    // Detection 485 has class 0, which names nothing: the line has no title.
    EXPECT_STREQ(Affichage::DonneNomClasse(&nomSansComplement.m), "");
    EXPECT_EQ(Bulle(2, tt2), "– Nom propre.\n");
}

TEST_F(AffichageTextes, InfobulleSansMessage)
{
    ChoixEssai seul(a, 1, 7, {{}}, {0});
    ChoixEssai autreChoix(a, 2, 6, {{}, {}}, {0, 0});
    autreChoix.choix.monChoixApplique = 1;
    ChoixEssai memeChoix(a, 3, 6, {{}, {}}, {0, 0});
    memeChoix.choix.monChoixApplique = 0;
    choix[1] = &seul.choix;
    choix[2] = &autreChoix.choix;
    choix[3] = &memeChoix.choix;
    TooltipTexte tt;
    EXPECT_EQ(Bulle(1, tt), "Effectuez la correction pour revenir au mot original.");
    EXPECT_EQ(Bulle(2, tt), "Selon ce sens, le mot original serait correct. Effectuez la correction pour y revenir.");
    EXPECT_EQ(Bulle(3, tt), "Effectuez la correction pour revenir au mot original.");
}

TEST_F(AffichageTextes, InfobulleVide)
{
    MessageEssai erreur("Accord fautif.\r", 1, 2);
    ChoixEssai rien(a, 1, 0, {{&erreur}}, {1});
    ChoixEssai marque(a, 2, 1, {{&erreur}}, {1});
    choix[1] = &rien.choix;
    choix[2] = &marque.choix;
    TooltipTexte tt;
    for (std::int16_t jeton : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}, std::int16_t{-1}, a->monNbJetons}) {
        EXPECT_EQ(Bulle(jeton, tt), "") << jeton;
        EXPECT_EQ(tt.DonneChoix(), -1);
    }
    a->EcrisInfobulle(nullptr, 1);  // no tooltip: nothing
    ChoixEssai erreurs(a, 3, 7, {{&erreur}}, {1});
    choix[3] = &erreurs.choix;
    a->mesEtats |= Affichage::kSansAnalyse;  // not displayable
    EXPECT_EQ(Bulle(3, tt), "");
    EXPECT_TRUE(tt.DonneLiens().empty());
}

TEST_F(AffichageTextes, InfobulleDeLaMarqueDePhrase)
{
    TooltipTexte tt;
    tt.estDiscontinuite = true;
    EXPECT_EQ(Bulle(0, tt),
              "Elvorin n’a pas trouvé d’analyse complète pour cette phrase. Les marques de discontinuité indiquent où "
              "l’analyse achoppe; vérifiez autour de ces marques s’il manque un mot ou si une virgule est mal placée.");
    ASSERT_EQ(tt.DonneLiens().size(), 1u);
    EXPECT_EQ(tt.DonneLiens()[0].numero, 579);
    EXPECT_EQ(tt.DonneLiens()[0].sorte, 1);
}

// The text of a styled stream in UTF-8, every line break as '\n'.
std::string TexteFlux(oSTstream& flux)
{
    UniChaine u(std::string(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte())),
                UniChaine::kCodageMacRoman);
    std::string t = UTF8(u);
    for (char& c : t)
        if (c == '\r') c = '\n';
    return t;
}

TEST(AffichageTextesSens, EntreesEtPaires)
{
    const char* s1 = "premier sens";
    const char* s2 = "second sens";
    const char* s3 = "autre sens";
    using Paires = std::vector<std::pair<std::string, const void*>>;
    struct Cas {
        std::vector<Affichage::sSensMot> entrees;
        const char* texte;
    } cas[] = {
        {{{"chat", Paires{{"n. m.", nullptr}}}}, "n. m."},
        // Two readings with one description and two senses: one line, the
        // senses numbered, no letter.
        {{{"avocat", Paires{{"n. m.", s1}, {"n. m.", s2}}}}, "n. m.\n\tƒ1: premier sens\n\tƒ2: second sens"},
        // A pair without sense keeps its number.
        {{{"x", Paires{{"D", s1}, {"D", nullptr}, {"D", s3}}}}, "D\n\tƒ1: premier sens\n\tƒ3: autre sens"},
        {{{"a", Paires{{"D1", nullptr}, {"D2", nullptr}}}}, "a) D1\n\nb) D2"},
        {{{"a", Paires{{"D1", s1}, {"D2", s2}}}}, "a) D1\n\tƒ: premier sens\n\nb) D2\n\tƒ: second sens"},
        // Pairs that share their sense: the descriptions, then the sense.
        {{{"a", Paires{{"D1", s1}, {"D2", s1}}}}, "a) D1\nb) D2\n\t\tƒ: premier sens"},
        // The letter goes on after every pair of such a group.
        {{{"a", Paires{{"D1", s1}, {"D2", s1}, {"D3", nullptr}}}}, "a) D1\nb) D2\n\t\tƒ: premier sens\n\nc) D3"},
        // A group sharing a description takes one letter.
        {{{"a", Paires{{"D1", s1}, {"D1", s2}, {"D2", nullptr}}}},
         "a) D1\n\tƒ1: premier sens\n\tƒ2: second sens\n\nb) D2"},
        // Several entries: each headed by its text.
        {{{"le", Paires{{"art.", nullptr}}}, {"la", Paires{{"n. m.", s1}}}},
         "le\nart.\n\nla\nn. m.\n\tƒ: premier sens"},
        {{}, ""},
    };
    for (const Cas& c : cas) {
        oSTstream flux(0);
        Affichage::EcrisEntreesSens(flux, c.entrees);
        EXPECT_EQ(TexteFlux(flux), c.texte);
    }
    EXPECT_EQ(Affichage::TexteSens(nullptr), "");
    EXPECT_EQ(Affichage::TexteSens(reinterpret_cast<const void*>(std::uintptr_t{1})), "");
    EXPECT_EQ(Affichage::TexteSens(s1), "premier sens");
}

// The guides' entries of six rule numbers with their prisms, installed for
// one test.
struct GuidesInstalles {
    GuidesInstalles()
        : guides(GuidesAuxCategories(
              {{300, {74, 150}}, {301, {74, 0}}, {302, {99, 0}}, {303, {115, 0}}, {304, {91, 0}}, {305, {74, 137}}}))
    {
        InstalleGuidesRegles(&guides);
    }
    ~GuidesInstalles() { InstalleGuidesRegles(nullptr); }
    GuidesRegles guides;
};

TEST_F(AffichageTextes, PrismeDUneDetection)
{
    struct Cas {
        std::uint16_t categorie;
        std::uint16_t gravite;
        int sorte;  // of the word's underline
        std::uint16_t prisme;
    } cas[] = {
        {300, 2, 7, 74},   // an error of an underlined error: its error prism
        {300, 0, 7, 150},  // an alert: its alert prism
        {300, 2, 3, 150},  // an error shown as an alert: the alert prism
        {301, 2, 3, 132},  // no alert prism: the alerts of the spelling family
        {302, 2, 3, 152},  // of the syntax family
        {303, 2, 3, 158},  // of the writing family
        {304, 2, 3, 0},    // another family: no alert prism
        {301, 0, 3, 0},    // an alert without alert prism
        {305, 2, 3, 137},  // an alert prism in range stays
        {999, 2, 7, 0},    // no entry
    };
    GuidesInstalles installes;
    for (const Cas& c : cas) {
        MessageEssai m("Texte.\r", 300, c.gravite, 0, c.categorie);
        ChoixEssai choix(a, 1, c.sorte, {{&m}}, {1});
        EXPECT_EQ(a->PrismeDeDetection(&choix.choix, &m.m), c.prisme) << c.categorie << " " << c.sorte;
    }
    MessageEssai m("Texte.\r", 300, 2, 0, 300);
    EXPECT_EQ(a->PrismeDeDetection(nullptr, &m.m), 150);  // no underline: not an error's
    EXPECT_EQ(a->PrismeDeDetection(nullptr, nullptr), 0);
    InstalleGuidesRegles(nullptr);
    ChoixEssai choix(a, 1, 7, {{&m}}, {1});
    EXPECT_EQ(a->PrismeDeDetection(&choix.choix, &m.m), 0);  // no guides
}

TEST_F(AffichageTextes, ChoixDuPanneauSansLibelle)
{
    // No correction offered: the word's text and the summary of its first
    // choice, no label.
    MessageEssai alerte("Style lourd.\r", 301, 0);
    ChoixEssai c(a, 2, 3, {{&alerte}}, {0});
    choix[2] = &c.choix;
    std::int16_t nb = -1;
    sChoixAffiche* t = nullptr;
    UniChaine texte;
    a->DonneChoixCorrection(2, nb, t, texte);
    ASSERT_EQ(nb, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(UTF8(texte), "a");
    EXPECT_TRUE(t[0].monLibelle.EstVide());
    EXPECT_EQ(UTF8(t[0].mesClasses), "Style lourd.?");
    delete[] t;

    // Several choices: a label per choice, the span the word alone.
    MessageEssai erreur("Accord fautif.\r", 300, 2);
    ChoixEssai deux(a, 2, 7, {{&erreur}, {}}, {1, 0});
    deux.choix.monChoixCourant = 1;
    choix[2] = &deux.choix;
    a->DonneChoixCorrection(2, nb, t, texte);
    ASSERT_EQ(nb, 2);
    EXPECT_EQ(UTF8(texte), "a");
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(UTF8(t[k].monLibelle), "a");
        EXPECT_EQ(t[k].estCourant, k == 1 ? 1 : 0);
        EXPECT_TRUE(t[k].mesClasses.EstVide());
    }
    delete[] t;

    // Bad input: nothing.
    for (std::int16_t jeton : {std::int16_t{0}, std::int16_t{-1}, a->monNbJetons}) {
        a->DonneChoixCorrection(jeton, nb, t, texte);
        EXPECT_EQ(nb, 0);
        EXPECT_EQ(t, nullptr);
        EXPECT_TRUE(texte.EstVide());
    }
    a->mesEtats |= Affichage::kSansAnalyse;
    a->DonneChoixCorrection(2, nb, t, texte);
    EXPECT_EQ(t, nullptr);
}

}  // namespace

namespace {

// A tooltip whose window can hide it on its own, as the window's panel does.
class TooltipAFenetre : public TooltipTexte {
public:
    bool surEcran = true;
    bool EstAfficheeDansSaFenetre() const override { return surEcran; }
};

// Closed by its window: shown for the controller with a content, yet off
// the screen. A tooltip without a window of its own never is.
TEST(TooltipFermeture, FermeeParSaFenetreSeulementHorsDeLEcranAvecUnContenu)
{
    TooltipTexte sansFenetre;
    sansFenetre.estMontre = true;
    sansFenetre.mesDrapeaux = 3;
    EXPECT_FALSE(sansFenetre.EstFermeeParSaFenetre());
    sansFenetre.Cache();
    EXPECT_FALSE(sansFenetre.EstFermeeParSaFenetre());

    struct Cas {
        bool montre;
        std::uint16_t drapeaux;
        bool surEcran;
        bool fermee;
    };
    for (const Cas& c : {Cas{true, 3, true, false}, Cas{true, 3, false, true}, Cas{true, 0, false, false},
                         Cas{false, 3, false, false}}) {
        TooltipAFenetre t;
        t.estMontre = c.montre;
        t.mesDrapeaux = c.drapeaux;
        t.surEcran = c.surEcran;
        EXPECT_EQ(t.EstFermeeParSaFenetre(), c.fermee) << c.montre << " " << c.drapeaux << " " << c.surEcran;
    }
}

}  // namespace
