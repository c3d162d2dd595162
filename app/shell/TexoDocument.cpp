/*
 * Runs an application document: window, toolbar, zoom, files, and the text calls by which a
 * corrector works on it. The text lives in one storage, monTextStorage, shared by the view and the
 * file code, so a file can be read before or after the window is made. Tool commands go to the
 * application with the controller object, or to a launcher set in its place. Replacements form a
 * batch, opened by replaceTextRangeFrom and ended by finaliseEdition. After close() textView is
 * null, and the text calls then answer with failure.
 */
#include "app/shell/TexoDocument.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/shell/AppliElvorin.h"
#include "app/shell/BoutonsMenuBarreOutils.h"
#include "app/shell/CopieMenu.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/FenModule.h"
#include "app/shell/Pourcentages.h"
#include "app/shell/TexoSliderZoom.h"
#include "app/shell/TexoToolbarItem.h"
#include "app/shell/TextesBulles.h"
#include "app/shell/UtilitairesImpression.h"
#include "base/text/UniChaine.h"
#include "connectors/core/TableTexteursLocaux.h"
#include "controls/FonctionsExportees.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/AttributsMac.h"
#include "platform/sys/EcritureAtomique.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ConversionRTF.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/PaquetRTFD.h"
#include "platform/ui/PressePapiers.h"

