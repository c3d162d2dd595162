// The application's documents: the text-host protocol served in process
// (its failure values and the one editing batch), the connection
// identifier, reading and writing plain text and RTF, the zoom stored in
// percent, the Enter key, and the text view's typographic quotes.
#include "app/shell/TexoDocument.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/shell/DMenuBouton.h"
#include "app/shell/DTextView.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/TexoToolbarItem.h"
#include "app/shell/TextesBulles.h"
#include "base/text/UniChaine.h"
#include "connectors/core/TableTexteursLocaux.h"
#include "controls/FonctionsExportees.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/sys/AttributsMac.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/PressePapiers.h"
#include "tests/app/shell/ImprimeurFactice.h"

namespace {

// Decodes a UTF-8 literal into the UTF-16 units in which the view counts its positions, so "cœur"
// is 4 units here though 5 bytes in the source. The result owns its characters and outlives the
// temporary UniChaine.
std::u16string U16(const char* utf8)
{
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string rather than an error, so a check against non-empty content still fails.
std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Owns a fresh directory for the length of a test and removes it with its contents at scope exit.
// The path stays empty when the directory could not be made, and the destructor then runs no
// command.
class DossierTemporaire {
public:
    DossierTemporaire()
    {
        // mkdtemp overwrites the six X in place with a unique suffix, so the template has to be a
        // writable array and not a pointer to a literal.
        char modele[] = "/tmp/texodocXXXXXX";
        if (mkdtemp(modele) != nullptr) chemin = modele;
    }
    ~DossierTemporaire()
    {
        if (!chemin.empty()) (void)std::system(("rm -rf '" + chemin + "'").c_str());
    }
    std::string chemin;
};

// A document with its window and a text.
struct Document {
    // Loads the window first, because the text is then put straight into textView. Filling the
    // view this way announces no change and leaves the modified flag down, which the batch test
    // relies on when it expects zero announcements at its start.
    explicit Document(const char* texte = "", plat::PreferencesUtilisateur* prefs = nullptr) : doc(prefs)
    {
        doc.windowControllerDidLoadNib();
        doc.textView->replaceCharactersInRange(0, 0, U16(texte));
        // The launcher records requests instead of opening anything, and checks that the document
        // passes its own controller. It captures this, so a Document has to stay where it was
        // built.
        doc.MetsLanceur([this](ITexoDocument* d, int sorte, int code) {
            lancements.push_back({sorte, code});
            EXPECT_EQ(d, doc.controleur());
        });
    }
    std::u16string Texte() { return doc.textView->Texte(); }
    TexoDocument doc;
    // Launches in order as {kind, code}: Enter on a text gives {1, 0}, doCmdDictionnaire(5) gives
    // {2, 5}.
    std::vector<std::pair<int, int>> lancements;
};

// A delegate that refuses every change.
class Refus : public DelegueTexte {
public:
    bool shouldChangeTextInRange(std::int32_t, std::int32_t, const std::u16string&) override { return false; }
};

}  // namespace

TEST(TexoDocument, LIdentifiantDeConnexionFait56CaracteresEtTrouveLeDocument)
{
    Document a, b;
    for (Document* d : {&a, &b}) {
        EXPECT_EQ(d->doc.connID().size(), 56u);
        // rfind with position 0 can match at the start only, so this is a prefix test. The prefix
        // takes 10 of the 56 characters and leaves 46 for the part that tells documents apart.
        EXPECT_EQ(d->doc.connID().rfind("!!local!!-", 0), 0u);
        // The table gives back the address of the registered document itself, which is why a
        // destroyed document must not stay in it.
        EXPECT_EQ(TableTexteursLocaux::Donne().Cherche(d->doc.connID()), &d->doc);
        EXPECT_EQ(d->doc.controleur()->DonneIdConnexion(), d->doc.connID());
    }
    EXPECT_NE(a.doc.connID(), b.doc.connID());
    // The identifier is copied out because its document dies with the inner scope. Nothing closes
    // that document explicitly, so its destruction alone has to take it out of the table.
    std::string id;
    {
        Document c;
        id = c.doc.connID();
    }
    EXPECT_EQ(TableTexteursLocaux::Donne().Cherche(id), nullptr) << "a closed document leaves the table";
}

TEST(TexoDocument, UnBlancSelectionneSeulEstUneSelectionVideApresLui)
{
    Document d("a b\tc\nd");
    // Input is start and length, output is start and end. In "a b\tc\nd" the space at 1, the tab
    // at 3 and the line break at 5, each selected alone, become a caret just after them, so {1, 1}
    // gives 2..2. A letter alone, a blank with a letter (1..3) and a plain caret come back
    // unchanged.
    const struct {
        std::int32_t debut, longueur, attenduDebut, attenduFin;
    } cas[] = {{1, 1, 2, 2}, {3, 1, 4, 4}, {5, 1, 6, 6}, {0, 1, 0, 1}, {1, 2, 1, 3}, {2, 0, 2, 2}};
    for (const auto& c : cas) {
        d.doc.textView->MetsSelection(c.debut, c.longueur);
        // No case expects a negative position, so -9 shows up if the call returns true without
        // filling an output.
        std::int32_t debut = -9, fin = -9;
        ASSERT_TRUE(d.doc.selectionStart(debut, fin));
        EXPECT_EQ(debut, c.attenduDebut) << c.debut << "+" << c.longueur;
        EXPECT_EQ(fin, c.attenduFin) << c.debut << "+" << c.longueur;
    }
}

TEST(TexoDocument, UnePlageHorsDuTexteDonneCeQuiEstDedans)
{
    Document d("Un cœur");
    std::u16string t;
    // The bounds are start and exclusive end, cut to the 7 units of the text: 3..40 becomes 3..7,
    // -5..2 becomes 0..2, and 50..60 becomes empty. The call succeeds even when nothing is left,
    // since false is kept for a document without a view.
    ASSERT_TRUE(d.doc.textRangeFrom(3, 40, t));
    EXPECT_EQ(t, U16("cœur"));
    ASSERT_TRUE(d.doc.textRangeFrom(50, 60, t));
    EXPECT_EQ(t, u"");
    ASSERT_TRUE(d.doc.textRangeFrom(-5, 2, t));
    EXPECT_EQ(t, u"Un");
    EXPECT_EQ(d.doc.textLength(), 7);
}

TEST(TexoDocument, TroisRemplacementsSontUnSeulChangementAnnonce)
{
    Document d("le chat et le chien");
    EXPECT_TRUE(d.doc.replaceTextRangeFrom(0, 2, "Le"));
    // Each range refers to the text as the earlier replacements left it. "chat" to "rat" removes
    // one unit, so the second "le", at 11 in the starting text, is replaced at 10..12.
    EXPECT_TRUE(d.doc.replaceTextRangeFrom(3, 7, "rat"));
    EXPECT_TRUE(d.doc.replaceTextRangeFrom(10, 12, "là"));
    EXPECT_EQ(d.doc.textView->NombreChangementsAnnonces(), 0) << "nothing is announced while the batch is open";
    EXPECT_FALSE(d.doc.texteModifieDepuisSynchro());
    d.doc.finaliseEdition();
    EXPECT_EQ(d.doc.textView->NombreChangementsAnnonces(), 1);
    EXPECT_EQ(d.Texte(), U16("Le rat et là chien"));
    EXPECT_TRUE(d.doc.texteModifieDepuisSynchro()) << "the change sets the flag until synchroFinie";
    ASSERT_TRUE(d.doc.textView->undoManager().Annule());
    EXPECT_EQ(d.Texte(), U16("le chat et le chien")) << "one undo step for the batch";
    EXPECT_FALSE(d.doc.textView->undoManager().PeutAnnuler());
    ASSERT_TRUE(d.doc.textView->undoManager().Retablit());
    EXPECT_EQ(d.Texte(), U16("Le rat et là chien"));
    d.doc.synchroFinie();
    EXPECT_FALSE(d.doc.texteModifieDepuisSynchro());
    d.doc.finaliseEdition();
    // The three announcements are the batch, its undo and its redo. finaliseEdition with no open
    // batch adds none, so callers may call it at any time.
    EXPECT_EQ(d.doc.textView->NombreChangementsAnnonces(), 3) << "no batch, nothing announced";

    // A read between two replacements closes the batch early.
    EXPECT_TRUE(d.doc.replaceTextRangeFrom(0, 2, "Un"));
    // Asking for the length has to see the finished text, so it ends the open batch: the count
    // goes from 3 to 4 here, and the next replacement opens a second batch that finaliseEdition
    // brings to 5. "Un rat et là chien" is 18 units.
    EXPECT_EQ(d.doc.textLength(), 18);
    EXPECT_TRUE(d.doc.replaceTextRangeFrom(3, 6, "chat"));
    d.doc.finaliseEdition();
    EXPECT_EQ(d.doc.textView->NombreChangementsAnnonces(), 5);
    EXPECT_EQ(d.Texte(), U16("Un chat et là chien"));
}

TEST(TexoDocument, UnRemplacementRefuseNeChangeRien)
{
    Document d("abc");
    Refus refus;
    // This takes the place of the document as the view's delegate, so the refusal comes from the
    // view's own question before a change. A refused replacement returns false and leaves no batch
    // for finaliseEdition to announce.
    d.doc.textView->MetsDelegue(&refus);
    EXPECT_FALSE(d.doc.replaceTextRangeFrom(0, 1, "x"));
    d.doc.finaliseEdition();
    EXPECT_EQ(d.Texte(), u"abc");
    EXPECT_EQ(d.doc.textView->NombreChangementsAnnonces(), 0);
    EXPECT_FALSE(d.doc.replaceTextRangeFrom(0, 1, nullptr));
    // Puts the document back as delegate while refus is still alive: refus is declared after d and
    // so is destroyed first, and the view would otherwise keep a pointer to a dead object.
    d.doc.textView->MetsDelegue(&d.doc);
}

TEST(TexoDocument, ApresLaFermetureChaqueOperationEchoue)
{
    Document d("abc");
    plat::ui::Fenetre autre(plat::ui::Rect{0, 0, 100, 100}, "fenetre");
    // A second window in front makes any move visible: if bringWindowToFront raised the document's
    // window, the order saved below would no longer match.
    autre.OrdonneDevant();
    const std::vector<plat::ui::Fenetre*> ordre = plat::ui::Fenetre::FenetresVisibles();
    // Detaches the agent while the window stays open. This is a different state from the closed
    // window further down: here the two bring-to-front calls still answer true, after Ferme they
    // answer false.
    d.doc.texteurMeurt();
    EXPECT_EQ(d.doc.controleur()->DonneTexteur(), nullptr);
    EXPECT_TRUE(d.doc.bringWindowToFront()) << "no agent: YES, nothing moves";
    EXPECT_EQ(plat::ui::Fenetre::FenetresVisibles(), ordre);
    EXPECT_TRUE(d.doc.bringAppToFront());
    EXPECT_TRUE(d.doc.Fenetre()->EstCle());
    d.doc.Fenetre()->Ferme();
    EXPECT_EQ(d.doc.textView, nullptr) << "closing the window clears the view";
    std::int32_t debut = 0, fin = 0;
    std::u16string t;
    // The length reports failure as -1 because 0 is a valid answer for an empty document; the
    // other operations report it as false.
    EXPECT_EQ(d.doc.textLength(), -1);
    EXPECT_FALSE(d.doc.selectionStart(debut, fin));
    EXPECT_FALSE(d.doc.textRangeFrom(0, 1, t));
    EXPECT_FALSE(d.doc.selectTextRangeFrom(0, 1));
    EXPECT_FALSE(d.doc.replaceTextRangeFrom(0, 1, "x"));
    EXPECT_FALSE(d.doc.makeSelectionVisible());
    EXPECT_FALSE(d.doc.bringWindowToFront());
    EXPECT_FALSE(d.doc.bringAppToFront());
    // Returns nothing to check: the point is that ending an edition without a view does no harm.
    d.doc.finaliseEdition();
}

TEST(TexoDocument, EntreeLanceLeCorrecteurSurUnTexteRetourInsereUneLigne)
{
    Document vide(" \n\t");
    // The text is three blanks, so the caret sits at its end. Enter looks at the content of the
    // document, and blanks alone don't count as something to correct.
    vide.doc.textView->MetsSelection(3, 0);
    vide.doc.textView->keyDown({"\x03", 0});
    EXPECT_TRUE(vide.lancements.empty()) << "a blank document: nothing";
    EXPECT_EQ(vide.Texte(), u" \n\t") << "Enter never inserts a line break";

    Document d("Un texte.");
    d.doc.textView->MetsSelection(9, 0);
    // "\x03" is the character of the keypad's Enter key and "\r" that of Return. The first
    // launches the corrector and leaves the text alone, the second inserts "\n" and launches
    // nothing, so the number of launches stays at 1 below.
    d.doc.textView->keyDown({"\x03", 0});
    ASSERT_EQ(d.lancements.size(), 1u);
    EXPECT_EQ(d.lancements[0], (std::pair<int, int>{1, 0}));
    d.doc.textView->keyDown({"\r", 0});
    EXPECT_EQ(d.lancements.size(), 1u);
    EXPECT_EQ(d.Texte(), u"Un texte.\n");
    EXPECT_TRUE(d.doc.texteModifieDepuisSynchro());
    d.doc.doCmdDictionnaire(5);
    EXPECT_EQ(d.lancements.back(), (std::pair<int, int>{2, 5}));
}

TEST(TexoDocument, LeZoomSOuvreALaPositionEnregistreeEtNEnregistrePasLesPetitsPas)
{
    DossierTemporaire dossier;
    plat::PreferencesUtilisateur prefs("com.elvorin.essai", dossier.chemin);
    // The preference has to be stored before the document is built, because the slider takes its
    // position while the window loads. The value is a percentage of the slider's range, so 50 puts
    // it halfway between minimum and maximum.
    prefs.Mets(TexoDocument::kCleZoom, plat::ValeurPref::Entier(50));
    Document d("abc", &prefs);
    TexoSliderZoom* zoom = d.doc.SliderZoom();
    ASSERT_NE(zoom, nullptr);
    EXPECT_DOUBLE_EQ(zoom->DoubleValue(), (zoom->MinValue() + zoom->MaxValue()) / 2);

    prefs.Mets(TexoDocument::kCleZoom, plat::ValeurPref::Entier(50));
    // The text scale is the exponential of the slider's value, so 0 gives e^0 = 1, the scale the
    // small step below is compared with.
    zoom->SetDoubleValue(0);
    d.doc.changerTaille();
    const float echelle = d.doc.TextSizeMultiplier();
    EXPECT_FLOAT_EQ(echelle, 1.0f);
    const double vue = d.doc.textView->Echelle();
    const std::int64_t enregistre = prefs.DonneEntier(TexoDocument::kCleZoom).value_or(-1);
    zoom->SetDoubleValue(0.005);  // e^0.005 - 1 < 0.01
    d.doc.changerTaille();
    // Exact equality is intended, even on floating-point values: a step under 0.01 must leave the
    // scale, the view and the stored percentage untouched, not merely close.
    EXPECT_EQ(d.doc.TextSizeMultiplier(), echelle);
    EXPECT_EQ(d.doc.textView->Echelle(), vue);
    EXPECT_EQ(prefs.DonneEntier(TexoDocument::kCleZoom).value_or(-1), enregistre);

    // The gesture adds to the slider's present value, which kept the 0.005 of the ignored step:
    // 0.005 + 0.5 = 0.505, a scale of about 1.657. That is far enough from 1 to be applied and
    // stored.
    d.doc.gesteZoom(0.5);
    EXPECT_NEAR(d.doc.TextSizeMultiplier(), std::exp(0.505), 1e-4);
    EXPECT_NEAR(d.doc.textView->Echelle(), std::exp(0.505), 1e-4);
    EXPECT_NE(prefs.DonneEntier(TexoDocument::kCleZoom).value_or(-1), enregistre);
}

TEST(TexoDocument, LitEtEcritLeTexteBrutEtLeRTF)
{
    DossierTemporaire dossier;
    const std::string exemple = std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt";

    TexoDocument doc;
    int erreur = 0;
    // Reading comes before the window loads. The document holds the content until
    // windowControllerDidLoadNib puts it in the view, and the other reads in this test follow the
    // same order.
    ASSERT_TRUE(doc.readFromURL(exemple, TexoDocument::kTypeTexte, &erreur));
    doc.windowControllerDidLoadNib();
    EXPECT_FALSE(doc.textView->EstRiche());
    EXPECT_EQ(doc.textView->Texte(), std::u16string(UniChaine(Lis(exemple), UniChaine::kCodageUTF8).Vue()));

    // Unreadable: the user-cancelled error.
    TexoDocument autre;
    EXPECT_FALSE(autre.readFromURL(dossier.chemin + "/absent.txt", TexoDocument::kTypeTexte, &erreur));
    EXPECT_EQ(erreur, 3072);
    // Cleared so that the second failure has to set the code itself instead of passing on the
    // value left by the first.
    erreur = 0;
    EXPECT_FALSE(autre.readFromURL("", TexoDocument::kTypeTexte, &erreur));
    EXPECT_EQ(erreur, 3072);
    // A Windows Latin 1 file is saved back in its encoding, and in UTF-8
    // once it holds a character that encoding lacks.
    const std::string latin = dossier.chemin + "/latin.txt";
    {
        std::ofstream f(latin, std::ios::binary);
        // Byte E9 followed by a space is not valid UTF-8, so these bytes can't be taken for it. In
        // Windows Latin 1, E9 is é and 9C is œ.
        f << "caf\xe9 \x9c";
    }
    TexoDocument l;
    ASSERT_TRUE(l.readFromURL(latin, TexoDocument::kTypeTexte, nullptr));
    l.windowControllerDidLoadNib();
    EXPECT_EQ(l.textView->Texte(), U16("café œ"));
    EXPECT_EQ(l.dataRepresentationOfType(TexoDocument::kTypeTexte).value_or(""), "caf\xe9 \x9c");
    // The arrow doesn't exist in Windows Latin 1, so the whole text changes encoding: é, one byte
    // in the save just above, takes two in the next one.
    l.textView->replaceCharactersInRange(0, 0, U16("→ "));
    EXPECT_EQ(l.dataRepresentationOfType(TexoDocument::kTypeTexte).value_or(""), "→ café œ");
    EXPECT_FALSE(l.dataRepresentationOfType("public.html").has_value());

    // RTF keeps the text and its styles; the saved file has the creator.
    const std::string rtf = dossier.chemin + "/doc.rtf";
    ASSERT_TRUE(l.writeToURL(rtf, TexoDocument::kTypeRTF));
    plat::OSType type = 0, createur = 0;
    ASSERT_TRUE(plat::DonneTypeCreateur(rtf, &type, &createur));
    EXPECT_EQ(createur, plat::CodeQuatreCar("TeQX"));
    // A new document reads the file, so the rich state and the text can only come from what was
    // written to disk.
    TexoDocument r;
    ASSERT_TRUE(r.readFromURL(rtf, TexoDocument::kTypeRTF, nullptr));
    r.windowControllerDidLoadNib();
    EXPECT_TRUE(r.textView->EstRiche());
    EXPECT_EQ(r.textView->Texte(), U16("→ café œ"));
}

TEST(TexoDocument, EnregistrerSousNOffrePasLeRTFDSansPieceJointe)
{
    Document d("texte");
    // The argument is true for Save As and false for other saves. Only the first narrows the list
    // to what suits the content; the second offers RTFD even without an attachment.
    const std::vector<std::string> sous = d.doc.writableTypesForSaveOperation(true);
    EXPECT_EQ(std::count(sous.begin(), sous.end(), TexoDocument::kTypeRTFD), 0);
    EXPECT_EQ(std::count(sous.begin(), sous.end(), TexoDocument::kTypeRTF), 1);
    const std::vector<std::string> tous = d.doc.writableTypesForSaveOperation(false);
    EXPECT_EQ(std::count(tous.begin(), tous.end(), TexoDocument::kTypeRTFD), 1);
    EXPECT_EQ(TexoDocument::IdentifiantsParDefaut().size(), 6u);
    EXPECT_EQ(TexoDocument::IdentifiantsParDefaut().front(), "Zoom");
}

TEST(TexoDocument, EnregistrerSousDUnTexteAvecImageNOffreQueLeRTFD)
{
    DossierTemporaire dossier;
    Document d("Voici : .");
    plat::ui::AttributsTexte image;
    // The length of 6 is given because the bytes contain a zero, at which a plain C string would
    // stop. The comparison after saving thus covers the byte behind it too.
    image.pieceJointe = plat::ui::PieceJointe("photo.png", std::string("\x89PNG\0\1", 6));
    // Inserts U+FFFC, the object replacement character, at 8, just before the final period. It
    // counts as one UTF-16 unit and its attributes carry the image, so the attachment lives and
    // dies with that character.
    d.doc.textView->Stockage().Remplace(8, 0, plat::ui::TexteAttribue("\xEF\xBF\xBC", image));
    EXPECT_EQ(d.doc.writableTypesForSaveOperation(true), std::vector<std::string>{TexoDocument::kTypeRTFD});
    EXPECT_EQ(d.doc.writableTypesForSaveOperation(false).size(), 3u) << "other saves keep every type";

    // The package: the text and the image, with the creator; read back as
    // a rich document that still offers only RTFD.
    const std::string paquet = dossier.chemin + "/Voici.rtfd";
    ASSERT_TRUE(d.doc.writeToURL(paquet, TexoDocument::kTypeRTFD));
    EXPECT_EQ(Lis(paquet + "/photo.png"), std::string("\x89PNG\0\1", 6));
    plat::OSType type = 0, createur = 0;
    // The creator is compared only if the attributes of the package folder can be read, whereas
    // the flat RTF file in the test above requires them.
    if (plat::DonneTypeCreateur(paquet, &type, &createur)) {
        EXPECT_EQ(createur, plat::CodeQuatreCar("TeQX"));
    }
    TexoDocument relu;
    int erreur = 0;
    ASSERT_TRUE(relu.readFromURL(paquet, TexoDocument::kTypeRTFD, &erreur));
    EXPECT_EQ(relu.AttributsDocument().at("DocumentType"), TexoDocument::kTypeRTFD);
    relu.windowControllerDidLoadNib();
    EXPECT_TRUE(relu.textView->EstRiche());
    EXPECT_EQ(relu.textView->Texte(), d.Texte());
    EXPECT_EQ(relu.writableTypesForSaveOperation(true), std::vector<std::string>{TexoDocument::kTypeRTFD});
    // A folder is read as a package whatever type it is given; a package
    // without its text is the user-cancelled error.
    TexoDocument parDossier;
    EXPECT_TRUE(parDossier.readFromURL(paquet, TexoDocument::kTypeRTF, nullptr));
    TexoDocument vide;
    // The temporary directory holds the package as a subfolder but no text of its own, so it is
    // opened as a package and fails.
    EXPECT_FALSE(vide.readFromURL(dossier.chemin, TexoDocument::kTypeRTFD, &erreur));
    EXPECT_EQ(erreur, 3072);

    // Without the image, RTFD is no longer offered.
    d.doc.textView->replaceCharactersInRange(8, 1, u"");
    const std::vector<std::string> sous = d.doc.writableTypesForSaveOperation(true);
    EXPECT_EQ(std::count(sous.begin(), sous.end(), TexoDocument::kTypeRTFD), 0);
}

TEST(TexoDocument, LePressePapiersDonneLeRTFAvantLeTexte)
{
    auto& pb = plat::ui::PressePapiers::DeNom("essai.document");
    // A pasteboard is reached by name and may hold data from before, so it is emptied here, and
    // again at the end.
    pb.Vide();
    TexoDocument vide;
    EXPECT_FALSE(vide.readFromPasteboard(pb)) << "no text type: the document stays empty";
    vide.windowControllerDidLoadNib();
    EXPECT_EQ(vide.textView->Longueur(), 0);

    // The two types carry different texts so that the result tells which one was read: "du gras"
    // can only come from the RTF. The spaces after \ansi and \b end those control words and are
    // not part of the text.
    pb.DeclareTypes({plat::ui::PressePapiers::kTypeRTF, plat::ui::PressePapiers::kTypeTexte});
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeRTF, "{\\rtf1\\ansi du {\\b gras}}");
    pb.MetsDonnees(plat::ui::PressePapiers::kTypeTexte, "texte brut");
    TexoDocument d;
    ASSERT_TRUE(d.readFromPasteboard(pb));
    d.windowControllerDidLoadNib();
    EXPECT_EQ(d.textView->Texte(), u"du gras");
    pb.Vide();
}

