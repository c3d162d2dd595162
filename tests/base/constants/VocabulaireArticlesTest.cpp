/*
 * Pins the text pieces from which XML articles are assembled, and the tables that turn numeric
 * codes into attribute values. Tags come as opening and closing pairs or as format strings with
 * placeholders, so spacing, line ends and argument order are all part of what is checked. Further
 * tests cover the word taken from a title, Roman numerals and the sub-platform name. Two tests use
 * several threads, because the constants and the sub-platform may be read concurrently.
 */
#include "base/constants/VocabulaireArticles.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/constants/ConstantesGlobales.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

}  // namespace

TEST(VocabulaireArticles, PiecesCommunes)
{
    using namespace XMLVocOuvrage;
    EXPECT_EQ(Utf8(kEnteteXML), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The placeholders remain in the constant: it is a format to be filled, so their number and
    // order must match the arguments supplied.
    EXPECT_EQ(Utf8(kFeuilleStyleVariante), "<?xml-stylesheet type=\"text/xsl\" href=\"dicos_elvorin%s_%s.xsl\"?>\n");
    EXPECT_EQ(Utf8(kOuvreDicos), "<dicos plateforme=\"%s\" sous_plateforme=\"%s\" position=\"%s\">");
    EXPECT_EQ(Utf8(kHomographes.ouvrante), "<homographes>");
    // The closing tag of a pair carries the line end, the opening one does not. The single closing
    // tag below has none either, so text can continue after it.
    EXPECT_EQ(Utf8(kHomographes.fermante), "</homographes>\n");
    EXPECT_EQ(Utf8(kFermeSurlignay), "</surlignay>");
    EXPECT_TRUE(kTexteVide.EstVide());
    // Codes 1 to 5 are the valid range; 0 and 6, just outside, give an empty text.
    EXPECT_EQ(Utf8(DonnePositionVue(1)), "secondaire");
    EXPECT_EQ(Utf8(DonnePositionVue(5)), "conjugueur");
    EXPECT_TRUE(DonnePositionVue(0).EstVide());
    EXPECT_TRUE(DonnePositionVue(6).EstVide());
}

TEST(VocabulaireArticles, SousPlateforme)
{
    using XMLVocOuvrage::CalculeSousPlateforme;
    // At most two version components are kept, joined by an underscore, so 10.6.8 gives 10_6. An
    // empty version gives "nd".
    EXPECT_EQ(CalculeSousPlateforme("10.6.8"), "10_6");
    EXPECT_EQ(CalculeSousPlateforme("10.7"), "10_7");
    EXPECT_EQ(CalculeSousPlateforme("12"), "12");
    EXPECT_EQ(CalculeSousPlateforme(""), "nd");
    // Asked from several threads at once, it is read once and is the same
    // for everyone.
    std::vector<std::string> vues(4);
    std::vector<std::thread> fils;
    // The vector already has its four elements and each thread writes only its own, so no lock is
    // needed. The index is captured by value because the loop goes on changing it, and results are
    // read only after the joins.
    for (std::size_t i = 0; i < vues.size(); ++i)
        fils.emplace_back([&vues, i] {
            const UniChaine copie = XMLVocOuvrage::DonneSousPlateforme();
            vues[i] = std::u16string(copie.Vue()).size() > 0 ? "ok" : "vide";
        });
    for (std::thread& f : fils) f.join();
    for (const std::string& v : vues) EXPECT_EQ(v, "ok");
    // Equal addresses show that both calls return the same stored object.
    EXPECT_EQ(&XMLVocOuvrage::DonneSousPlateforme(), &XMLVocOuvrage::DonneSousPlateforme());
}

TEST(VocabulaireArticles, TablesDeCodes)
{
    EXPECT_EQ(Utf8(XMLVocSynonymes::DonneTypeNiveau(2)), "hyperonyme");
    // Here 0 is a valid code, whereas 0 is outside the range of DonneTypeElement: the tables do
    // not share one starting number.
    EXPECT_EQ(Utf8(XMLVocSynonymes::DonneTypeNiveau(0)), "synant");
    EXPECT_TRUE(XMLVocSynonymes::DonneTypeNiveau(3).EstVide());
    EXPECT_EQ(Utf8(XMLVocMultiMots::DonneSousTypeRelation(3)), "hyponyme");
    EXPECT_TRUE(XMLVocMultiMots::DonneSousTypeRelation(5).EstVide());
    EXPECT_EQ(Utf8(XMLVocMultiMots::DonneTypeElement(6)), "definition");
    EXPECT_EQ(Utf8(XMLVocMultiMots::DonneTypeElement(8)), "combi");
    EXPECT_TRUE(XMLVocMultiMots::DonneTypeElement(0).EstVide());
    EXPECT_EQ(Utf8(XMLVocMultiMots::DonneEtiquetteListe(2)), "Définitions");
    EXPECT_EQ(Utf8(XMLVocMultiMots::DonneTypeListe(6)), "combi");
    EXPECT_TRUE(XMLVocMultiMots::DonneTypeListe(7).EstVide());
    EXPECT_EQ(Utf8(XMLVocDefinitions::DonneEtiquetteZone(3)), "Définition d’une locution");
    EXPECT_EQ(&XMLVocDefinitions::DonneEtiquetteZone(8), &kUniChaineNulle);
}

TEST(VocabulaireArticles, PiecesDesDefinitions)
{
    using namespace XMLVocDefinitions;
    // The no-break space is written as an escape because it would look like an ordinary space in
    // the source. It keeps the colon on the line of the preceding word.
    EXPECT_EQ(Utf8(kSeparateurDeuxPoints), "\u00A0: ");
    EXPECT_EQ(Utf8(kBlocsMorpho[2].id), "fs");
    EXPECT_EQ(Utf8(kBlocsMorpho[2].etiquette), "f.\u00A0s.");
    EXPECT_EQ(Utf8(kBlocsMorpho[2].etiquetteSimple), "fém.");
    EXPECT_EQ(Utf8(kEtiquetteSimple.ouvrante), "<etiquette_simple>");
    EXPECT_EQ(Utf8(kColonneIllustration.fermante), "</colonneillustration>\n");
    EXPECT_EQ(Utf8(kFermeTitre), "</titre>");
    // Seven arguments are needed in this order: three pairs of a number and its Roman text, then
    // the position.
    EXPECT_EQ(Utf8(kPremiereAttestation),
              "<premiere_attestation debut=\"%d\" debut_romain=\"%s\" attestation=\"%d\" "
              "attestation_romain=\"%s\" fin=\"%d\" fin_romain=\"%s\" position=\"%d\"/>\n");
    EXPECT_EQ(Utf8(XMLVocHistorique::kOeuvreInconnue), "œuvre inconnue");
    EXPECT_EQ(Utf8(XMLVocEtymologie::kIncertainMin), "<incertain min=\"\"/>\n");
    EXPECT_EQ(Utf8(XMLVocMultiMots::kCombiAProscrire), "construction à proscrire");
    EXPECT_EQ(Utf8(XMLVocConvDefinitions::kApostrophe), "’");
}

TEST(VocabulaireArticles, PiecesDesConjugaisons)
{
    using namespace XMLVocConjugaisons;
    EXPECT_EQ(Utf8(kListeAuxiliaire.ouvrante), "<listeauxiliaire>");
    EXPECT_EQ(Utf8(kListeAuxiliaire.fermante), "</listeauxiliaire>\n");
    EXPECT_EQ(Utf8(kOuvreZoneNoteConjugaison), "<zonenote nb=\"%d\" type=\"conjug\" ident=\"%s\" actif=\"%s\">");
    EXPECT_EQ(Utf8(kOuvreOptionsAccord), "<optionsaccord ident=\"%s\" actif=\"faux\">");
    EXPECT_EQ(Utf8(kVariableAccord), "<variable nom=\"Accord\" val=\"0\"/>\n");
    EXPECT_EQ(Utf8(kFermeCod), "</cod>");
    EXPECT_EQ(Utf8(kFermeTerm), "</term>");
    EXPECT_EQ(Utf8(kFlexion.fermante), "</flexion>\n");
    EXPECT_EQ(Utf8(kRenvoiSubjonctif), "\u2192\u00A0Subj.\u00A0p.\u2011q.\u2011p.");
    EXPECT_EQ(Utf8(XMLVocOuvrage::kFormatLienEntree), "texodico:%s%d_%d_%s");
    EXPECT_EQ(Utf8(XMLVocOuvrage::kFormatLienNumero), "texodico:%s%d");
}

TEST(VocabulaireArticles, MotDuTitre)
{
    struct Cas {
        const char* titre;
        bool trouve;
        const char* mot;
    };
    // The word is what lies between the italic tags after Le, La, Les or L’; text after the
    // closing tag is ignored. An unclosed tag or the article "Un" gives false and leaves the word
    // empty.
    const Cas cas[] = {
        {"Le <i>chat</i>", true, "chat"},    {"L’<i>arbre</i> vert", true, "arbre"},
        {"Les <i>chats</i>", true, "chats"}, {"La <i>maison</i>", true, "maison"},
        {"Le <i>chat", false, ""},           {"Un <i>chat</i>", false, ""},
    };
    for (const Cas& c : cas) {
        UniChaine mot;
        EXPECT_EQ(XMLVocDefinitions::ExtraisMotDuTitre(U(c.titre), mot), c.trouve) << c.titre;
        EXPECT_EQ(Utf8(mot), c.mot) << c.titre;
    }
}

TEST(VocabulaireArticles, ChiffresRomains)
{
    struct Cas {
        int nombre;
        const char* romain;
    };
    // 1994 splits into M, CM, XC and IV. Zero and negative numbers give an empty text, and 3888
    // has the longest numeral below 4000, with 15 letters.
    const Cas cas[] = {{1994, "MCMXCIV"}, {4, "IV"}, {0, ""}, {-5, ""}, {3888, "MMMDCCCLXXXVIII"}, {1515, "MDXV"}};
    for (const Cas& c : cas) EXPECT_EQ(Utf8(EcrisEnRomain(c.nombre)), c.romain) << c.nombre;
}

// Constants may be copied from several threads at once.
TEST(VocabulaireArticles, CopiesDepuisPlusieursFils)
{
    std::vector<std::thread> fils;
    for (int i = 0; i < 4; ++i)
        fils.emplace_back([] {
            for (int k = 0; k < 100; ++k) {
                const UniChaine a = XMLVocOuvrage::kEnteteXML;
                const UniChaine b = XMLVocDefinitions::kExemple.ouvrante;
                // The declaration has 38 characters and its line end makes 39.
                EXPECT_EQ(a.Longueur(), 39);
                EXPECT_EQ(b.Longueur(), 9);
            }
        });
    for (std::thread& f : fils) f.join();
}
