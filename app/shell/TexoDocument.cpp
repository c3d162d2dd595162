#include "app/shell/TexoDocument.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DGlissiere.h"
#include "app/shell/FenModule.h"
#include "app/shell/Pourcentages.h"
#include "app/shell/TexoSliderZoom.h"
#include "base/text/UniChaine.h"
#include "connectors/core/TableTexteursLocaux.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/sys/AttributsMac.h"
#include "platform/ui/ConversionRTF.h"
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

bool EstUtf8Valide(const std::string& octets)
{
    size_t i = 0;
    while (i < octets.size()) {
        const auto o = static_cast<unsigned char>(octets[i]);
        int suite = o < 0x80 ? 0 : (o >> 5) == 6 ? 1 : (o >> 4) == 14 ? 2 : (o >> 3) == 30 ? 3 : -1;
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

}  // namespace

const std::vector<std::string>& TexoDocument::IdentifiantsParDefaut()
{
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
    monControleur = std::make_unique<InterfaceTexoDocument>(*this);
}

TexoDocument::~TexoDocument()
{
    if (estEnregistre) TableTexteursLocaux::Donne().Retire(this);
}

void TexoDocument::windowControllerDidLoadNib()
{
    maFenetre = std::make_unique<plat::ui::Fenetre>(plat::ui::Rect{0, 0, 600, 500}, "fenetre");
    maFenetre->MetsTitre(kNomNib);
    auto& vue = maFenetre->VueContenu().AjouteNouvelle<DTextView>(plat::ui::Rect{0, 0, 600, 460});
    textView = &vue;
    vue.MetsDelegue(this);
    vue.MetsPreferences(mesPrefs);
    maFenetre->MetsQuandFerme([this] { windowWillClose(); });

    // 1-2. The zoom slider at the stored position.
    sliderZoom = TexoSliderZoom::Cree();
    textSizeMultiplier = 1.0f;
    if (sliderZoom) {
        sliderZoom->SetAction([this](TexoSliderZoom&) { changerTaille(); });
        const std::optional<std::int64_t> pourcent =
            mesPrefs != nullptr ? mesPrefs->DonneEntier(kCleZoom) : std::optional<std::int64_t>{};
        const float valeur =
            pourcent ? ConvertisDePourcentage(static_cast<float>(sliderZoom->MinValue()),
                                              static_cast<float>(sliderZoom->MaxValue()), static_cast<float>(*pourcent))
                     : 0.0f;
        sliderZoom->SetFloatValue(valeur);
        changerTaille();
    }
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
    estEnregistre = true;
    if (id.size() < kLongueurIdConnexion) id.append(kLongueurIdConnexion - id.size(), ' ');
    myConnID = id;
}

void TexoDocument::close()
{
    textView = nullptr;
    if (maFenetre) maFenetre->Ferme();
}

// ---- Reading and writing

bool TexoDocument::readFromURL(const std::string& chemin, const std::string& type, int* erreur)
{
    auto echec = [erreur] {
        if (erreur != nullptr) *erreur = kErreurAnnuleeParUtilisateur;
        return false;
    };
    if (chemin.empty()) return echec();
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return echec();
    std::ostringstream flux;
    flux << fichier.rdbuf();
    const std::string octets = flux.str();
    std::map<std::string, std::string> attributs;
    plat::ui::TexteAttribue texte;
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
        const UniChaine u(octets, codage);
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
        if (it != mesDocAttrs.end()) codage = static_cast<UniChaine::eCodage>(std::atoi(it->second.c_str()));
        const UniChaine u(texte.Texte(), UniChaine::kCodageUTF8);
        if (codage != UniChaine::kCodageUTF8 && codage != UniChaine::kCodageUTF16) {
            const std::string converti = u.PreteCString(codage);
            if (UniChaine(converti, codage) == u) return converti;
        }
        return texte.Texte();
    }
    if (typeCorrespondAuType(type, kTypeRTF)) return plat::ui::ConversionRTF::Ecris(texte);
    return std::nullopt;
}

bool TexoDocument::writeToURL(const std::string& chemin, const std::string& type) const
{
    const std::optional<std::string> donnees = dataRepresentationOfType(type);
    if (!donnees) return false;
    {
        std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
        if (!fichier) return false;
        fichier << *donnees;
        if (!fichier) return false;
    }
    plat::MetsTypeCreateur(chemin, 0, plat::CodeQuatreCar(kCreateur));
    return true;
}

std::vector<std::string> TexoDocument::writableTypesForSaveOperation(bool enregistrerSous) const
{
    std::vector<std::string> types{kTypeRTF, kTypeRTFD, kTypeTexte};
    if (!enregistrerSous) return types;
    // The text model holds no attachment: RTFD is never offered by Save As.
    std::erase(types, std::string(kTypeRTFD));
    return types;
}

bool TexoDocument::typeCorrespondAuType(const std::string& type, const std::string& autre)
{
    return type == autre;
}

void TexoDocument::textDidChange()
{
    texteModifieDepuisSynchro_ = true;
    estEdite = true;
}

// ---- Commands

void TexoDocument::doCmdCorrecteur(int code)
{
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

void TexoDocument::changerTaille()
{
    if (!sliderZoom) return;
    const double valeur = sliderZoom->DoubleValue();
    const float echelle = static_cast<float>(std::exp(valeur));
    if (std::fabs(echelle - textSizeMultiplier) <= 0.01f) return;
    if (mesPrefs != nullptr)
        mesPrefs->Mets(kCleZoom, plat::ValeurPref::Entier(
                                     ConvertisEnPourcentage(sliderZoom->MinValue(), sliderZoom->MaxValue(), valeur)));
    if (textView != nullptr) textView->MultiplieEchelle(echelle / textSizeMultiplier);
    textSizeMultiplier = echelle;
}

void TexoDocument::gesteZoom(double magnification)
{
    if (!sliderZoom) return;
    sliderZoom->SetDoubleValue(sliderZoom->DoubleValue() + magnification);
    changerTaille();
}

bool TexoDocument::doCommandBySelector(const std::string& commande, const plat::ui::EvenementClavier& evenement)
{
    if (commande != "insertNewline:" || evenement.caracteres.empty() ||
        evenement.caracteres[0] != DTextView::kCaractereEntree)
        return false;
    if (textView != nullptr) {
        const std::u16string texte = textView->Texte();
        bool vide = true;
        for (char16_t c : texte)
            if (!EstBlancOuFinDeLigne(c)) vide = false;
        if (!vide) doCmdCorrecteur(0);
    }
    return true;
}

// ---- The text-host protocol

std::int32_t TexoDocument::textLength()
{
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
        std::int64_t de = debut, a = static_cast<std::int64_t>(debut) + (static_cast<std::int64_t>(fin) - debut);
        if (de < 0) de = 0;
        if (a > n) a = n;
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
        if (!enEdition) {
            if (!textView->shouldChangeTextInRange(debut, fin - debut, texte)) return false;
            enEdition = true;
        }
        textView->replaceCharactersInRange(debut, fin - debut, texte);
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
    enEdition = false;
    if (textView != nullptr) textView->didChangeText();
}

void TexoDocument::texteurMeurt()
{
    monControleur->MetsTexteur(nullptr);
}