namespace {

// The interface through which the application's core reaches a document.
class InterfaceTexoDocument : public ITexoDocument {
public:
    explicit InterfaceTexoDocument(TexoDocument& document) : monDocument(document) {}
    std::string DonneIdConnexion() const override { return monDocument.connID(); }
    std::string DonneNomAffiche() const override { return monDocument.displayName(); }
    void MetsTexteur(AgentTexteur* agent) override { monAgent = agent; }
    AgentTexteur* DonneTexteur() const override { return monAgent; }

private:
    TexoDocument& monDocument;
    // Borrowed: texteurMeurt resets it when the agent goes away.
    AgentTexteur* monAgent = nullptr;
};

std::u16string EnUnites(const char* utf8)
{
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

bool EstBlancOuFinDeLigne(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00a0' || c == u'\u2028' || c == u'\u2029';
}

// Decides between UTF-8 and Windows Latin 1 for a plain text file, by the shape of the byte
// sequences. "été" in Latin 1 is E9 74 E9: E9 announces two followers, 74 is not one, and the
// answer is no. Empty and pure ASCII texts count as UTF-8.
bool EstUtf8Valide(const std::string& octets)
{
    size_t i = 0;
    while (i < octets.size()) {
        const auto o = static_cast<unsigned char>(octets[i]);
        // The lead byte gives the number of followers: C3 gives 1, E2 gives 2, F0 gives 3. A
        // follower in lead position, such as 80, gives -1 and is refused.
        int suite = o < 0x80 ? 0 : (o >> 5) == 6 ? 1 : (o >> 4) == 14 ? 2 : (o >> 3) == 30 ? 3 : -1;
        // A sequence cut off by the end of the text is refused, for example a lone C3 as the last
        // byte. The added 1 lets a plain ASCII byte in last place pass.
        if (suite < 0 || i + static_cast<size_t>(suite) >= octets.size() + (suite == 0 ? 1 : 0)) {
            if (suite != 0) return false;
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + static_cast<size_t>(k) >= octets.size()) return false;
            if ((static_cast<unsigned char>(octets[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<size_t>(suite) + 1;
    }
    return true;
}

// One item of the document toolbar: its label (the localised French text)
// and its tool tip (a help-text row).
struct ElementDocument {
    const char* identifiant;
    std::string libelle;
    std::string bulle;
};

// Looked up once for the process.
const std::vector<ElementDocument>& ElementsDocument()
{
    static const std::vector<ElementDocument> elements = [] {
        struct Source {
            const char* identifiant;
            const char* cle;
            int ligneAide;
        };
        static constexpr Source sources[] = {
            {TexoDocument::kIdCorrecteur, "Correcteur", 7}, {TexoDocument::kIdDictionnaires, "Dictionnaires", 2},
            {TexoDocument::kIdGuides, "Guides", 49},        {TexoDocument::kIdZoom, "Zoom", 3},
            {TexoDocument::kIdImprimer, "Imprimer", 0},
        };
        std::vector<ElementDocument> v;
        // The borrowed C string is copied into the row while the temporary that lends it still
        // lives.
        for (const Source& s : sources)
            v.push_back({s.identifiant, plat::Paquet::Principal().ChaineLocalisee(s.cle, s.cle),
                         DonneTexteBulle(s.ligneAide).PreteCString(UniChaine::kCodageUTF8)});
        return v;
    }();
    return elements;
}

// The image of a tool's button by name: the one it shows, else the one it
// was made for.
std::string ImagePalette(const DMenuBouton& bouton)
{
    return bouton.Image().nom.empty() ? bouton.Identifiant() : bouton.Image().nom;
}

const ElementDocument* ElementDocumentDIdentifiant(const std::string& identifiant)
{
    // Null tells the caller that the identifier is not one of the document's own, such as a
    // platform space. Otherwise the pointer leads into the static table and stays valid for the
    // process.
    for (const ElementDocument& e : ElementsDocument())
        if (identifiant == e.identifiant) return &e;
    return nullptr;
}

std::vector<TexoDocument*>& Registre()
{
    // Borrowed pointers, added by the constructor and removed by the destructor. The vector is
    // never freed, so a document destroyed late during exit can still take itself out.
    static auto* documents = new std::vector<TexoDocument*>();
    return *documents;
}

constexpr const char* kMarqueOctetsUtf8 = "\xEF\xBB\xBF";

}  // namespace

std::vector<TexoDocument*> TexoDocument::Documents()
{
    // Returned as a copy, so a caller's loop is not upset when a document is made or destroyed on
    // the way; the pointers in it keep no document alive.
    return Registre();
}

const std::vector<std::string>& TexoDocument::IdentifiantsParDefaut()
{
    // The flexible space pushes the three tools to the far end of the toolbar.
    static const std::vector<std::string> ids{"Zoom", "Impr", "NSToolbarFlexibleSpaceItem", "Corr", "Dico", "Gram"};
    return ids;
}

const std::vector<std::string>& TexoDocument::IdentifiantsPermis()
{
    static const std::vector<std::string> ids{"Zoom",
                                              "Impr",
                                              "Corr",
                                              "Dico",
                                              "Gram",
                                              "NSToolbarSeparatorItem",
                                              "NSToolbarSpaceItem",
                                              "NSToolbarFlexibleSpaceItem"};
    return ids;
}

TexoDocument::TexoDocument(plat::PreferencesUtilisateur* prefs) : mesPrefs(prefs)
{
    // The default controller; a derived class may put its own in its place, as TexoDocDeTravail
    // does.
    monControleur = std::make_unique<InterfaceTexoDocument>(*this);
    Registre().push_back(this);
}

// Cuts the ways back into the document before its members go: the slider and button actions
// captured this, and their owners are shared. The window lets go of the toolbar before the toolbar
// is destroyed, since it was given a plain pointer.
TexoDocument::~TexoDocument()
{
    std::erase(Registre(), this);
    // The palette may keep the views of the items after the document and
    // its toolbar.
    if (maFenetre) maFenetre->MetsBarreOutils(nullptr);
    maBarre.reset();
    if (sliderZoom) sliderZoom->SetAction({});
    for (const auto& bouton : {monBoutonCorr, monBoutonDico, monBoutonGram}) {
        if (!bouton) continue;
        bouton->MetsAction({});
        bouton->setToolbarItem(nullptr);
    }
    if (estEnregistre) TableTexteursLocaux::Donne().Retire(this);
}

// The order of the steps matters: the zoom scales the text view, so the view comes first, and the
// toolbar items wrap the buttons and the slider, so those come before the toolbar. A text may
// already have been read; step 4 then hands it to the view.
void TexoDocument::windowControllerDidLoadNib()
{
    maFenetre = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{0, 0, 600, 500}, "fenetre");
    // The window shows the document's name.
    maFenetre->MetsTitre(TitreFenetre());
    auto& vue = maFenetre->VueContenu().AjouteNouvelle<DTextView>(plat::ui::Rect{0, 0, 600, 460});
    textView = &vue;
    vue.MetsDelegue(this);
    vue.MetsPreferences(mesPrefs);
    maFenetre->MetsQuandFerme([this] { windowWillClose(); });
    // The close box of a modified document asks first.
    if (estEnregistrable)
        maFenetre->MetsPeutFermer([this] {
            // The answer arrives before canCloseDocument returns, so the captured reference is
            // still valid; no answer means no closing.
            bool peut = false;
            canCloseDocument([&peut](bool oui) { peut = oui; });
            return peut;
        });

    // 1. The three buttons of the tools, then the zoom slider at the
    // stored position (2).
    monBoutonCorr = BoutonMenuCorrecteur();
    monBoutonDico = BoutonMenuDictionnaires();
    monBoutonGram = CreeBoutonGuidesBarreOutils();
    monBoutonCorr->MetsAction([this](plat::ui::Controle& b) { doCmdCorrecteur(&b); });
    monBoutonDico->MetsAction([this](plat::ui::Controle& b) { doCmdDictionnaire(&b); });
    monBoutonGram->MetsAction([this](plat::ui::Controle& b) { doCmdGuides(&b); });
    sliderZoom = TexoSliderZoom::Cree();
    // Set before changerTaille, which scales the view by the ratio of the new size to this value.
    textSizeMultiplier = 1.0f;
    if (sliderZoom) {
        sliderZoom->SetAction([this](TexoSliderZoom&) { changerTaille(); });
        const std::optional<std::int64_t> pourcent =
            mesPrefs != nullptr ? mesPrefs->DonneEntier(kCleZoom) : std::optional<std::int64_t>{};
        // The preference holds a percentage, mapped here onto the slider's range. Without one the
        // position is 0, and exp(0) = 1 is the normal size, for which changerTaille neither scales
        // nor stores anything.
        const float valeur =
            pourcent ? ConvertisDePourcentage(static_cast<float>(sliderZoom->MinValue()),
                                              static_cast<float>(sliderZoom->MaxValue()), static_cast<float>(*pourcent))
                     : 0.0f;
        sliderZoom->SetFloatValue(valeur);
        changerTaille();
    }
    // 3. The toolbar with its default items; every item is always enabled.
    maBarre = std::make_unique<plat::ui::BarreOutils>(kIdBarreOutils);
    maBarre->MetsValidationDelegue([this](const plat::ui::ElementBarreOutils& e) { return validateToolbarItem(e); });
    for (const std::string& id : IdentifiantsParDefaut()) {
        if (auto element = toolbarItemForItemIdentifier(id, true)) {
            maBarre->InsereElement(std::move(element));
        } else {
            // The platform's own separators and spaces.
            maBarre->InsereElement(std::make_unique<plat::ui::ElementBarreOutils>(id));
        }
    }
    maBarre->ValideElements();
    // The window gets a plain pointer; the document keeps the ownership of the toolbar.
    maFenetre->MetsBarreOutils(maBarre.get());
    // 4. A text read before the window.
    if (monTextStorage)
        vue.MetsStockage(monTextStorage);
    else
        monTextStorage = vue.PartageStockage();
    // 5. Plain text makes a plain view.
    const auto type = mesDocAttrs.find("DocumentType");
    if (type != mesDocAttrs.end() && type->second == kTypeTexte) vue.MetsRiche(false);
    // 6. The connection identifier.
    std::string id = TableTexteursLocaux::Donne().Enregistre(this);
    // Lets the destructor withdraw only a document that was registered.
    estEnregistre = true;
    // A short identifier is filled up with spaces to the fixed length; a longer one is kept whole.
    if (id.size() < kLongueurIdConnexion) id.append(kLongueurIdConnexion - id.size(), ' ');
    myConnID = id;
}

std::unique_ptr<plat::ui::ElementBarreOutils> TexoDocument::toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                                         bool pourInsertion)
{
    // An identifier missing from the table gives null, and the toolbar code then makes a platform
    // item. The tools and the zoom also give null before windowControllerDidLoadNib has made their
    // views.
    const ElementDocument* e = ElementDocumentDIdentifiant(identifiant);
    if (e == nullptr) return nullptr;
    auto valide = [this](const plat::ui::ElementBarreOutils& element) { return validateToolbarItem(element); };
    auto item = [&](const FabriqueElementBarre& classe, plat::ui::ElementBarreOutils::Action action,
                    SetterContenu setter, ContenuElement contenu, const std::string& imagePalette,
                    std::unique_ptr<plat::ui::Menu> menu) {
        return MakeToolbarItem(pourInsertion, classe, identifiant, e->libelle, e->libelle, e->bulle, valide,
                               std::move(action), setter, contenu, imagePalette, std::move(menu));
    };
    // The three tools: a toolbar item of the application's showing the
    // button, with the button's image in the palette (named even when it
    // is missing, so that no palette copy bound to this document is kept
    // for the process) and the button's menu.
    auto outil = [&](const std::shared_ptr<DMenuBouton>& bouton,
                     void (TexoDocument::*commande)(const plat::ui::ObjetUI*)) {
        if (!bouton) return std::unique_ptr<plat::ui::ElementBarreOutils>();
        // The item receives a copy, because the button keeps its own menu.
        std::unique_ptr<plat::ui::Menu> menu = bouton->MenuBouton() ? CopieMenu(*bouton->MenuBouton()) : nullptr;
        return item(
            ClasseElementBarre<TexoToolbarItem>(),
            [this, commande](plat::ui::ElementBarreOutils& sender) { (this->*commande)(&sender); },
            SetterContenu::MetsVue, ContenuElement{bouton, {}}, ImagePalette(*bouton), std::move(menu));
    };
    if (identifiant == kIdCorrecteur) return outil(monBoutonCorr, &TexoDocument::doCmdCorrecteur);
    if (identifiant == kIdDictionnaires) return outil(monBoutonDico, &TexoDocument::doCmdDictionnaire);
    if (identifiant == kIdGuides) return outil(monBoutonGram, &TexoDocument::doCmdGuides);
    if (identifiant == kIdZoom) {
        if (!sliderZoom || sliderZoom->View() == nullptr) return nullptr;
        // The slider owns its view: the item keeps the slider.
        std::shared_ptr<plat::ui::Vue> vue(sliderZoom, sliderZoom->View());
        return item({}, {}, SetterContenu::MetsVue, ContenuElement{vue, {}}, {}, nullptr);
    }
    // Only kIdImprimer is left here: the table holds five identifiers and four are handled above.
    return item(
        {}, [this](plat::ui::ElementBarreOutils&) { print(); }, SetterContenu::MetsNomImage,
        ContenuElement{nullptr, "Imprimer"}, {}, nullptr);
}

void TexoDocument::MetsNomFichier(std::string nom)
{
    monNom = std::move(nom);
    MajTitre();
}

void TexoDocument::MetsEdite(bool oui)
{
    estEdite = oui;
    MajTitre();
}

std::string TexoDocument::TitreFenetre() const
{
    // The mark appears only on documents that can be saved, so a modified working document keeps
    // its plain name.
    return estEnregistrable && estEdite ? displayName() + kMarqueModifie : displayName();
}

void TexoDocument::MajTitre()
{
    // MetsEdite runs at each replacement, so the title is set again only when it differs.
    if (maFenetre && maFenetre->Titre() != TitreFenetre()) maFenetre->MetsTitre(TitreFenetre());
}

std::string TexoDocument::TypeDuChemin(const std::string& chemin)
{
    std::error_code ec;
    std::string extension = std::filesystem::path(chemin).extension().string();
    // std::tolower is defined only for unsigned char values and EOF; a byte of an accented
    // extension can be negative as a plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A folder counts as a package whatever its extension, and the error_code form answers false
    // for a missing path instead of throwing. "Lettre.RTF" gives RTF, while an extension not
    // listed, such as ".md", gives plain text.
    if (extension == ".rtfd" || std::filesystem::is_directory(chemin, ec)) return kTypeRTFD;
    if (extension == ".rtf") return kTypeRTF;
    return kTypeTexte;
}

bool TexoDocument::OuvreFichier(const std::string& chemin)
{
    int erreur = 0;
    // A failed read leaves the path, the name and the modified state as they were.
    if (!readFromURL(chemin, TypeDuChemin(chemin), &erreur)) return false;
    // The type comes from what was read, not from the extension: a .txt file whose bytes begin as
    // RTF is recorded as RTF, and saveDocument writes it back as RTF.
    const auto type = mesDocAttrs.find("DocumentType");
    monTypeFichier = type != mesDocAttrs.end() ? type->second : std::string(kTypeTexte);
    if (textView != nullptr) {
        // The window was made before the text: the view shows it from its
        // start, plain for plain text.
        textView->MetsSelection(0, 0);
        if (monTypeFichier == kTypeTexte) textView->MetsRiche(false);
    }
    monChemin = chemin;
    const std::string nom = std::filesystem::path(chemin).filename().string();
    // filename() is empty for a path that ends in a slash; the whole path then serves as the name.
    monNom = nom.empty() ? chemin : nom;
    // Done last, since filling the text can set the mark, and because it also refreshes the title
    // with the name assigned just above.
    MetsEdite(false);
    return true;
}

std::string TexoDocument::MessageEchecEnregistrement(const std::string& nom)
{
    return "Le document « " + nom + " » n’a pas pu être enregistré.";
}

std::string TexoDocument::CauseEchecEnregistrement(int erreur)
{
    switch (erreur) {
        case EACCES:
        case EPERM: return "Vous n’avez pas le droit d’écrire dans ce dossier.";
        case EROFS: return "Le disque est en lecture seule.";
        case ENOSPC:
        case EDQUOT: return "Le disque est plein.";
        case ENOENT:
        case ENOTDIR: return "Le dossier n’existe pas.";
        case EISDIR: return "Un dossier porte déjà ce nom.";
        // writeToURL leaves 0 when the type has no written form, so there is no system error to
        // describe.
        case 0: return "Ce type de document ne peut pas être écrit.";
        default: return std::strerror(erreur);
    }
}

bool TexoDocument::EnregistreDansFichier(const std::string& chemin, const std::string& type, bool alerte)
{
    // An open batch of replacements ends before the text is written.
    finaliseEdition();
    int erreur = 0;
    // On failure the path, the type and the modified mark stay, and the false answer keeps a
    // document that was being closed open. On success the path and type become the document's own,
    // and the next saveDocument writes there without asking.
    if (!writeToURL(chemin, type, &erreur)) {
        if (alerte) {
            plat::ui::Alerte a;
            a.MetsStyle(plat::ui::StyleAlerte::Critique);
            const std::string nom = std::filesystem::path(chemin).filename().string();
            a.MetsMessage(MessageEchecEnregistrement(nom.empty() ? chemin : nom));
            a.MetsInformation(CauseEchecEnregistrement(erreur));
            a.AjouteBouton("OK");
            a.LanceModalAlerte();
        }
        return false;
    }
    monChemin = chemin;
    monTypeFichier = type;
    mesDocAttrs["DocumentType"] = type;
    const std::string nom = std::filesystem::path(chemin).filename().string();
    monNom = nom.empty() ? chemin : nom;
    MetsEdite(false);
    return true;
}

bool TexoDocument::saveDocument()
{
    if (monChemin.empty()) return saveDocumentAs();
    return EnregistreDansFichier(monChemin, monTypeFichier);
}

bool TexoDocument::saveDocumentAs()
{
    plat::ui::PanneauFichier::Demande demande;
    demande.sorte = plat::ui::PanneauFichier::Sorte::Enregistrer;
    demande.titre = "Enregistrer sous";
    if (!monChemin.empty()) {
        const std::filesystem::path p(monChemin);
        demande.dossier = p.parent_path().string();
        demande.nom = p.filename().string();
    } else {
        demande.nom = displayName() + ".txt";
    }
    demande.parent = maFenetre.get();
    const std::optional<std::string> chemin = plat::ui::PanneauFichier::LanceModal(demande);
    // A cancelled panel counts as not saved, which makes canCloseDocument refuse the closing.
    if (!chemin || chemin->empty()) return false;
    // The current type holds unless the chosen extension is one of the three known ones: an RTF
    // document without attachments saved as "notes.md" stays RTF.
    std::string type = monTypeFichier;
    std::string extension = std::filesystem::path(*chemin).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".rtf" || extension == ".rtfd" || extension == ".txt") type = TypeDuChemin(*chemin);
    // A text with attachments is saved only where they are kept.
    const std::vector<std::string> permis = writableTypesForSaveOperation(true);
    // With attachments the one permitted type is RTFD, so a choice of "lettre.txt" is still
    // written as a package.
    if (std::find(permis.begin(), permis.end(), type) == permis.end()) type = permis.front();
    return EnregistreDansFichier(*chemin, type);
}

std::string TexoDocument::QuestionFermeture(const std::string& nom)
{
    return "Voulez-vous enregistrer les modifications du document « " + nom + " » avant de le fermer ?";
}

void TexoDocument::canCloseDocument(const std::function<void(bool)>& reponse)
{
    bool peut = true;
    // Without a modification, a window or a view there is nothing to ask, and the closing is
    // granted. The answer is given before this method returns, which the close box handler relies
    // on.
    if (estEdite && maFenetre != nullptr && textView != nullptr) {
        plat::ui::Alerte a;
        a.MetsStyle(plat::ui::StyleAlerte::Avertissement);
        a.MetsMessage(QuestionFermeture(displayName()));
        a.MetsInformation("Si vous ne les enregistrez pas, vos modifications seront perdues.");
        a.AjouteBouton("Enregistrer");
        plat::ui::Controle& annuler = a.AjouteBouton("Annuler");
        a.AjouteBouton("Ne pas enregistrer");
        a.MetsBoutonEchappement(&annuler);
        // The results follow the order in which the buttons were added: 0 saves, 1 cancels, 2
        // discards. Choosing to save grants the closing only if the file was really written, and
        // an unexpected result counts as a cancel.
        switch (a.LanceModalAlerte()) {
            case 0: peut = saveDocument(); break;
            case 2: peut = true; break;
            default: peut = false; break;
        }
    }
    if (reponse) reponse(peut);
}

void TexoDocument::OuvreTexteDeFichier(const std::string& texte, const std::string& chemin)
{
    if (textView == nullptr) return;
    const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
    // The range 0, 0 inserts at the start and removes nothing. The UTF-8 input is converted first
    // because the view counts in UTF-16 units.
    textView->replaceCharactersInRange(
        0, 0,
        std::u16string(reinterpret_cast<const char16_t*>(u.PreteUniCString()), static_cast<size_t>(u.Longueur())));
    textView->MetsSelection(0, 0);
    const std::string nom = std::filesystem::path(chemin).filename().string();
    MetsNomFichier(nom.empty() ? chemin : nom);
}

void TexoDocument::close()
{
    // Cleared before the window closes, because the view belongs to the window. The text calls
    // test this pointer, so one that arrives during or after the closing fails instead of reaching
    // a view that is gone.
    textView = nullptr;
    if (maFenetre) maFenetre->Ferme();
}

// ---- Reading and writing

bool TexoDocument::readFromURL(const std::string& chemin, const std::string& type, int* erreur)
{
    // Each failure reports this same code, whatever the cause. The storage and the attributes are
    // touched only after a successful conversion, so a failure leaves the earlier text in place.
    auto echec = [erreur] {
        if (erreur != nullptr) *erreur = kErreurAnnuleeParUtilisateur;
        return false;
    };
    if (chemin.empty()) return echec();
    std::error_code erreurDossier;
    if (typeCorrespondAuType(type, kTypeRTFD) || std::filesystem::is_directory(chemin, erreurDossier)) {
        // A package: its text and the attachments it names.
        std::optional<plat::ui::TexteAttribue> lu = plat::ui::PaquetRTFD::Lis(chemin);
        if (!lu) return echec();
        if (!monTextStorage) monTextStorage = std::make_shared<plat::ui::StockageTexte>();
        // The content is replaced inside the existing storage object, so a view that shares it
        // stays attached.
        monTextStorage->Remplace(0, static_cast<long>(monTextStorage->Texte().size()), *lu);
        mesDocAttrs = {{"DocumentType", kTypeRTFD}};
        return true;
    }
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return echec();
    std::ostringstream flux;
    flux << fichier.rdbuf();
    const std::string octets = flux.str();
    std::map<std::string, std::string> attributs;
    plat::ui::TexteAttribue texte;
    // The content can overrule the announced type: bytes that begin as RTF are read as RTF even
    // when plain text was asked for.
    const bool estRTF = typeCorrespondAuType(type, kTypeRTF) || octets.rfind("{\\rtf", 0) == 0;
    if (estRTF) {
        std::optional<plat::ui::TexteAttribue> lu = plat::ui::ConversionRTF::Lis(octets);
        if (!lu) return echec();
        texte = std::move(*lu);
        attributs["DocumentType"] = kTypeRTF;
    } else {
        // Plain text: UTF-8 when it is, else Windows Latin 1; the encoding
        // is recorded for the save.
        const bool utf8 = EstUtf8Valide(octets);
        const UniChaine::eCodage codage = utf8 ? UniChaine::kCodageUTF8 : UniChaine::kCodageWindowsLatin1;
        // A UTF-8 byte-order mark is no character of the text: it is kept
        // for the save.
        const bool marque = utf8 && octets.rfind(kMarqueOctetsUtf8, 0) == 0;
        if (marque) attributs["MarqueOctets"] = "1";
        // The mark is three bytes long and is cut off here; dataRepresentationOfType puts it back
        // from the "MarqueOctets" attribute.
        const UniChaine u(marque ? octets.substr(3) : octets, codage);
        texte = plat::ui::TexteAttribue(std::string(u.PreteCString(UniChaine::kCodageUTF8)));
        attributs["DocumentType"] = kTypeTexte;
        attributs["CharacterEncoding"] = std::to_string(static_cast<int>(codage));
    }
    if (!monTextStorage) monTextStorage = std::make_shared<plat::ui::StockageTexte>();
    monTextStorage->Remplace(0, static_cast<long>(monTextStorage->Texte().size()), texte);
    mesDocAttrs = std::move(attributs);
    return true;
}

bool TexoDocument::readFromPasteboard(plat::ui::PressePapiers& pb)
{
    plat::ui::TexteAttribue texte;
    // RTF is preferred to the plain string, and RTF that cannot be read fails at once without
    // trying the string. In both failures the storage keeps its earlier text.
    if (auto rtf = pb.Donnees(plat::ui::PressePapiers::kTypeRTF)) {
        std::optional<plat::ui::TexteAttribue> lu = plat::ui::ConversionRTF::Lis(*rtf);
        if (!lu) return false;
        texte = std::move(*lu);
    } else if (auto chaine = pb.Chaine()) {
        texte = plat::ui::TexteAttribue(*chaine);
    } else {
        std::clog << "TexoDocument: the pasteboard holds neither RTF nor text; the document stays empty\n";
        return false;
    }
    if (!monTextStorage) monTextStorage = std::make_shared<plat::ui::StockageTexte>();
    monTextStorage->Remplace(0, static_cast<long>(monTextStorage->Texte().size()), texte);
    return true;
}

std::optional<std::string> TexoDocument::dataRepresentationOfType(const std::string& type) const
{
    const std::string vide;
    const plat::ui::TexteAttribue texte =
        monTextStorage ? monTextStorage->TexteAvecAttributs() : plat::ui::TexteAttribue(vide);
    if (typeCorrespondAuType(type, kTypeTexte)) {
        UniChaine::eCodage codage = UniChaine::kCodageParDefaut;
        const auto it = mesDocAttrs.find("CharacterEncoding");
        // A document without a recorded encoding, for instance one that was never read from a
        // file, uses the default one.
        if (it != mesDocAttrs.end()) codage = static_cast<UniChaine::eCodage>(std::atoi(it->second.c_str()));
        const UniChaine u(texte.Texte(), UniChaine::kCodageUTF8);
        // A text recorded as UTF-8 needs no conversion; one recorded as UTF-16 skips it too and is
        // written as UTF-8.
        if (codage != UniChaine::kCodageUTF8 && codage != UniChaine::kCodageUTF16) {
            const std::string converti = u.PreteCString(codage);
            // The converted bytes are decoded again and compared with the text, so that no
            // character is lost silently. A Greek omega typed into a Windows Latin 1 document does
            // not survive the round trip, and the whole text is then written as UTF-8.
            if (UniChaine(converti, codage) == u) return converti;
        }
        const auto marque = mesDocAttrs.find("MarqueOctets");
        if (marque != mesDocAttrs.end() && marque->second == "1") return kMarqueOctetsUtf8 + texte.Texte();
        return texte.Texte();
    }
    if (typeCorrespondAuType(type, kTypeRTF)) return plat::ui::ConversionRTF::Ecris(texte);
    // A package is a folder rather than one run of bytes; writeToURL handles it before coming
    // here.
    return std::nullopt;
}

bool TexoDocument::writeToURL(const std::string& chemin, const std::string& type, int* erreur) const
{
    if (erreur != nullptr) *erreur = 0;
    if (typeCorrespondAuType(type, kTypeRTFD)) {
        // A package (fileWrapperRepresentationOfType): the folder, replaced
        // whole once written.
        const plat::ui::TexteAttribue vide;
        if (!plat::ui::PaquetRTFD::Ecris(monTextStorage ? monTextStorage->TexteAvecAttributs() : vide, chemin)) {
            // errno is read straight after the failed call, before another call can change it.
            if (erreur != nullptr) *erreur = errno;
            return false;
        }
        plat::MetsTypeCreateur(chemin, 0, plat::CodeQuatreCar(kCreateur));
        return true;
    }
    const std::optional<std::string> donnees = dataRepresentationOfType(type);
    if (!donnees) return false;
    // Whole or not at all: the file on disk is never left half written.
    plat::EchecEcriture echec;
    if (!plat::EcrisFichierAtomique(chemin, *donnees, &echec)) {
        if (erreur != nullptr) *erreur = echec.erreur;
        return false;
    }
    // Set after the write, because the atomic write puts a new file in place and the attributes
    // belong to that one.
    plat::MetsTypeCreateur(chemin, 0, plat::CodeQuatreCar(kCreateur));
    return true;
}

std::vector<std::string> TexoDocument::writableTypesForSaveOperation(bool enregistrerSous) const
{
    // The order counts: saveDocumentAs falls back on the first permitted type, which is RTF for a
    // text without attachments.
    std::vector<std::string> types{kTypeRTF, kTypeRTFD, kTypeTexte};
    if (!enregistrerSous) return types;
    // A text with attachments is saved only where they are kept.
    if (monTextStorage && monTextStorage->TexteAvecAttributs().ContientPiecesJointes()) return {kTypeRTFD};
    std::erase(types, std::string(kTypeRTFD));
    return types;
}

bool TexoDocument::typeCorrespondAuType(const std::string& type, const std::string& autre)
{
    return type == autre;
}

void TexoDocument::textDidChange()
{
    // Raised with the modified mark, but kept apart from it: MetsEdite(false) after a save does
    // not lower it.
    texteModifieDepuisSynchro_ = true;
    MetsEdite(true);
}

// ---- Commands

void TexoDocument::doCmdCorrecteur(int code)
{
    // A launcher set on the document takes the place of the application; with neither, the command
    // is dropped. The 1 stands for the corrector, where doCmdDictionnaire passes 2.
    if (monLanceur) {
        monLanceur(monControleur.get(), 1, code);
    } else if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && app->DonneAppli() != nullptr) {
        app->DonneAppli()->ExecuteCommandeSurDocument(monControleur.get(), 1, code);
    }
}

void TexoDocument::doCmdDictionnaire(int code)
{
    if (monLanceur) {
        monLanceur(monControleur.get(), 2, code);
    } else if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && app->DonneAppli() != nullptr) {
        app->DonneAppli()->ExecuteCommandeSurDocument(monControleur.get(), 2, code);
    }
}

