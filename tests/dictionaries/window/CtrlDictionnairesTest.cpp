/*
 * Checks the behaviour that the dictionary controllers share, through a small test controller that
 * records what it is asked to do. A word or a selection goes in, the controller counts its results
 * and marks a computation as required, and CalculeResultats does the work once and tells the
 * window. Links are sorted by their prefix and end either in a request to the application or in a
 * text consulted on the spot. The application and the guides' services are reached through shared
 * instances, so a test that installs one must leave the place as it found it. The lexicon stays
 * unloaded, which is why records keep exactly what the tests put in them.
 */
#include <gtest/gtest.h>

#include "dictionaries/window/CtrlDictionnaires.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "engine/lexicon/ServicesArticles.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

using namespace ouvrages_essai;

namespace {

using Fiche = InterfaceAnalexAbs::MotResultat;

// The base form and the category are written after RemplisMotResultat, so the caller's values are
// the ones that stand. The fields are fixed arrays: snprintf cuts a text that is too long and
// still ends it with a zero.
Fiche FicheDe(const char* mot, const char* canon, const char* categorie, int noMot = 12, int noCateg = 45)
{
    Fiche f;
    f.RemplisMotResultat(noMot, mot, noCateg, nullptr, nullptr);
    std::snprintf(f.fCanon, sizeof f.fCanon, "%s", canon);
    std::snprintf(f.categorieMot, sizeof f.categorieMot, "%s", categorie);
    return f;
}

// A set of works with the definitions (1) and the synonyms (2), its window
// and the application recording.
struct Banc {
    // The order of the members matters: the works take the window's address, and the reference at
    // the end is looked up in the works, so both must already be built.
    FenOuvragesEnregistreuse fen;
    OuvragesEssai ouvrages{&fen, {TexoDefs::kDefinitions, TexoDefs::kSynonymes}};
    AppliEnregistreuse appli;
    CtrlEssai& definitions = *ouvrages.Essai(TexoDefs::kDefinitions);
};

TEST(CtrlDictionnaires, ConstructionEtOperationsDeBase)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    EXPECT_FALSE(c.monMotResultat.EstRempli());
    EXPECT_EQ(c.monNbResultats, 0);
    // A new controller has nothing to compute: the requirement appears with a word, a variant or a
    // state.
    EXPECT_FALSE(c.monCalculRequis);
    EXPECT_FALSE(c.EstSecondaire());
    EXPECT_EQ(c.DonneCtrlDefinitions(), nullptr);
    EXPECT_EQ(c.DonneCtrlOuvrages(), &b.ouvrages);
    EXPECT_EQ(c.DonneGenreAffichage(), 0);
    EXPECT_TRUE(c.DonneTexteComplementaire(0).EstVide());
    EXPECT_TRUE(c.DonneTexteArticle().EstVide());
    EXPECT_EQ(c.DonneListeResultats(), nullptr);
    EXPECT_EQ(c.DonneMotResultatSelectionne(), nullptr);
    EXPECT_TRUE(c.PeutCederLaPlace());
    // The genre is set straight on the test controller: with 1 in place of 0, it no longer agrees
    // to give up its place.
    c.genre = 1;
    EXPECT_FALSE(c.PeutCederLaPlace());
    c.MetsSecondaire(true);
    EXPECT_TRUE(c.EstSecondaire());
    c.MetsTexteAnnexe(U("annexe"));
    EXPECT_EQ(Utf8(c.DonneTexteAnnexe()), "annexe");
    // The icon: our artwork under the works' resource name, 24 x 24.
    ASSERT_NE(c.DonneImage(), nullptr);
    EXPECT_FALSE(c.DonneImage()->EstVide());
    EXPECT_EQ(c.DonneImage()->DonneTaille().largeur, 24);
    EXPECT_EQ(c.DonneImage()->DonneTaille().hauteur, 24);
}

TEST(CtrlDictionnaires, LeSecondConstructeurDonneLeVoletDesDefinitions)
{
    Banc b;
    // This controller is built beside the set, not by it, and receives the definitions' controller
    // as its third argument; the bench's own controller above answers null to the same question.
    CtrlEssai c(&b.ouvrages, TexoDefs::kAnalogies, &b.definitions);
    EXPECT_EQ(c.DonneCtrlDefinitions(), &b.definitions);
    EXPECT_FALSE(c.monMotResultat.EstRempli());
    EXPECT_EQ(c.monNbResultats, 0);
    EXPECT_FALSE(c.DonneImage()->EstVide());
}

