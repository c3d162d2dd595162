// The dictionaries window as a person sees it: opened on «maisons» by the
// application, its picture kept; «chat» typed into the search field through
// the X test extension and Return; the back arrow and its menu; Alt+Left
// back to «maisons»; at each step the window's tree dump equals the one the
// same steps give without a display. The tree dumps and pictures of each
// step are kept in the test's folder for a person to look at.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/Souligne.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/DSelectionTableView.h"
#include "app/shell/FenProposition.h"
#include "app/shell/TexoSearchField.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/conjugaison/ConjugView.h"
#include "dictionaries/window/conjugaison/ConjugueurMatrix.h"
#include "dictionaries/window/conjugaison/GestionnaireFormesEuphoniques.h"
#include "dictionaries/window/conjugaison/TabConjugaison.h"
#include "dictionaries/window/fenetre/FenBibliotheque.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/PileOngletsArticles.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "platform/appleevents/PortEvenementsAE.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/FabriquePairs.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/gtk/FabriquePairsGtk.h"
#include "platform/ui/gtk/VueListeGtk.h"
#include "tests/dictionaries/window/fenetre/gtk/EcranDictionnaires.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"

namespace {

using namespace std::chrono_literals;

using ecran_dictionnaires::LigneDe;
using ecran_dictionnaires::Prepare;

// The same steps without a display (no peer for the windows made
// meanwhile), from settings of their own as fresh as the screen run's: the
// window's tree dump once opened on «maisons», after «chat» searched from
// the search field, after Alt+Left.
std::vector<std::string> DumpsSansEcran(const std::string& dossier)
{
    std::vector<std::string> dumps;
    ecran_dictionnaires::SansEcran(dossier, [&] {
        CtrlApp application;
        application.Lance();
        AppliElvorin* appli = application.DonneAppli();
        if (appli != nullptr) {
            appli->OuvreDictionnaires(0, UniChaine("maisons", UniChaine::kCodageUTF8),
                                      static_cast<IAgentTexteur*>(nullptr),
                                      static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
            auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
            if (fen != nullptr) {
                FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
                plat::ui::Fenetre& f = *fen->DonneFenetre();
                dumps.push_back(plat::ui::DumpArbre(f));
                cocoa.vedette()->setStringValue("chat");
                cocoa.vedette()->Clique();
                dumps.push_back(plat::ui::DumpArbre(f));
                f.ToucheEvenement({plat::ui::kToucheGauche, plat::ui::kModOption});
                dumps.push_back(plat::ui::DumpArbre(f));
                f.Ferme();
            }
        }
    });
    return dumps;
}

TEST(DictionnairesGtk, MaisonsThenChatTypedThenAltLeftBackToMaisons)
{
    const std::string dossier = Prepare("maisons");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    // Headless first: the dumps on screen are to equal these at each step.
    const std::vector<std::string> sansEcran = DumpsSansEcran(dossier);
    ASSERT_EQ(sansEcran.size(), 3u);
    for (std::size_t i = 0; i < sansEcran.size(); ++i)
        std::ofstream(dossier + "/sans-ecran-" + std::to_string(i + 1) + ".arbre.txt") << sansEcran[i];
    CtrlApp application;
    application.Lance();
    AppliElvorin* appli = application.DonneAppli();
    ASSERT_NE(appli, nullptr);
    appli->OuvreDictionnaires(0, UniChaine("maisons", UniChaine::kCodageUTF8), static_cast<IAgentTexteur*>(nullptr),
                              static_cast<const InterfaceAnalexAbs::MotResultat*>(nullptr), -1, 0);
    auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(700ms);

    EXPECT_EQ(f.Titre(), "Elvorin - Dictionnaires");
    EXPECT_EQ(cocoa.vedette()->stringValue(), "maisons");
    // The form searched, its reading «maison» chosen.
    const long choisie = cocoa.motsProchesView()->LigneChoisie();
    ASSERT_GE(choisie, 0);
    const CtrlBibliotheque::MotResultat* ligne =
        cocoa.listeResultatsModele()[static_cast<std::size_t>(choisie)].objetMot;
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(std::string(ligne->monCanon.PreteCString(UniChaine::kCodageUTF8)), "maison");
    const DSelectionTableView& ouvrages = *cocoa.listeOuvragesView();
    EXPECT_GE(LigneDe(ouvrages, "Anagrammes"), 0);
    const long synonymes = LigneDe(ouvrages, "Synonymes");
    ASSERT_GE(synonymes, 0);
    // The counts are a column of their own on screen: the thesaurus's count
    // for «maison» is shown beside its work.
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return !ouvrages.TexteCellule(synonymes, 1).empty(); }));
    const auto* liste = plat::ui::gtk::VueListeGtk::De(ouvrages);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->NombreColonnes(), 2);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste->TexteAffiche(synonymes, 1).has_value(); }));
    EXPECT_EQ(liste->TexteAffiche(synonymes, 1), ouvrages.TexteCellule(synonymes, 1));
    // The toolbar «dictionnaires» over the window: its items' buttons in
    // the title bar, each enabled as the item is.
    auto* w = static_cast<GtkWindow*>(plat::ui::gtk::FenetreGtkDe(f));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(f.BarreOutilsFenetre(), cocoa.barreOutils());
    for (const char* id : {"Vedette", "Navigation", "MotHasard", "Impr", "Gram"}) {
        SCOPED_TRACE(id);
        GtkWidget* b = essai_ecran::BoutonOutil(gtk_window_get_titlebar(w), id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(gtk_widget_get_sensitive(b) != FALSE, cocoa.barreOutils()->ElementDIdentifiant(id)->EstActif());
    }
    // «maisons»: the anagrams always count the proper nouns and, as the
    // tab's punctuation box is on by default, the words with punctuation.
    const long anagrammes = LigneDe(ouvrages, "Anagrammes");
    EXPECT_EQ(ouvrages.TexteCellule(anagrammes, 1), "2");
    std::ofstream(dossier + "/dictionnaires-maisons.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[0]);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/dictionnaires-maisons.png"));

    // «chat» typed into the search field, then Return.
    essai_ecran::ServeurX x;
    ASSERT_TRUE(x.Ouvert());
    cocoa.vedette()->setStringValue("");
    ASSERT_TRUE(x.DonneClavier(f));
    // A click in the search field gives it the keys.
    const plat::ui::Rect champ = cocoa.vedette()->VersFenetre(cocoa.vedette()->Limites());
    ASSERT_TRUE(x.Clique(f, {champ.x + champ.largeur / 2, champ.y + champ.hauteur / 2}));
    essai_ecran::Laisse(200ms);
    for (KeySym k : {XK_c, XK_h, XK_a, XK_t}) x.Frappe(k);
    x.Frappe(XK_Return);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return cocoa.vedette()->stringValue() == "chat" && cocoa.motsProchesView()->TexteCellule(0, 0) == "chat";
    })) << "«"
        << cocoa.vedette()->stringValue() << "» «" << cocoa.motsProchesView()->TexteCellule(0, 0) << "»";
    EXPECT_TRUE(cocoa.flechesGauche()->EstActif());
    plat::ui::Menu& arriere = *cocoa.flechesGauche()->MenuBouton();
    cocoa.menuNeedsUpdate(arriere);
    ASSERT_FALSE(arriere.Elements().empty());
    EXPECT_NE(arriere.Elements()[0]->Titre().find("maison"), std::string::npos) << arriere.Elements()[0]->Titre();
    std::ofstream(dossier + "/chat.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[1]);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/chat.png"));

    // Alt+Left: «maisons» again, «maison» selected.
    x.Touche(XK_Left, {XK_Alt_L});
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return cocoa.vedette()->stringValue() == "maisons"; }))
        << cocoa.vedette()->stringValue();
    essai_ecran::Laisse(700ms);
    EXPECT_EQ(cocoa.motsProchesView()->LigneChoisie(), choisie);
    std::ofstream(dossier + "/retour.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_EQ(plat::ui::DumpArbre(f), sansEcran[2]);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/retour.png"));

    // «maison» consulted: its anagrams «aimons», «amnios», itself and a
    // proper noun are counted on screen.
    cocoa.lanceNouvelleRecherche("maison", nullptr);
    ASSERT_TRUE(essai_ecran::AttendsQue([&] { return liste->TexteAffiche(anagrammes, 1) == std::string("4"); }))
        << liste->TexteAffiche(anagrammes, 1).value_or("(rien)");
    EXPECT_EQ(ouvrages.TexteCellule(anagrammes, 1), "4");
    std::ofstream(dossier + "/maison.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/maison.png"));
    // A real close deletes the window.
    f.Ferme();
}

}  // namespace