// The keys a toolkit hands the text view: the Delete keys delete, function
// keys and Command keys are never typed (the caller moves the caret or
// takes the key equivalent).
TEST(DTextView, LesTouchesDEffacementEffacentEtLesTouchesDeFonctionNeSontPasTapees)
{
    // Positions and caret are in UTF-16 units. "\x7f" deletes backward and "Delete" forward, a
    // selection going first if there is one. An emoji is two units removed together: in "a" plus
    // emoji with the caret at 3, backward deletion leaves "a" and the caret at 1.
    const struct {
        const char* avant;
        int debut, longueur;
        plat::ui::EvenementClavier touche;
        // What ToucheTexte returns: true if the view dealt with the key, even with nothing to do,
        // as a backward deletion at 0. False leaves it to the caller, as for Escape, Command-c or
        // Shift-Down. Option doesn't prevent typing.
        bool prise;
        const char* attendu;
        int caret;
    } cas[] = {
        {"abc", 3, 0, {"\x7f", 0}, true, "ab", 2},
        {"abc", 0, 0, {"\x7f", 0}, true, "abc", 0},
        {"abcd", 1, 2, {"\x7f", 0}, true, "ad", 1},
        {"abc", 1, 0, {"Delete", 0}, true, "ac", 1},
        {"abc", 3, 0, {"Delete", 0}, true, "abc", 3},
        {"a\U0001F600", 3, 0, {"\x7f", 0}, true, "a", 1},
        {"\U0001F600b", 0, 0, {"Delete", 0}, true, "b", 0},
        {"abc", 1, 0, {plat::ui::kToucheGauche, 0}, true, "abc", 0},
        {"abc", 0, 0, {plat::ui::kToucheGauche, 0}, true, "abc", 0},
        {"abc", 1, 2, {plat::ui::kToucheDroite, 0}, true, "abc", 3},
        {"a\U0001F600b", 1, 0, {plat::ui::kToucheDroite, 0}, true, "a\U0001F600b", 3},
        {"ab\ncd", 4, 0, {plat::ui::kToucheDebut, 0}, true, "ab\ncd", 3},
        {"abc", 1, 0, {plat::ui::kToucheBas, plat::ui::kModMajuscule}, false, "abc", 1},
        {"abc", 1, 0, {"Escape", 0}, false, "abc", 1},
        {"abc", 1, 0, {"c", plat::ui::kModCommande}, false, "abc", 1},
        {"abc", 1, 0, {"x", plat::ui::kModOption}, true, "axbc", 2},
    };
    for (const auto& c : cas) {
        DTextView vue;
        vue.replaceCharactersInRange(0, 0, U16(c.avant));
        vue.MetsSelection(c.debut, c.longueur);
        EXPECT_EQ(vue.ToucheTexte(c.touche), c.prise) << c.avant << " " << c.touche.caracteres;
        EXPECT_EQ(vue.Texte(), U16(c.attendu)) << c.avant << " " << c.touche.caracteres;
        EXPECT_EQ(vue.DebutSelection(), c.caret) << c.avant << " " << c.touche.caracteres;
    }

    // The delegate is offered each key's command first; a deletion it
    // refuses leaves the text as it was.
    struct Delegue : DelegueTexte {
        std::vector<std::string> commandes;
        // Two separate answers: prend takes over the whole command before the view acts, accepte
        // allows or refuses the text change the view then tries. The steps below test them one
        // after the other.
        bool prend = false, accepte = true;
        bool doCommandBySelector(const std::string& commande, const plat::ui::EvenementClavier&) override
        {
            commandes.push_back(commande);
            return prend;
        }
        bool shouldChangeTextInRange(std::int32_t, std::int32_t, const std::u16string&) override { return accepte; }
    } delegue;
    DTextView vue;
    vue.replaceCharactersInRange(0, 0, u"abc");
    vue.MetsDelegue(&delegue);
    vue.MetsSelection(2, 0);
    // Once the delegate takes a command, the view reports the key as handled and does nothing
    // more, so neither the deletion nor the move happens.
    delegue.prend = true;
    EXPECT_TRUE(vue.ToucheTexte({"\x7f", 0}));
    EXPECT_TRUE(vue.ToucheTexte({plat::ui::kToucheDroite, 0}));
    EXPECT_EQ(delegue.commandes, (std::vector<std::string>{"deleteBackward:", "moveRight:"}));
    EXPECT_EQ(vue.Texte(), u"abc");
    delegue.prend = false;
    delegue.accepte = false;
    // Here the view tries the deletion itself and the change is refused. The key still counts as
    // handled; otherwise the caller would go on to treat it as an unused key.
    EXPECT_TRUE(vue.ToucheTexte({"Delete", 0}));
    EXPECT_EQ(vue.Texte(), u"abc");
    vue.MetsDelegue(nullptr);
    // Shift extends the selection on the arrow's side; End stops at the
    // paragraph's end.
    vue.replaceCharactersInRange(0, 3, u"abc\ndef");
    vue.MetsSelection(1, 0);
    // From the caret at 1 in "abc\ndef", Shift-Right selects 1..2. Shift-End then keeps the start
    // at 1 and moves the end to 3, before the line break, for a length of 2.
    EXPECT_TRUE(vue.ToucheTexte({plat::ui::kToucheDroite, plat::ui::kModMajuscule}));
    EXPECT_EQ(vue.LongueurSelection(), 1);
    EXPECT_TRUE(vue.ToucheTexte({plat::ui::kToucheFin, plat::ui::kModMajuscule}));
    EXPECT_EQ(vue.DebutSelection(), 1);
    EXPECT_EQ(vue.LongueurSelection(), 2);
}

