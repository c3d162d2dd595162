/*
 * Checks how the encyclopedia controller classifies addresses, extracts titles from them, and
 * turns the current address into headers, menu labels and saved states. The expected addresses are
 * built from the host the test server helper gives, in an http form and in a "wikipedia:" form
 * that the controller treats as the same page. Each controller test makes its own controller,
 * moves it with ChangeMot, ChangeAdresse or RestaureEtat, then reads the texts derived from the
 * address it now holds. Order matters inside a test, because an address change depends on the
 * address before it and a file page borrows the title of the article visited earlier. The last
 * test alone relies on a real page builder loaded from the plug-in folder.
 */
#include "dictionaries/window/CtrlWikipedia.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/constants/ConstantesEncyclopedie.h"
#include "dictionaries/window/EtatWikipedia.h"
#include "dictionaries/window/IParserWikipedia.h"
#include "platform/plugins/DossierPlugIns.h"
#include "tests/dictionaries/window/encyclopedie/ServeurEncyclopedie.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}
UniChaine U(const std::string& s)
{
    return UniChaine(s, UniChaine::kCodageUTF8);
}

// Must stay above the two prefixes below: namespace-scope strings in one source file are
// initialised from top to bottom, and both are built from this one.
const std::string H = encyclopedie_essai::Hote();
const std::string kArticle = "http://" + H + "/wiki/";
const std::string kSchemaArticle = "wikipedia:" + H + "/wiki/";

// A controller without owner (no window is told) and without builder.
std::unique_ptr<CtrlWikipedia> Ctrl()
{
    return std::make_unique<CtrlWikipedia>(nullptr, std::string());
}

TEST(AdressesWikipedia, LaConfigurationVientDeLEnvironnement)
{
    // An ASSERT, so the test stops here and does not compare the base address if the helper
    // reports a negative value.
    ASSERT_GE(encyclopedie_essai::Ecoute(), 0);
    EXPECT_EQ(Utf8(kBaseArticleWikipedia), kArticle);
}

TEST(AdressesWikipedia, Classes)
{
    // At most one flag is true in a row. A fragment takes precedence, so "Chat#Alimentation" is an
    // anchor and not an article. "Portail:Chats" counts as an article, but a second colon, as in
    // "Portail:Chats:Races", leaves it in no class, as does another host with the same /wiki/
    // path. The bare article prefix is still an article, which matters because a controller
    // without a word holds exactly that address.
    struct Cas {
        std::string adresse;
        bool interne, fichier, article, ancre;
    } cas[] = {
        {kArticle + "Chat", false, false, true, false},
        {kSchemaArticle + "Chat", false, false, true, false},
        {"http://" + H + "/w/index.php?title=Chat", false, false, true, false},
        {kArticle + "Chat#Alimentation", false, false, false, true},
        {kArticle + "Portail:Chats", false, false, true, false},
        {kSchemaArticle + "Portail:Chats", false, false, true, false},
        {kArticle + "Portail:Chats:Races", false, false, false, false},
        {kArticle + "Portail:Chats#Races", false, false, false, true},
        {kArticle + "Discussion:Chat", false, false, false, false},
        {kArticle + "Fichier:Chat.jpg", false, true, false, false},
        {"wikipedia:" + H + "/w/index.php?title=Fichier:Chat.jpg", false, true, false, false},
        {"wikipedia:elvorin/PageWiki.css", true, false, false, false},
        {"http://elvorin/x", true, false, false, false},
        {"http://ailleurs.invalid/wiki/Chat", false, false, false, false},
        {"", false, false, false, false},
        {kArticle, false, false, true, false},
    };
    // Every address goes through all four predicates, so a row also proves that the other classes
    // reject it.
    for (const Cas& c : cas) {
        const UniChaine a = U(c.adresse);
        EXPECT_EQ(CtrlWikipedia::EstAdresseInterne(a), c.interne) << c.adresse;
        EXPECT_EQ(CtrlWikipedia::EstAdresseFichier(a), c.fichier) << c.adresse;
        EXPECT_EQ(CtrlWikipedia::EstAdresseArticle(a), c.article) << c.adresse;
        EXPECT_EQ(CtrlWikipedia::EstAdresseAncre(a), c.ancre) << c.adresse;
    }
    // Without a mirror there is no information page: its empty prefix
    // matches nothing.
    EXPECT_TRUE(kBaseMiroirWikipedia.EstVide());
}