#include "tests/app/shell/gtk/ProgrammeEcran.h"
#include "tests/app/shell/programme/LanceConnecteur.h"

namespace {

// The underline of the word of the corrected text that reads `mot` (its
// first occurrence) and the sentence holding it; null when it is not
// underlined.
Souligne* SouligneDuMot(CtrlCorrecteur& ctrl, const std::u16string& texte, const std::string& mot, Affichage*& phrase)
{
    const UniChaine u(mot.c_str(), UniChaine::kCodageUTF8);
    const std::size_t position = texte.find(std::u16string(u.Vue()));
    phrase = position == std::u16string::npos ? nullptr : ctrl.TrouveAffichage(static_cast<std::int32_t>(position));
    if (phrase == nullptr) return nullptr;
    std::vector<Souligne*> soulignes;
    phrase->CollecteSoulignes(soulignes);
    Souligne* souligne = nullptr;
    for (Souligne* s : soulignes) {
        std::int32_t n = 0;
        std::unique_ptr<char[]> lu(phrase->DonneTexteOriginalMot(s->DonneIndex(), &n));
        if (lu != nullptr && UniChaine(lu.get(), UniChaine::kCodageMacRoman, n) == u) souligne = s;
    }
    return souligne;
}

// The message categories of the detections of the underlined word that
// reads `mot`, in its current choice; empty when it is not underlined.
std::vector<int> CategoriesDuMot(essai_ecran::Programme& p, const std::u16string& texte, const std::string& mot)
{
    std::vector<int> categories;
    CtrlCorrecteur* ctrl = p.Ctrl();
    Affichage* phrase = nullptr;
    Souligne* souligne = ctrl != nullptr ? SouligneDuMot(*ctrl, texte, mot, phrase) : nullptr;
    if (souligne == nullptr || phrase->mesChoixMots == nullptr) return categories;
    const std::int16_t jeton = souligne->DonneIndex();
    if (jeton < 0 || jeton >= phrase->monNbJetons || phrase->mesChoixMots[jeton] == nullptr) return categories;
    const sChoixMot* choix = phrase->mesChoixMots[jeton];
    if (const Liste* detections = choix->DonneDetections(choix->monChoixCourant))
        for (const Cellule* c = detections->Debut; c != nullptr; c = c->suivant)
            if (const auto* m = static_cast<const typMessageDetection*>(c->donnee))
                categories.push_back(m->maCategorie);
    return categories;
}

// Shows the tooltip of the underlined word of the corrected text that reads
// `mot` and follows its link `lien`; false when no such word is underlined
// or its tooltip does not show.
bool SuisLienDuMot(essai_ecran::Programme& p, const std::u16string& texte, const std::string& mot, std::uint16_t lien)
{
    CtrlCorrecteur* ctrl = p.Ctrl();
    if (ctrl == nullptr) return false;
    Affichage* phrase = nullptr;
    Souligne* souligne = SouligneDuMot(*ctrl, texte, mot, phrase);
    if (souligne == nullptr) return false;
    ctrl->AfficheTooltipSouligne(souligne);
    if (!essai_ecran::AttendsQue([&] { return ctrl->EstTooltipDuSouligne(souligne); })) return false;
    ctrl->SuisLienTooltip(lien);
    return true;
}

// The screen back end with the corrector's and the dictionaries' windows.
bool InstalleCorrecteurEtDictionnaires()
{
    if (!essai_ecran::InstalleBackEnd()) return false;
    FenCorrecteur::Installe();
    FenBibliotheque::Installe();
    return true;
}

// Follows the conjugation link (135) of the tooltip of the underlined word
// that reads `mot`; the dictionaries window it opens, null when the word is
// not underlined or no window opens.
FenBibliotheque* DictionnairesParLien(essai_ecran::Programme& p, const std::u16string& texte, const std::string& mot)
{
    if (!SuisLienDuMot(p, texte, mot, 135)) return nullptr;
    AppliElvorin* appli = p.application.DonneAppli();
    if (appli == nullptr || !essai_ecran::AttendsQue([&] { return appli->FenModuleExiste(FenModule::kDictionnaires); }))
        return nullptr;
    return dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
}

// The corrector on the example text opens the dictionaries on «carnet» from
// its Dictionaries command, the word selected (with the caret alone in the
// word the corrector gives no word, and the saved word is consulted); then
// the dictionary link of a detection's tooltip opens them on its word in the
// work its category names.
TEST(DictionnairesGtk, TheCorrectorOpensTheDictionariesOnTheWordOfTheCaret)
{
    const std::string dossier = Prepare("correcteur");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenCorrecteur::Installe();
    FenBibliotheque::Installe();
    const std::string texte = essai_ecran::Exemple();
    ASSERT_FALSE(texte.empty());
    essai_ecran::Programme p(texte);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    FenCorrecteurCocoa& correcteur = *p.Cocoa();
    const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
    const std::u16string t(u.Vue());
    const std::size_t carnet = t.find(u"carnet");
    ASSERT_NE(carnet, std::u16string::npos);
    correcteur.textView()->MetsSelection(static_cast<std::int32_t>(carnet), 6);
    correcteur.doCmdDictionnaire(nullptr);
    AppliElvorin* appli = p.application.DonneAppli();
    auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
    ASSERT_NE(fen, nullptr);
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(fen->DonneFenCocoa()->vedette()->stringValue(), "carnet");
    std::ofstream(dossier + "/correcteur-carnet.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/correcteur-carnet.png"));