TEST(CtrlDictionnaires, ResultatsCompteEtAResultats)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    const Fiche f = FicheDe("chat", "chat", "nom");
    c.ChangeMot(&f, UniChaine());
    EXPECT_EQ(c.DonneNbResultats(), 3);
    EXPECT_TRUE(c.AResultats());
    // The count is taken again when the word changes, so the new value needs the second ChangeMot,
    // even with the same record.
    c.monNbCompte = 0;
    c.ChangeMot(&f, UniChaine());
    EXPECT_FALSE(c.AResultats());
}

TEST(CtrlDictionnaires, MotSelectionneVideDonneLeMotParDefaut)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    EXPECT_TRUE(c.DonneMotParDefaut().EstVide());
    EXPECT_TRUE(c.DonneMotSelectionne().EstVide());
    Fiche enMacRoman;
    // The records hold their text in Mac Roman, where "â" is a single byte. The accented word
    // shows that the controller converts it on reading: taken as UTF-8, that byte would not give
    // "château" back.
    U("château").PreteCString(UniChaine::kCodageMacRoman, sizeof enMacRoman.mot, enMacRoman.mot);
    c.ChangeMot(&enMacRoman, UniChaine());
    EXPECT_EQ(Utf8(c.DonneMotSelectionne()), "château");
    // A selected text wins over the consulted word. An empty selection does not hide it: the
    // default word comes back, as the last check shows.
    c.ChangeSelection(nullptr, U("castel"));
    EXPECT_EQ(Utf8(c.DonneMotSelectionne()), "castel");
    c.ChangeSelection(nullptr, UniChaine());
    EXPECT_EQ(Utf8(c.DonneMotSelectionne()), "château");
}

TEST(CtrlDictionnaires, VarianteXSL)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    // The variant is empty from the start, so setting it to empty is no change and costs no
    // computation.
    c.ChangeVarianteXSL(UniChaine());
    EXPECT_FALSE(c.monCalculRequis);
    c.ChangeVarianteXSL(U("devinermot"));
    EXPECT_TRUE(c.monCalculRequis);
    EXPECT_EQ(Utf8(c.DonneVarianteXSL()), "devinermot");
    // The flag is lowered by hand, so that a second setting of the same value would be seen if it
    // raised it again.
    c.monCalculRequis = false;
    c.ChangeVarianteXSL(U("devinermot"));
    EXPECT_FALSE(c.monCalculRequis);
}

TEST(CtrlDictionnaires, TexteLigneResultat)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    EXPECT_TRUE(c.DonneTexteLigneResultat(false).EstVide());
    Fiche sansCanon = FicheDe("chat", "", "nom");
    c.ChangeMot(&sansCanon, UniChaine());
    EXPECT_TRUE(c.monMotResultat.EstRempli());
    // The line is built on the base form, not on the word typed: a filled record without one gives
    // an empty line rather than "chat".
    EXPECT_TRUE(c.DonneTexteLigneResultat(true).EstVide());
    Fiche f = FicheDe("chats", "chat", "n. m.");
    c.ChangeMot(&f, UniChaine());
    // The word is "chats" and the line reads "chat", followed by the category in brackets.
    EXPECT_EQ(Utf8(c.DonneTexteLigneResultat(false)), "chat (n. m.)");
    EXPECT_EQ(Utf8(c.DonneTexteLigneResultat(true)), "<b>chat</b> (n. m.)");
    std::snprintf(f.prefixe, sizeof f.prefixe, "%s", "l'");
    c.ChangeMot(&f, UniChaine());
    // The prefix is simply put before the base form, inside the bold tags: "l'" and "chat" give
    // "l'chat".
    EXPECT_EQ(Utf8(c.DonneTexteLigneResultat(true)), "<b>l'chat</b> (n. m.)");
}