void TexoDocument::doCmdCorrecteur(const plat::ui::ObjetUI* sender)
{
    // A button and a toolbar item both arrive here as sender; DonneCommandeDeMenu reduces either
    // to the command code that the other overload takes.
    doCmdCorrecteur(DonneCommandeDeMenu(sender));
}

void TexoDocument::doCmdDictionnaire(const plat::ui::ObjetUI* sender)
{
    doCmdDictionnaire(DonneCommandeDeMenu(sender));
}

void TexoDocument::doCmdGuides(const plat::ui::ObjetUI* sender)
{
    const int code = DonneCommandeDeMenu(sender);
    // Without a view or a selection the text is empty, and the guides are still asked to open.
    const std::u16string selection = textView != nullptr ? textView->TexteSelectionne() : std::u16string();
    const UniChaine texte(reinterpret_cast<const UniChar*>(selection.data()), static_cast<int>(selection.size()));
    if (monLanceurGuides) {
        monLanceurGuides(code, texte);
    } else if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && app->DonneAppli() != nullptr) {
        app->DonneAppli()->OuvreGuidesTexte(code, texte);
    }
}

void TexoDocument::doCmdDicoPersonnel()
{
    const std::u16string selection = textView != nullptr ? textView->TexteSelectionne() : std::u16string();
    const UniChaine texte(reinterpret_cast<const UniChar*>(selection.data()), static_cast<int>(selection.size()));
    // The word travels as Mac Roman bytes, to the launcher and to the application alike.
    const std::string mot = texte.PreteCString(UniChaine::kCodageMacRoman);
    if (monLanceurDicoPerso) {
        monLanceurDicoPerso(mot);
    } else if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && app->DonneAppli() != nullptr) {
        app->DonneAppli()->AjouteMotAuDicoPerso(mot.c_str(), 0, 0, 0, 0, 4, 0);
    }
}