    // «zibroulettes», unknown to the lexicon, is flagged with the
    // definitions' category: the dictionary link of its tooltip opens the
    // dictionaries on it, in the unknown word's work as for any unknown word.
    ASSERT_TRUE(SuisLienDuMot(p, t, "zibroulettes", 133));
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return fen->DonneFenCocoa()->vedette()->stringValue() == "zibroulettes";
    })) << fen->DonneFenCocoa()->vedette()->stringValue();
    EXPECT_EQ(static_cast<int>(fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif()),
              static_cast<int>(TexoDefs::kMotInconnu));
    essai_ecran::Laisse(300ms);
    std::ofstream(dossier + "/correcteur-mot-inconnu.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/correcteur-mot-inconnu.png"));
    f.Ferme();
}

// «prit» after «a», a sentence of ours the engine flags with the
// conjugation's category: the dictionary link of its tooltip opens the
// dictionaries on the corrected word, «pris», in the conjugation.
TEST(DictionnairesGtk, TheTooltipLinkOfADetectionOpensTheDictionariesInTheWorkOfItsCategory)
{
    const std::string dossier = Prepare("correcteur-lien");
    ASSERT_TRUE(InstalleCorrecteurEtDictionnaires());
    const std::string texte = "Hier, il a prit le train de six heures.\n";
    essai_ecran::Programme p(texte);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
    EXPECT_EQ(CategoriesDuMot(p, std::u16string(u.Vue()), "prit"), std::vector<int>{135});
    FenBibliotheque* fen = DictionnairesParLien(p, std::u16string(u.Vue()), "prit");
    ASSERT_NE(fen, nullptr) << "«prit» is underlined and its link opens the dictionaries";
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(static_cast<int>(fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif()),
              static_cast<int>(TexoDefs::kConjugaison));
    // The word as the detection corrects it.
    EXPECT_EQ(fen->DonneFenCocoa()->vedette()->stringValue(), "pris");
    std::ofstream(dossier + "/correcteur-vers-dictionnaires.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/correcteur-vers-dictionnaires.png"));
    f.Ferme();
}