TEST(CtrlDictionnaires, CalculeDeuxFoisCalculeUneFois)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    const Fiche f = FicheDe("chat", "chat", "nom");
    c.ChangeMot(&f, UniChaine());
    EXPECT_EQ(c.DonneNbResultats(), 3);
    EXPECT_TRUE(c.CalculeResultats());
    // The first call lifted the requirement, so this one returns false without computing, and the
    // counter stays at 1.
    EXPECT_FALSE(c.CalculeResultats());
    EXPECT_EQ(c.nbCalculs, 1);
    // A window that asks again as soon as it is told gets false.
    b.fen.redemande = true;
    c.ChangeMot(&f, UniChaine());
    EXPECT_TRUE(c.CalculeResultats());
    EXPECT_FALSE(b.fen.reponseRedemande);
    EXPECT_EQ(c.nbCalculs, 2);
    EXPECT_EQ(b.fen.appels.back(), "OuvrageDemandeReaffichage 1");
}

TEST(CtrlDictionnaires, RestaureEtatDUneAutreClasse)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    c.option = true;
    EtatAbstrait autre;
    // A state of another class changes neither the option nor the requirement, but the window is
    // still told, since it may have view data of its own to restore.
    c.RestaureEtat(&autre);
    EXPECT_TRUE(c.option);
    EXPECT_FALSE(c.monCalculRequis);
    EXPECT_EQ(b.fen.appels.back(), "OuvrageRetablitEtat 1");
    EXPECT_EQ(b.fen.dernierEtat, &autre);
    EtatOptionEssai propre;
    // The controller's own class of state is applied: its default option turns the true set above
    // into false, and the article has to be computed again.
    c.RestaureEtat(&propre);
    EXPECT_FALSE(c.option);
    EXPECT_TRUE(c.monCalculRequis);
    // A null state is accepted too and still reaches the window.
    c.RestaureEtat(nullptr);
    EXPECT_EQ(b.fen.appels.back(), "OuvrageRetablitEtat 1");
}

TEST(CtrlDictionnaires, MotsRemplacementSansSelection)
{
    Banc b;
    CtrlEssai& c = b.definitions;
    c.ChangeSelection(nullptr, U("félin"));
    // The index starts at 7, a value the call should not leave, so the 0 read afterwards was
    // really written.
    std::int32_t index = 7;
    std::list<UniChaine> formes;
    c.DonneMotsRemplacement(&index, formes);
    EXPECT_EQ(index, 0);
    ASSERT_EQ(formes.size(), 1u);
    EXPECT_EQ(Utf8(formes.front()), "félin");
}

TEST(CtrlDictionnaires, MotsRemplacementSansFormeConnue)
{
    // The lexicon is not loaded: the interface knows no form of the selected
    // word, and the selection's text is offered.
    Banc b;
    CtrlEssai& c = b.definitions;
    // The consulted word is a plural and the selection another word altogether, so an answer drawn
    // from the consulted word would be noticed.
    const Fiche consulte = FicheDe("chevaux", "cheval", "nom");
    c.ChangeMot(&consulte, UniChaine());
    Fiche jument = FicheDe("jument", "jument", "nom", 31);
    // The test controller returns this record as the selected one; the text passed on the next
    // line is what remains to offer when no form is found.
    c.selection = &jument;
    c.ChangeSelection(&jument, U("jument"));
    std::int32_t index = 7;
    std::list<UniChaine> formes;
    c.DonneMotsRemplacement(&index, formes);
    EXPECT_EQ(index, 0);
    ASSERT_EQ(formes.size(), 1u);
    EXPECT_EQ(Utf8(formes.front()), "jument");
}