TEST(DTextView, LesGuillemetsDependentDuCaracterePrecedent)
{
    // A quote opens at the start of the text and after a space, a line break, an opening bracket
    // or another opening quote; after a letter it closes, which also gives the apostrophe of "l’".
    // With Control held the straight character is typed.
    const struct {
        const char* avant;
        const char* tape;
        unsigned modificateurs;
        const char* attendu;
    } cas[] = {
        {"", "\"", 0, "«"},
        {"mot", "\"", 0, "mot»"},
        {"mot ", "\"", 0, "mot «"},
        {"(", "\"", 0, "(«"},
        {"\u201c", "'", 0, "\u201c‘"},
        {"‘", "\"", 0, "‘«"},
        {"l", "'", 0, "l’"},
        {"", "'", 0, "‘"},
        {"mot", "\"", plat::ui::kModControle, "mot\""},
        {"[", "'", 0, "[‘"},
        {"a\n", "\"", 0, "a\n«"},
        {"«", "'", 0, "«‘"},
    };
    for (const auto& c : cas) {
        DTextView vue;
        vue.replaceCharactersInRange(0, 0, U16(c.avant));
        // The caret goes to the end so that the character before it is the last one of the
        // starting text, the one the choice depends on.
        vue.MetsSelection(vue.Longueur(), 0);
        vue.keyDown({c.tape, c.modificateurs});
        EXPECT_EQ(vue.Texte(), U16(c.attendu)) << "after «" << c.avant << "» typed " << c.tape;
    }
    DossierTemporaire dossier;
    plat::PreferencesUtilisateur prefs("com.elvorin.essai", dossier.chemin);
    prefs.Mets("smartQuotes", plat::ValeurPref::Booleen(false));
    DTextView vue;
    vue.MetsPreferences(&prefs);
    vue.keyDown({"\"", 0});
    vue.keyDown({"'", 0});
    EXPECT_EQ(vue.Texte(), u"\"'") << "smartQuotes off: straight quotes";
}