// «prenont» after «nous», a sentence of ours the engine flags with the
// conjugation's category (the «-ons» ending of the first person plural),
// in a text of two paragraphs: the dictionary link of its tooltip opens the
// conjugation tab on «prendre», the corrected form «prenons» consulted and
// highlighted among the verb's simple tenses.
TEST(DictionnairesGtk, TheConjugationLinkOfADetectionOpensTheConjugationTabOnItsVerb)
{
    const std::string dossier = Prepare("correcteur-conjugaison");
    ASSERT_TRUE(InstalleCorrecteurEtDictionnaires());
    const std::string texte = "Demain matin, nous prenont le train de six heures.\n\nLa gare est encore fermée.\n";
    essai_ecran::Programme p(texte);
    ASSERT_TRUE(plat::Boucle::Courante().TourneJusqua([&] { return p.Pret(); }, std::chrono::seconds(60)));
    const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
    const std::u16string t(u.Vue());
    EXPECT_EQ(CategoriesDuMot(p, t, "prenont"), std::vector<int>{135});
    FenBibliotheque* fen = DictionnairesParLien(p, t, "prenont");
    ASSERT_NE(fen, nullptr) << "«prenont» is underlined and its link opens the dictionaries";
    plat::ui::Fenetre& f = *fen->DonneFenetre();
    ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
    FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
    ASSERT_NE(cocoa.pileArticles(), nullptr);
    auto* tab = dynamic_cast<TabConjugaison*>(cocoa.pileArticles()->pile().tabConj());
    ASSERT_NE(tab, nullptr);
    const ConjugView& s = *tab->panneauSimple();
    ASSERT_TRUE(essai_ecran::AttendsQue([&] {
        return s.indicatif1Conj->cells().size() > 3 && s.indicatif1Conj->cellAtRow(3)->stringValue() == "prenons";
    }));
    essai_ecran::Laisse(300ms);
    EXPECT_EQ(static_cast<int>(fen->DonneCtrlBibliotheque()->DonneOuvrages().DonneTypeOuvrageActif()),
              static_cast<int>(TexoDefs::kConjugaison));
    EXPECT_EQ(cocoa.pileArticles()->pile().selectedTabViewItem(), tab);
    EXPECT_EQ(cocoa.vedette()->stringValue(), "prenons");
    EXPECT_EQ(tab->valeurVerbe->Titre(), "prendre");
    EXPECT_EQ(tab->panneauConjugaisonSelectionnay(), TabConjugaison::kSimple);
    EXPECT_TRUE(s.indicatif1Conj->cellAtRow(3)->estSurlignay());
    EXPECT_FALSE(s.indicatif1Conj->cellAtRow(2)->estSurlignay());
    std::ofstream(dossier + "/correcteur-vers-conjugaison.arbre.txt") << plat::ui::DumpArbre(f);
    EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/correcteur-vers-conjugaison.png"));
    f.Ferme();
    GestionnaireFormesEuphoniques::reset();
}