TEST(ImageCommune, NomTypeEtDossier)
{
    const ImageCommune icone("IconeDictionnaire24.png");
    EXPECT_FALSE(icone.EstVide());
    EXPECT_EQ(icone.DonneType(), "png");
    EXPECT_TRUE(icone.DonneDossier().empty());
    // The name asks for a png and the file found is an svg. The type still follows the name, so it
    // does not tell the format of the file read.
    EXPECT_NE(icone.DonneFichier().find("IconeDictionnaire24.svg"), std::string::npos);
    const ImageCommune sansType("IconeDictionnaire24");
    EXPECT_FALSE(sansType.EstVide());
    // A name without an extension is completed with ".png" before the search.
    EXPECT_EQ(sansType.DonneNom(), "IconeDictionnaire24.png");
    const ImageCommune copie(icone);
    EXPECT_EQ(copie.DonneFichier(), icone.DonneFichier());
    // A missing image leaves the icon empty.
    ImageCommune absente("Images/IconeInexistante.gif");
    EXPECT_TRUE(absente.EstVide());
    // The folder and the type are cut from the name alone, so they are known even when no file
    // answers to it; the size then stays 0.
    EXPECT_EQ(absente.DonneDossier(), "Images");
    EXPECT_EQ(absente.DonneType(), "gif");
    EXPECT_EQ(absente.DonneTaille().largeur, 0);
    EXPECT_TRUE(absente.Charge("IconeDictionnaire24.png"));
    EXPECT_EQ(absente.DonneTaille().largeur, 24);
    // A failed load does not keep the previous picture: the icon, filled just before, is empty
    // again.
    EXPECT_FALSE(absente.Charge(""));
    EXPECT_TRUE(absente.EstVide());
}

TEST(CtrlDictionnaires, OuvreOuvrageEtConsulteMot)
{
    Banc b;
    const Fiche f = FicheDe("chien", "chien", "nom");
    // The base controller does not show the work itself: it passes the number, the text and the
    // record on to the application.
    b.definitions.OuvreOuvrage(TexoDefs::kSynonymes, U("chien"), &f);
    ASSERT_EQ(b.appli.appels.size(), 1u);
    EXPECT_EQ(b.appli.appels[0], "OuvreDictionnaires 2 chien -1 0");
    ASSERT_NE(b.appli.fiche, nullptr);
    EXPECT_STREQ(b.appli.fiche->mot, "chien");
    // Consulting a word stays within the controller, which takes the text as if typed and computes
    // at once, without waiting for the window.
    b.definitions.ConsulteMot(U("loup"));
    EXPECT_EQ(b.definitions.textesTapes, std::vector<std::string>{"loup"});
    EXPECT_EQ(b.definitions.nbCalculs, 1);
}

// The guides' table of a test: rule r has entry r + 1000.
struct GuidesEssai : ServicesGuides {
    // The shift of 1000 makes a translated number easy to tell from a raw one: rule 234 becomes
    // article 1234, while a number that is already an article's passes unchanged.
    int DonneIndexGuidePourRegle(int regle) override { return regle + 1000; }
    bool AArticlePourRegle(int regle) override { return regle != 0xFFFF; }
};

TEST(CtrlDictionnaires, TraiteLienSelonSonGenre)
{
    GuidesEssai guides;
    ServicesGuides* ancien = DonneServicesGuides();
    // The services are shared by the whole program, so the former ones are kept and put back at
    // the end of the test.
    InstalleServicesGuides(&guides);
    struct Cas {
        const char* lien;
        const char* appli;  // the application's request; empty: none
        const char* tape;   // the text consulted; empty: none
    };
    // The prefix decides the route, and the rest is percent-decoded as UTF-8: %C3%A9 gives "é".
    // After "motcliquay_" the text stops at the slash, so "mot/x" gives "mot". A link with no
    // known prefix is consulted as it stands, and missing parts count as 0 or as an empty text
    // without making the link fail.
    const Cas cas[] = {
        {"homographe_12_45_ch%C3%A2teau", "OuvreDictionnaires 0 château -1 0", ""},
        {"versvedette_12_45_maison", "OuvreDictionnaires 0 maison -1 65536", ""},
        {"guides_646", "OuvreGuidesArticle 646 0", ""},
        {"guides_314_INFORMATIQUE", "OuvreGuidesArticle 314 0 INFORMATIQUE", ""},
        {"guidesnoabs_234", "OuvreGuidesArticle 1234 0", ""},
        {"motcliquay_mot/x", "", "mot"},
        {"motcliquay_l%27%C3%A9t%C3%A9", "", "l'été"},
        {"wikipedia:Ch%C3%A2teau", "AfficheEtatDictionnaires 10 Château", ""},
        {"un texte quelconque", "", "un texte quelconque"},
        // Links without their parts: numbers 0, empty texts.
        {"homographe_", "OuvreDictionnaires 0  -1 0", ""},
        {"versvedette_12", "OuvreDictionnaires 0  -1 65536", ""},
        {"guides_", "OuvreGuidesArticle 0 0", ""},
        {"guidesnoabs_", "OuvreGuidesArticle 1000 0", ""},
        {"motcliquay_", "", ""},
    };
    for (const Cas& c : cas) {
        // A new bench for each link keeps the counts of one row out of the next and allows the
        // checks for exactly one request.
        Banc b;
        EXPECT_TRUE(b.definitions.TraiteLien(U(c.lien))) << c.lien;
        if (*c.appli != '\0') {
            ASSERT_EQ(b.appli.appels.size(), 1u) << c.lien;
            EXPECT_EQ(b.appli.appels[0], c.appli) << c.lien;
        } else {
            EXPECT_TRUE(b.appli.appels.empty()) << c.lien;
        }
        // The bare "motcliquay_" still consults a text, an empty one. The table's empty column
        // would read as no consultation, so the prefix is tested separately.
        if (std::string(c.lien).rfind("motcliquay_", 0) == 0 || *c.tape != '\0') {
            ASSERT_EQ(b.definitions.textesTapes.size(), 1u) << c.lien;
            EXPECT_EQ(b.definitions.textesTapes[0], c.tape) << c.lien;
        } else {
            EXPECT_TRUE(b.definitions.textesTapes.empty()) << c.lien;
        }
    }
    InstalleServicesGuides(ancien);
}