TEST(DTextView, LesPositionsUTF16SuiventLesRemplacementsDansLesDeuxSens)
{
    // Replacements forward, backward and at the same place over accents and
    // a surrogate pair give the text a plain UTF-16 string would.
    std::u16string modele = U16("aé😀b cœur, «19ème» ça");
    DTextView vue;
    vue.replaceCharactersInRange(0, 0, modele);
    // The positions jump back and forth on purpose: 20, then 1, then 13, then 2. {2, 2} covers
    // exactly the surrogate pair. {17, 3} starts at the end of a text that is then 17 units long,
    // so it appends "fin".
    const struct {
        std::int32_t debut, longueur;
        const char* texte;
    } pas[] = {{20, 2, "c"}, {1, 1, "e"},  {13, 5, "19e"}, {2, 2, "☺"},    {0, 0, "«"}, {14, 0, "x"},
               {3, 1, ""},   {9, 4, "😀😀"}, {1, 3, "é"},    {17, 3, "fin"}, {2, 0, "ü"}, {8, 2, "€"}};
    for (const auto& p : pas) {
        const std::u16string t = U16(p.texte);
        vue.replaceCharactersInRange(p.debut, p.longueur, t);
        // std::u16string::replace cuts a length that runs past the end, and the view is expected
        // to do the same.
        modele.replace(static_cast<size_t>(p.debut), static_cast<size_t>(p.longueur), t);
        // Stops at the first difference, since later positions would no longer mean the same place
        // in both texts.
        ASSERT_EQ(vue.Texte(), modele) << p.debut << "+" << p.longueur << " " << p.texte;
        ASSERT_EQ(vue.Longueur(), static_cast<std::int32_t>(modele.size()));
    }
    // An edit of the storage itself before the mark.
    vue.Stockage().Remplace(0, 0, "ab");
    modele.insert(0, u"ab");
    vue.replaceCharactersInRange(10, 1, u"Z");
    modele.replace(10, 1, u"Z");
    EXPECT_EQ(vue.Texte(), modele);
}