void TexoDocument::print()
{
    printShowingPrintPanel(true);
}

void TexoDocument::printShowingPrintPanel(bool)
{
    // Both are needed, so a document already closed prints nothing.
    if (textView == nullptr || !maFenetre) return;
    UtilitairesImpression::imprimeLeTextView(*textView, *maFenetre);
}

void TexoDocument::changerTaille()
{
    if (!sliderZoom) return;
    const double valeur = sliderZoom->DoubleValue();
    // The slider works on a logarithmic scale: position 0 is size 1, and about 0.693 is size 2.
    // Equal moves therefore multiply the size by equal factors.
    const float echelle = static_cast<float>(std::exp(valeur));
    // Tiny moves change neither the view nor the preference. As textSizeMultiplier is left alone
    // too, several of them add up until the difference passes 0.01.
    if (std::fabs(echelle - textSizeMultiplier) <= 0.01f) return;
    if (mesPrefs != nullptr)
        mesPrefs->Mets(kCleZoom, plat::ValeurPref::Entier(
                                     ConvertisEnPourcentage(sliderZoom->MinValue(), sliderZoom->MaxValue(), valeur)));
    // The view takes a factor relative to its present scale: going from 1.5 to 2 multiplies by
    // about 1.33. The old multiplier must therefore be replaced only after this call.
    if (textView != nullptr) textView->MultiplieEchelle(echelle / textSizeMultiplier);
    textSizeMultiplier = echelle;
}