TEST(CtrlDictionnaires, LienVersUneEntreePorteSaFiche)
{
    // The lexicon is not loaded here: the record keeps the link's numbers
    // (a number of more than nine digits stops at 999,999,999).
    const struct {
        // The second link has a number of ten digits, 9,999,999,999, which a 32-bit int cannot
        // hold: it is held at 999,999,999 instead of wrapping round to some other word's number.
        const char* lien;
        const char* mot;
        int noMot;
        int noCateg;
    } cas[] = {
        {"versvedette_4567_45_maison", "maison", 4567, 45},
        {"homographe_9999999999_3_chat", "chat", 999999999, 3},
    };
    for (const auto& c : cas) {
        Banc b;
        EXPECT_TRUE(b.definitions.TraiteLien(U(c.lien))) << c.lien;
        // The later lines read through this pointer, so a link that brought no record has to stop
        // the test here.
        ASSERT_NE(b.appli.fiche, nullptr) << c.lien;
        EXPECT_STREQ(b.appli.fiche->mot, c.mot) << c.lien;
        EXPECT_EQ(b.appli.fiche->noMot, c.noMot) << c.lien;
        EXPECT_EQ(b.appli.fiche->noCateg, c.noCateg) << c.lien;
    }
}

TEST(CtrlDictionnaires, LienWikipediaDonneLaFicheALEncyclopedie)
{
    FenOuvragesEnregistreuse fen;
    // The set includes the encyclopedia this time, which lets the test look at what its controller
    // receives; the usual bench does not have it.
    OuvragesEssai ouvrages(&fen, {TexoDefs::kDefinitions, TexoDefs::kWikipedia});
    AppliEnregistreuse appli;
    CtrlEssai& definitions = *ouvrages.Essai(TexoDefs::kDefinitions);
    EXPECT_TRUE(definitions.TraiteLien(U("wikipedia:Paris")));
    CtrlEssai& encyclopedie = *ouvrages.Essai(TexoDefs::kWikipedia);
    // The list holds the word a single time: the encyclopedia is given its word once, by the link,
    // and the application is then asked to show the work.
    EXPECT_EQ(encyclopedie.mots, std::vector<std::string>{"Paris"});
    EXPECT_EQ(encyclopedie.textes, std::vector<std::string>{"Paris"});
    // The record comes from the link's text and not from the lexicon, so both its numbers are 0.
    EXPECT_EQ(encyclopedie.monMotResultat.noMot, 0);
    EXPECT_EQ(encyclopedie.monMotResultat.noCateg, 0);
    ASSERT_EQ(appli.appels.size(), 1u);
    EXPECT_EQ(appli.appels[0], "AfficheEtatDictionnaires 10 Paris");
    ASSERT_NE(appli.fiche, nullptr);
    EXPECT_STREQ(appli.fiche->mot, "Paris");
}