TEST(TexoDocument, LaBarreDOutilsOffreSesCinqElementsDansLOrdreParDefaut)
{
    Document d("Un mot.");
    const plat::ui::BarreOutils* barre = d.doc.BarreOutilsFenetre();
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(barre->Identifiant(), "toolbar.document");
    std::vector<std::string> ids;
    for (const auto& e : barre->Elements()) ids.push_back(e->Identifiant());
    // The five items plus the flexible space make the six default identifiers.
    EXPECT_EQ(ids, (std::vector<std::string>{"Zoom", "Impr", "NSToolbarFlexibleSpaceItem", "Corr", "Dico", "Gram"}));
    EXPECT_EQ(TexoDocument::IdentifiantsPermis().size(), 8u);

    struct Cas {
        const char* id;
        const char* libelle;
        // Index handed to DonneTexteBulle for the expected tooltip; the field after it says
        // whether the item is a TexoToolbarItem, checked below by dynamic_cast.
        int ligneAide;
        bool bouton;
    };
    for (const Cas& c :
         {Cas{"Corr", "Correcteur", 7, true}, Cas{"Dico", "Dictionnaires", 2, true}, Cas{"Gram", "Guides", 49, true},
          Cas{"Zoom", "Zoom", 3, false}, Cas{"Impr", "Imprimer", 0, false}}) {
        SCOPED_TRACE(c.id);
        const plat::ui::ElementBarreOutils* e = barre->ElementDIdentifiant(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Libelle(), c.libelle);
        EXPECT_EQ(e->LibellePalette(), c.libelle);
        EXPECT_EQ(e->Bulle(), DonneTexteBulle(c.ligneAide).PreteCString(UniChaine::kCodageUTF8));
        EXPECT_FALSE(e->Bulle().empty());
        EXPECT_EQ(dynamic_cast<const TexoToolbarItem*>(e) != nullptr, c.bouton);
        EXPECT_TRUE(e->EstActif()) << "every item is always enabled";
    }
    EXPECT_EQ(barre->ElementDIdentifiant("Corr")->VueElement(), d.doc.BoutonCorrecteur());
    EXPECT_EQ(barre->ElementDIdentifiant("Dico")->VueElement(), d.doc.BoutonDictionnaires());
    EXPECT_EQ(barre->ElementDIdentifiant("Gram")->VueElement(), d.doc.BoutonGuides());
    EXPECT_EQ(barre->ElementDIdentifiant("Zoom")->VueElement(), d.doc.SliderZoom()->View());
    EXPECT_FALSE(barre->ElementDIdentifiant("Zoom")->AUneAction()) << "the slider acts, not the item";
    EXPECT_EQ(barre->ElementDIdentifiant("Impr")->NomImage(), "Imprimer");
    EXPECT_EQ(barre->ElementDIdentifiant("Impr")->VueElement(), nullptr);
    for (const char* id : {"Corr", "Dico", "Gram"})
        EXPECT_EQ(ElementDeToolbarDict(id), nullptr) << id << ": a palette image, so no copy kept for the process";
    // The document builds its own items only: a standard space gives nullptr just as an unknown
    // identifier does.
    EXPECT_EQ(d.doc.toolbarItemForItemIdentifier("Inconnu", true), nullptr);
    EXPECT_EQ(d.doc.toolbarItemForItemIdentifier("NSToolbarSpaceItem", true), nullptr);
    // The kept copies belong to the process and not to the document, so they are dropped here to
    // keep them out of later tests.
    OublieToolbarDict();
}