// A host's request: the test connector, a process of its own, sends a
// 'Dico' request on «carnet» to this program; the dictionaries open on it.
TEST(DictionnairesGtk, AHostRequestFromTheConnectorOpensTheDictionariesOnItsWord)
{
    const std::string dossier = Prepare("hote");
    ASSERT_TRUE(essai_ecran::InstalleBackEnd());
    FenBibliotheque::Installe();
    ASSERT_TRUE(plat::PortEvenementsAE::Ouvre(plat::Boucle::Courante()));
    {
        CtrlApp application;
        application.Lance();
        AppliElvorin* appli = application.DonneAppli();
        ASSERT_NE(appli, nullptr);
        // The connector waits for its reply, which this thread's loop gives.
        std::pair<std::string, int> reponse{"", -1};
        std::thread hote([&reponse] {
            reponse = essai_programme::Connecteur({std::to_string(::getpid()), "Dico", "mot =carnet"});
        });
        // The window shows the host's word.
        const auto vedette = [&]() -> std::string {
            if (!appli->FenModuleExiste(FenModule::kDictionnaires)) return {};
            auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
            return fen != nullptr ? fen->DonneFenCocoa()->vedette()->stringValue() : std::string();
        };
        const bool ouverte = essai_ecran::AttendsQue([&] { return vedette() == "carnet"; }, std::chrono::seconds(20));
        // The reply reaches the connector while the loop turns.
        essai_ecran::Laisse(500ms);
        hote.join();
        EXPECT_EQ(reponse.second, 0) << reponse.first;
        ASSERT_TRUE(ouverte) << vedette();
        auto* fen = dynamic_cast<FenBibliotheque*>(appli->DonneFenModule(FenModule::kDictionnaires));
        ASSERT_NE(fen, nullptr);
        plat::ui::Fenetre& f = *fen->DonneFenetre();
        ASSERT_TRUE(essai_ecran::AttendsFenetre(f));
        essai_ecran::Laisse(300ms);
        std::ofstream(dossier + "/hote-vers-dictionnaires.arbre.txt") << plat::ui::DumpArbre(f);
        EXPECT_TRUE(essai_ecran::Capture(f, dossier + "/hote-vers-dictionnaires.png"));
        f.Ferme();
    }
    plat::PortEvenementsAE::Ferme();
}