TEST(CtrlDictionnaires, LaFicheDUnLienEstLibereeMemeSiLAppliLeve)
{
    Banc b;
    // The test application now throws on a request. The controller must let the exception through
    // to its caller and not turn it into a plain refusal, for both kinds of link that build a
    // record.
    b.appli.leve = true;
    EXPECT_THROW(b.definitions.TraiteLien(U("versvedette_12_45_maison")), std::runtime_error);
    EXPECT_THROW(b.definitions.TraiteLien(U("homographe_12_45_maison")), std::runtime_error);
}

TEST(CtrlDictionnaires, SansApplicationLesLiensNeFontRien)
{
    // The usual bench is not used here because it brings an application with it.
    FenOuvragesEnregistreuse fen;
    OuvragesEssai ouvrages(&fen, {TexoDefs::kDefinitions});
    // This holds only if the applications of earlier tests withdrew when they were destroyed, so
    // it is checked before the links are tried.
    ASSERT_EQ(IAppliDictionnaires::DonneInstance(), nullptr);
    CtrlEssai& c = *ouvrages.Essai(TexoDefs::kDefinitions);
    // The links are still recognised and answer true: having no application to ask is not the same
    // as an unknown link, and the caller need not try anything else.
    for (const char* lien : {"homographe_1_2_a", "versvedette_1_2_a", "guides_3", "guidesnoabs_4", "wikipedia:A"})
        EXPECT_TRUE(c.TraiteLien(U(lien))) << lien;
    EXPECT_TRUE(DonneNomCommande(0).EstVide());
}

TEST(CtrlDictionnaires, NomCommandeParLApplication)
{
    // Building the application is enough to make it the current instance; the name is then asked
    // of it by number.
    AppliEnregistreuse appli;
    EXPECT_EQ(Utf8(DonneNomCommande(13)), "commande 13");
}

TEST(CtrlDictionnaires, LigneDeResultat)
{
    Fiche f = FicheDe("chats", "chat", "n. m.");
    std::snprintf(f.categorieMotPourTri, sizeof f.categorieMotPourTri, "%s", "nom");
    std::snprintf(f.prefixe, sizeof f.prefixe, "%s", "les ");
    f.masqueFormat = 0x24;
    {
        // Without the second argument the prefix stays out of the text, although the record has
        // one. The category for sorting is held apart from the one displayed, "nom" against "n.
        // m.".
        const CtrlDictionnaires::MotResultat ligne(f);
        EXPECT_EQ(Utf8(ligne.monTexte), "chats");
        EXPECT_EQ(Utf8(ligne.maCategorie), "n. m.");
        EXPECT_EQ(Utf8(ligne.maCategoriePourTri), "nom");
        // The test has set no frequency yet and the line reads -1, so it cannot be mistaken for a
        // true frequency of 0.
        EXPECT_EQ(ligne.maFrequence, -1);
        EXPECT_EQ(ligne.monMasque, 0x24u);
        ASSERT_NE(ligne.monMotResultat, nullptr);
        EXPECT_STREQ(ligne.monMotResultat->mot, "chats");
    }
    f.freq = 812;
    // With the affixes asked for, the text is "les " followed by "chats". The space belongs to the
    // prefix; the line adds none.
    const CtrlDictionnaires::MotResultat avecAffixes(f, true);
    EXPECT_EQ(Utf8(avecAffixes.monTexte), "les chats");
    EXPECT_EQ(avecAffixes.maFrequence, 812);
}

TEST(CtrlDictionnaires, CompleteMotResultatSiRempli)
{
    Banc b;
    Fiche vide;
    // An unfilled record is left alone, so a caller may pass one without testing it first.
    CompleteMotResultatSiRempli(b.definitions, vide);
    EXPECT_FALSE(vide.EstRempli());
    // Without the lexicon a set record is kept as it is.
    Fiche f = FicheDe("chat", "chat", "nom", 88, 45);
    // The record is completed in place, so a lookup that finds nothing must not wipe it: the
    // number, the category and the null leMot all stay as they were.
    CompleteMotResultatSiRempli(b.definitions, f);
    EXPECT_EQ(f.noMot, 88);
    EXPECT_STREQ(f.categorieMot, "nom");
    EXPECT_EQ(f.leMot, nullptr);
}

}  // namespace