TEST(TexoDocument, LesOutilsDeLaBarreLancentLeurCommandeSurLeDocument)
{
    Document d("Un mot choisi.");
    std::vector<std::pair<int, std::string>> guides;
    d.doc.MetsLanceurGuides([&](int code, const UniChaine& texte) {
        guides.push_back({code, texte.PreteCString(UniChaine::kCodageUTF8)});
    });
    plat::ui::BarreOutils* barre = d.doc.BarreOutilsFenetre();
    ASSERT_NE(barre, nullptr);
    // Choosing the item and clicking the button inside it are two ways to the same command, so the
    // corrector appears twice in the list: item, dictionary, button.
    EXPECT_TRUE(barre->ElementDIdentifiant("Corr")->Choisis());
    EXPECT_TRUE(barre->ElementDIdentifiant("Dico")->Choisis());
    d.doc.BoutonCorrecteur()->Clique();
    EXPECT_EQ(d.lancements, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {1, 0}}));

    // Units 3 to 5 of "Un mot choisi." are "mot". The selection is read when the command runs, so
    // the second launch, after it is emptied, passes an empty text.
    d.doc.textView->MetsSelection(3, 3);
    EXPECT_TRUE(barre->ElementDIdentifiant("Gram")->Choisis());
    d.doc.textView->MetsSelection(0, 0);
    d.doc.BoutonGuides()->Clique();
    EXPECT_EQ(guides, (std::vector<std::pair<int, std::string>>{{0, "mot"}, {0, ""}}))
        << "the selected text, empty without a selection";

    std::vector<std::string> mots;
    d.doc.MetsLanceurDicoPerso([&](const std::string& mot) { mots.push_back(mot); });
    // 14 is the length of the whole text, so "été" replaces all of it. In Mac Roman é is the
    // single byte 8E, which gives three bytes for the word.
    d.doc.textView->replaceCharactersInRange(0, 14, u"été");
    d.doc.textView->MetsSelection(0, 3);
    d.doc.doCmdDicoPersonnel();
    EXPECT_EQ(mots, std::vector<std::string>{"\x8Et\x8E"}) << "the word in Mac Roman";
    OublieToolbarDict();
}