void TexoDocument::gesteZoom(double magnification)
{
    if (!sliderZoom) return;
    // Adding to the position multiplies the size: a magnification of 0.1 enlarges by exp(0.1),
    // about 1.105. changerTaille reads the position back from the slider, so the slider has the
    // last word on the value.
    sliderZoom->SetDoubleValue(sliderZoom->DoubleValue() + magnification);
    changerTaille();
}

bool TexoDocument::doCommandBySelector(const std::string& commande, const plat::ui::EvenementClavier& evenement)
{
    // Command-S saves, Command-Shift-S saves as.
    if (commande == "performKeyEquivalent:") {
        const std::string& c = evenement.caracteres;
        // False leaves the key to others: it is the answer for a key other than S and for a
        // document that cannot be saved, such as a working document.
        if (!estEnregistrable || (c != "s" && c != "S")) return false;
        // Shift can show as a capital letter or as a modifier, so either one selects "save as".
        // The key counts as handled even if the save is cancelled or fails.
        if (c == "S" || (evenement.modificateurs & plat::ui::kModMajuscule) != 0)
            saveDocumentAs();
        else
            saveDocument();
        return true;
    }
    // An ordinary line break is left to the view; only kCaractereEntree starts the corrector.
    if (commande != "insertNewline:" || evenement.caracteres.empty() ||
        evenement.caracteres[0] != DTextView::kCaractereEntree)
        return false;
    if (textView != nullptr) {
        const std::u16string texte = textView->Texte();
        bool vide = true;
        // A text of nothing but blanks and line ends, or an empty one, does not launch the
        // corrector, yet the key is still taken and inserts nothing.
        for (char16_t c : texte)
            if (!EstBlancOuFinDeLigne(c)) vide = false;
        if (!vide) doCmdCorrecteur(0);
    }
    return true;
}