TEST(AdressesWikipedia, Titres)
{
    // Titles are percent-decoded as UTF-8 and underscores become spaces: "C%C3%B4te_d'Ivoire" has
    // C3 B4 joined into one "ô". The "Fichier:" prefix is dropped. An invalid escape is kept as
    // typed while the rest is still converted, so "%ZZ_%" gives "%ZZ %".
    struct Cas {
        std::string adresse, titre;
    } cas[] = {
        {kArticle + "C%C3%B4te_d'Ivoire", "Côte d'Ivoire"},
        {kArticle + "Fichier:Chat.jpg", "Chat.jpg"},
        {"wikipedia:elvorin/Page_Wiki.css", "Page Wiki.css"},
        {"http://elvorin/Aide", "Aide"},
        {kArticle, ""},
        {"http://x", ""},
        {kArticle + "%ZZ_%", "%ZZ %"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf8(CtrlWikipedia::DonneTitreAdresse(U(c.adresse))), c.titre) << c.adresse;
}

TEST(CtrlWikipedia, OuvrageEtSesReponsesFixes)
{
    auto ctrl = Ctrl();
    EXPECT_EQ(Utf8(ctrl->DonneTitreResultats(3)), "Wikipédia");
    EXPECT_EQ(ctrl->DonneGenreOuvrage(), 2);
    EXPECT_EQ(ctrl->DonneGenreAffichage(), 1);
    EXPECT_EQ(ctrl->DonneTypeDictionnaire(), TexoDefs::kWikipedia);
    EXPECT_FALSE(ctrl->PeutCederLaPlace());
    EXPECT_EQ(ctrl->DonneNbResultats(), 0);
    // AResultats is true even though the count just above is 0, so the count cannot serve as a
    // test for an empty work.
    EXPECT_TRUE(ctrl->AResultats());
    EXPECT_FALSE(ctrl->ALecteurWiki());
    ASSERT_NE(ctrl->DonneImage(), nullptr);
    EXPECT_EQ(ctrl->DonneImage()->DonneNom(), "Wiki.png") << "the work's own icon";
    EXPECT_FALSE(ctrl->DonneImage()->EstVide());
    std::string page = "<head></head>";
    // With no builder, page insertion, file page construction and the adult content check all
    // answer false, even for a page that has a head.
    EXPECT_FALSE(ctrl->InsereEntete(page));
    EXPECT_FALSE(ctrl->ConstruisPageFichier(page));
    EXPECT_FALSE(ctrl->ContientContenuAdulte("Portail:Pornographie"));
}

TEST(CtrlWikipedia, AdresseDuMotApostrophesDroites)
{
    auto ctrl = Ctrl();
    InterfaceAnalexAbs::MotResultat fiche;
    // "Côte d’Ivoire" in Mac Roman, the apostrophe typographic.
    fiche.RemplisMotResultat(0, "C\x99te d\xD5Ivoire", 0, nullptr, nullptr);
    ctrl->ChangeMot(&fiche, UniChaine());
    // Bytes 99 and D5 are "ô" and the curly apostrophe in Mac Roman; the address carries the "ô"
    // in UTF-8 and a straight apostrophe.
    EXPECT_EQ(Utf8(ctrl->DonneAdresse()), kArticle + "Côte d'Ivoire");
    EXPECT_EQ(Utf8(ctrl->DonneTitreArticle()), "Côte d'Ivoire");
    EXPECT_TRUE(ctrl->CalculeResultats());
    EXPECT_FALSE(ctrl->CalculeResultats()) << "computed once";

    // A null entry is accepted and brings the controller back to the bare article prefix.
    ctrl->ChangeMot(nullptr, UniChaine());
    EXPECT_EQ(Utf8(ctrl->DonneAdresse()), kArticle);
    EXPECT_EQ(Utf8(ctrl->DonneTitreArticle()), "");
    EXPECT_EQ(Utf8(ctrl->DonneTexteAnnexe()), "");
}

TEST(CtrlWikipedia, PageFichierTitreEnTeteEtMenu)
{
    auto ctrl = Ctrl();
    // The article has to be visited first: the file pages below take "Chat" in their labels from
    // it, not from their own address.
    ASSERT_TRUE(ctrl->ChangeAdresse(U(kArticle + "Chat")));
    ASSERT_TRUE(ctrl->ChangeAdresse(U(kSchemaArticle + "Fichier:Chat.jpg")));
    // The address was given in its "wikipedia:" form and is stored in its http form.
    EXPECT_EQ(Utf8(ctrl->DonneAdresse()), kArticle + "Fichier:Chat.jpg");
    EXPECT_EQ(Utf8(CtrlWikipedia::DonneTitreAdresse(ctrl->DonneAdresse())), "Chat.jpg");
    EXPECT_EQ(Utf8(ctrl->DonneTexteResultat(UniChaine(), false)), "Image Wikipédia - Chat : Chat.jpg");
    EXPECT_EQ(Utf8(ctrl->DonneEtiquetteMenu()), "Chat - Image Wikipédia : Chat.jpg");
    EXPECT_EQ(Utf8(ctrl->DonneTexteAnnexe()), "Chat : Chat.jpg");
    EXPECT_EQ(Utf8(ctrl->DonneTitreArticle()), "Chat") << "a file page keeps the article's title";

    // A file title of 25 characters is cut to 20 in the menu.
    ASSERT_TRUE(ctrl->ChangeAdresse(U(kArticle + "Fichier:ABCDEFGHIJKLMNOPQRSTU.jpg")));
    // The title is 21 letters plus ".jpg". The cut falls after the T, so the extension goes too,
    // and "(...)" is added beyond the 20 characters kept.
    EXPECT_EQ(Utf8(ctrl->DonneEtiquetteMenu()), "Chat - Image Wikipédia : ABCDEFGHIJKLMNOPQRST(...)");
}

TEST(CtrlWikipedia, AncrePortailEtAutres)
{
    auto ctrl = Ctrl();
    struct Cas {
        std::string adresse, entete, menu;
    } cas[] = {
        {kArticle + "Chat#Alimentation", "Encyclopédie Wikipédia - Chat", "Chat#Alimentation - Encyclopédie Wikipédia"},
        {kArticle + "Portail:Chats", "Encyclopédie Wikipédia - Portail:Chats",
         "Portail:Chats - Encyclopédie Wikipédia"},
        {kArticle + "Discussion:Chat", "Discussion:Chat", ""},
        {kArticle + "Portail:Chats:Races", "Portail:Chats:Races", ""},
        {"wikipedia:elvorin/Erreur", "Erreur", "Erreur"},
    };
    // One controller serves all rows, and ChangeAdresse returns false for the address already
    // held, so neighbouring rows must differ. For an anchor the header shows only "Chat" while the
    // menu keeps "Chat#Alimentation".
    for (const Cas& c : cas) {
        ASSERT_TRUE(ctrl->ChangeAdresse(U(c.adresse))) << c.adresse;
        EXPECT_EQ(Utf8(ctrl->DonneTexteResultat(UniChaine(), true)), c.entete) << c.adresse;
        EXPECT_EQ(Utf8(ctrl->DonneEtiquetteMenu()), c.menu) << c.adresse;
    }
}

TEST(CtrlWikipedia, LaMemeAdresseDeuxFois)
{
    auto ctrl = Ctrl();
    InterfaceAnalexAbs::MotResultat fiche;
    fiche.RemplisMotResultat(0, "chat", 0, nullptr, nullptr);
    ctrl->ChangeMot(&fiche, UniChaine());
    // Computing clears the stale flag; without this step the check after the second ChangeMot
    // could not tell whether that call had set it.
    ASSERT_TRUE(ctrl->CalculeResultats());
    ctrl->ChangeMot(&fiche, UniChaine());
    EXPECT_FALSE(ctrl->EstCalculRequis()) << "the same address does not mark the results stale";
    EXPECT_FALSE(ctrl->ChangeAdresse(U(kSchemaArticle + "chat"))) << "its scheme form is the same address";
    EXPECT_FALSE(ctrl->ChangeAdresse(U(kArticle + "chat")));
    EXPECT_TRUE(ctrl->ChangeAdresse(U(kArticle + "chien")));
}

TEST(CtrlWikipedia, EtatsCreesEtRestaures)
{
    auto ctrl = Ctrl();
    ASSERT_TRUE(ctrl->ChangeAdresse(U(kArticle + "Maison")));
    // The caller owns the state CreeEtat returns; the cast pointer below only borrows it and must
    // not outlive it.
    std::unique_ptr<EtatAbstrait> etat(ctrl->CreeEtat());
    auto* wiki = dynamic_cast<EtatWikipedia*>(etat.get());
    ASSERT_NE(wiki, nullptr);
    EXPECT_EQ(Utf8(wiki->DonneAdresse()), kArticle + "Maison");
    EXPECT_EQ(Utf8(wiki->monTexte), "Maison - Encyclopédie Wikipédia");
    wiki->maPositionDefilement = 120;

    ASSERT_TRUE(ctrl->ChangeAdresse(U(kArticle + "Chat")));
    // Clears the stale flag, so that EstCalculRequis being true after the restore is due to
    // RestaureEtat itself.
    ctrl->CalculeResultats();
    ctrl->RestaureEtat(wiki);
    EXPECT_EQ(Utf8(ctrl->DonneAdresse()), kArticle + "Maison");
    EXPECT_EQ(ctrl->DonnePositionARetablir(), 120.0f);
    EXPECT_TRUE(ctrl->EstCalculRequis());

    // Another class of state, or none: the word's address.
    EtatAbstrait autre;
    autre.maPositionDefilement = 7;
    // The scroll position is taken from any class of state, here 7, while the address falls back
    // to the bare prefix because no word was ever set.
    ctrl->RestaureEtat(&autre);
    EXPECT_EQ(Utf8(ctrl->DonneAdresse()), kArticle);
    EXPECT_EQ(ctrl->DonnePositionARetablir(), 7.0f);
    // Removes the 7 left by the previous restore, so the null state is checked from a known
    // position.
    ctrl->MetsPositionARetablir(0);
    ctrl->RestaureEtat(nullptr);
    EXPECT_EQ(ctrl->DonnePositionARetablir(), 0.0f);
    EtatWikipedia vide{UniChaine()};
    // Moves away from the bare prefix first; otherwise the final check would hold even if the
    // restore did nothing.
    ctrl->ChangeAdresse(U(kArticle + "Chat"));
    ctrl->RestaureEtat(&vide);
    EXPECT_EQ(Utf8(ctrl->DonneAdresse()), kArticle);
}

TEST(CtrlWikipedia, LeLecteurDuDossierDesPlugIns)
{
    CtrlWikipedia ctrl(nullptr);
    // An ASSERT, since every later step needs the builder; on failure the message shows the path
    // where it was expected.
    ASSERT_TRUE(ctrl.ALecteurWiki()) << plat::CheminPluginApplication(kNomPluginLecteurWiki);
    ASSERT_TRUE(ctrl.ChangeAdresse(U(kArticle + "Maison")));
    std::string page = "<html><head><title>M</title></head><body/></html>";
    ASSERT_TRUE(ctrl.InsereEntete(page));
    EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
    std::string sansTete = "<html><body/></html>";
    ::testing::internal::CaptureStderr();
    // The capture has to start before this call. A page without a head is refused in three visible
    // ways: false is returned, the current address is written to stderr, and the caller's string
    // is emptied.
    EXPECT_FALSE(ctrl.InsereEntete(sansTete));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(kArticle + "Maison"), std::string::npos);
    EXPECT_TRUE(sansTete.empty());
    // The portal link is recognised in raw page HTML, with its title still percent-encoded.
    EXPECT_TRUE(ctrl.ContientContenuAdulte("<a href=\"/wiki/Portail:Sexualit%C3%A9_et_sexologie\">"));
    // ConstruisPageFichier receives only the output string, so the file it describes comes from
    // the address set here: "Dessin.svg" yields an image name ending in "Dessin.svg.png".
    ASSERT_TRUE(ctrl.ChangeAdresse(U(kArticle + "Fichier:Dessin.svg")));
    std::string image = "";
    ASSERT_TRUE(ctrl.ConstruisPageFichier(image));
    EXPECT_NE(image.find("/99px-Dessin.svg.png"), std::string::npos);
    // A plug-in folder that is not one: no builder, the work still runs.
    CtrlWikipedia sans(nullptr, "/dossier/absent/LecteurWiki.plugin");
    EXPECT_FALSE(sans.ALecteurWiki());
}

}  // namespace