// A process that leaves its application and the dictionaries window to
// the end of the process (as a program that keeps them for its whole run):
// the window open on «maison», a letter typed into the search field, its
// proposals shown; then the process ends. Run in a process of its own (the
// test binary started again for this test alone): it ends with status 0
// and its error output holds no toolkit CRITICAL (a reference given back
// to something that is no longer an object) nor a broken heap.
TEST(DictionnairesGtk, AProcessEndingWithTheWindowOpenEndsCleanly)
{
    const std::string dossier = Prepare("fin-du-processus");
    const std::string erreurs = dossier + "/stderr.txt";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::fflush(stderr);
            std::freopen(erreurs.c_str(), "w", stderr);
            if (!essai_ecran::InstalleBackEnd()) std::_Exit(2);
            FenBibliotheque::Installe();
            auto* application = new CtrlApp;
            application->Lance();
            FenBibliotheque* fen = ecran_dictionnaires::OuvreSur(*application, 0, "maison");
            if (fen == nullptr || !essai_ecran::AttendsFenetre(*fen->DonneFenetre())) std::_Exit(3);
            FenDictionnairesCocoa& cocoa = *fen->DonneFenCocoa();
            plat::ui::Fenetre& f = *fen->DonneFenetre();
            essai_ecran::ServeurX x;
            const plat::ui::Rect champ = cocoa.vedette()->VersFenetre(cocoa.vedette()->Limites());
            cocoa.vedette()->setStringValue("");
            if (!x.DonneClavier(f) || !x.Clique(f, {champ.x + champ.largeur / 2, champ.y + champ.hauteur / 2}))
                std::_Exit(4);
            essai_ecran::Laisse(200ms);
            x.Frappe(XK_c);
            if (!essai_ecran::AttendsQue([&] {
                    return cocoa.fenProposition() != nullptr && cocoa.fenProposition()->fenetre().EstVisible();
                }))
                std::_Exit(5);
            essai_ecran::Laisse(300ms);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string sortie = essai_ecran::Lis(erreurs);
    EXPECT_EQ(sortie.find("CRITICAL"), std::string::npos) << sortie;
    EXPECT_EQ(sortie.find("malloc"), std::string::npos) << sortie;
}

}  // namespace