// ---- The text-host protocol

std::int32_t TexoDocument::textLength()
{
    // Like the other calls of this group, it turns an exception into its failure value, here -1
    // because 0 is a valid length. The open batch ends first, so the caller measures a text whose
    // changes have been announced.
    try {
        finaliseEdition();
        if (textView == nullptr) return -1;
        return textView->Longueur();
    } catch (...) {
        return -1;
    }
}

bool TexoDocument::selectionStart(std::int32_t& debut, std::int32_t& fin)
{
    try {
        finaliseEdition();
        if (textView == nullptr) return false;
        const std::int32_t premier = textView->DebutSelection();
        const std::int32_t longueur = textView->LongueurSelection();
        // A single selected blank or line end is reported as an insertion point after it: a space
        // selected at 7 gives 7 + 1 = 8 for both ends. Other selections come back as they are,
        // with the end exclusive.
        if (longueur == 1) {
            const std::u16string texte = textView->Texte();
            if (premier >= 0 && static_cast<size_t>(premier) < texte.size() &&
                EstBlancOuFinDeLigne(texte[static_cast<size_t>(premier)])) {
                debut = fin = premier + 1;
                return true;
            }
        }
        debut = premier;
        fin = premier + longueur;
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoDocument::textRangeFrom(std::int32_t debut, std::int32_t fin, std::u16string& texte)
{
    try {
        finaliseEdition();
        if (textView == nullptr) return false;
        const std::u16string tout = textView->Texte();
        const std::int64_t n = static_cast<std::int64_t>(tout.size());
        // Computed in 64 bits so that extreme bounds cannot overflow. The range is then clamped to
        // the text: with 10 units, 4 to 25 becomes 4 to 10, and -3 to 5 becomes 0 to 5.
        std::int64_t de = debut, a = static_cast<std::int64_t>(debut) + (static_cast<std::int64_t>(fin) - debut);
        if (de < 0) de = 0;
        if (a > n) a = n;
        // A reversed range, or one that starts past the end, gives an empty text and still
        // succeeds; the test also keeps substr from being called with a start beyond the text.
        texte = a > de ? tout.substr(static_cast<size_t>(de), static_cast<size_t>(a - de)) : std::u16string();
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoDocument::selectTextRangeFrom(std::int32_t debut, std::int32_t fin)
{
    try {
        if (textView == nullptr) return false;
        // The view takes a start and a length, while the protocol gives an exclusive end. An open
        // batch is left open here, so selecting between two replacements does not split it.
        textView->MetsSelection(debut, fin - debut);
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoDocument::replaceTextRangeFrom(std::int32_t debut, std::int32_t fin, const char* texteUtf8)
{
    try {
        if (textView == nullptr || texteUtf8 == nullptr) return false;
        const std::u16string texte = EnUnites(texteUtf8);
        // Permission is asked once, for the first replacement of a batch, and a refusal opens
        // none. The later ones go straight in, and finaliseEdition announces them all with a
        // single didChangeText.
        if (!enEdition) {
            if (!textView->shouldChangeTextInRange(debut, fin - debut, texte)) return false;
            enEdition = true;
        }
        // The bounds refer to the text as it stands now: after 3 units have been replaced by 5,
        // whatever follows lies 2 units further on, and the caller must allow for it.
        textView->replaceCharactersInRange(debut, fin - debut, texte);
        // Modified at once, before the batch is announced: a document
        // closed just after a correction still asks.
        MetsEdite(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoDocument::makeSelectionVisible()
{
    try {
        return textView != nullptr;
    } catch (...) {
        return false;
    }
}

bool TexoDocument::bringWindowToFront()
{
    try {
        if (textView == nullptr) return false;
        FenModule* fen = nullptr;
        // Only a document with an agent can have a corrector window to bring forward. Without one
        // the windows stay as they are and the answer is still true.
        if (monControleur->DonneTexteur() != nullptr)
            if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr && app->DonneAppli() != nullptr)
                fen = app->DonneAppli()->DonneFenetreCorrecteurDuDocument(monControleur.get());
        if (fen != nullptr && fen->FenetreAffichee() != nullptr && maFenetre) {
            // Just below the corrector's window.
            maFenetre->OrdonneDevant();
            fen->FenetreAffichee()->OrdonneDevant();
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool TexoDocument::bringAppToFront()
{
    try {
        if (textView == nullptr || !maFenetre) return false;
        // Made key as well as ordered front, so that typing goes to the document.
        maFenetre->DevientCle();
        maFenetre->OrdonneDevant();
        return true;
    } catch (...) {
        return false;
    }
}

void TexoDocument::finaliseEdition()
{
    if (!enEdition) return;
    // Lowered before didChangeText, whose handlers can call back into the text calls above; with
    // the flag still up they would end the same batch again. If the view is already gone, the
    // batch is dropped without an announcement.
    enEdition = false;
    if (textView != nullptr) textView->didChangeText();
}

void TexoDocument::texteurMeurt()
{
    // The controller holds a plain pointer to the agent, so it must be cleared before the agent's
    // memory goes; DonneTexteur then answers null, which bringWindowToFront tests.
    monControleur->MetsTexteur(nullptr);
}