TEST(TexoDocument, ImprimerImprimeLaVueDeTexteDansSaFenetre)
{
    ImprimeurFactice imprimeur;
    Document d("Le texte imprimé du document.");
    ASSERT_TRUE(d.doc.BarreOutilsFenetre()->ElementDIdentifiant("Impr")->Choisis());
    ASSERT_FALSE(imprimeur.pages.empty());
    d.doc.close();
    // Pages from the first print are thrown away after closing, so that any page found below would
    // come from the closed document.
    imprimeur.pages.clear();
    d.doc.print();
    EXPECT_TRUE(imprimeur.pages.empty()) << "a closed document prints nothing";
    OublieToolbarDict();
}

TEST(TexoDocument, LaPaletteGardeLeCurseurDuZoomApresLeDocument)
{
    // Starts without kept copies; otherwise the slider found below could belong to a document of
    // an earlier test.
    OublieToolbarDict();
    plat::ui::Rect cadre;
    {
        Document d;
        ASSERT_NE(d.doc.SliderZoom(), nullptr);
        // The frame is copied by value because the document is destroyed at the end of this block,
        // before the comparison.
        cadre = d.doc.SliderZoom()->View()->Cadre();
    }
    // The palette's copy of the zoom item shows a slider that outlives its
    // document.
    const plat::ui::ElementBarreOutils* copie = ElementDeToolbarDict("Zoom");
    ASSERT_NE(copie, nullptr);
    ASSERT_NE(copie->VueElement(), nullptr);
    EXPECT_EQ(copie->VueElement()->Cadre(), cadre);
    // The new item is given no view of its own, yet shows the same object as the kept copy: for
    // this identifier the view comes from the copy kept for the process.
    auto nouvelle = MakeToolbarItem(false, {}, "Zoom", "", "", "", {}, {}, SetterContenu::Aucun, {}, {}, nullptr);
    EXPECT_EQ(nouvelle->VueElement(), copie->VueElement());
    OublieToolbarDict();
}
