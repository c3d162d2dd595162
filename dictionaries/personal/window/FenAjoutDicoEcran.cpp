/*
 * Forwards the editing logic's calls to FenDicoPerso and its properties panel, changing text
 * encoding and value shapes on the way. Text for the window passes through Utf8; text from it
 * passes through CopieMacRoman, which answers with an empty buffer when it cannot deliver the
 * whole text. The window is created with the bridge and owned by it, so the reference handed out
 * by DonneFenetre lasts as long as the bridge. Word rows, form numbers, verb models and attribute
 * bits get their own small translations, and two calls wrap the file dialogs.
 */
#include "dictionaries/personal/window/FenAjoutDicoEcran.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/text/UniChaine.h"
#include "dictionaries/ModelesVerbesUsager.h"
#include "dictionaries/personal/AjoutDico.h"
#include "dictionaries/personal/window/FenDicoPerso.h"
#include "dictionaries/personal/window/ProprietesMotsDicoU.h"

namespace {

// Null gives an empty string, so the display calls below accept a null text.
std::string Utf8(const char* macRoman)
{
    if (macRoman == nullptr) return {};
    return UniChaine(macRoman, UniChaine::kCodageMacRoman).PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

FenAjoutDicoEcran::FenAjoutDicoEcran() : maFenetre(std::make_unique<FenDicoPerso>()) {}

// Defined here, where FenDicoPerso is a complete type; the unique_ptr could not delete it from the
// header's forward declaration.
FenAjoutDicoEcran::~FenAjoutDicoEcran() = default;

void FenAjoutDicoEcran::CopieMacRoman(const std::string& utf8, char* tampon, std::size_t taille)
{
    if (tampon == nullptr || taille == 0) return;
    // Emptied first, so each early return below leaves a valid empty string.
    tampon[0] = '\0';
    // The conversion below takes a C string, which ends at the first NUL, so such a text is
    // refused outright.
    if (utf8.find('\0') != std::string::npos) return;
    const std::string macRoman =
        UniChaine(utf8.c_str(), UniChaine::kCodageUTF8).PreteCString(UniChaine::kCodageMacRoman);
    // Read back: a character Mac Roman has not does not come back whole.
    if (Utf8(macRoman.c_str()) != utf8 || macRoman.size() >= taille) return;
    // The size test leaves room for the closing NUL: 199 bytes fit a buffer of 200, 200 do not.
    std::memcpy(tampon, macRoman.c_str(), macRoman.size() + 1);
}

void FenAjoutDicoEcran::AfficheTitre(const char* titre)
{
    maFenetre->afficheTitre(Utf8(titre));
}

void FenAjoutDicoEcran::AfficheFeuilletGeneral(int message, int explication)
{
    maFenetre->afficheFeuilletGeneral(message, explication);
}

void FenAjoutDicoEcran::AfficheFeuilletConfirmationAjouter(int message, int explication, const char* mot)
{
    maFenetre->afficheFeuilletConfirmationAjouter(message, explication, Utf8(mot));
}

void FenAjoutDicoEcran::ActiveBoutonAjouter()
{
    maFenetre->activeBouton(&maFenetre->boutonAjouter(), true);
}

void FenAjoutDicoEcran::DesactiveBoutonAjouter()
{
    maFenetre->activeBouton(&maFenetre->boutonAjouter(), false);
}

void FenAjoutDicoEcran::ActiveBoutonDupliquer()
{
    maFenetre->activeBouton(&maFenetre->boutonDupliquer(), true);
}

void FenAjoutDicoEcran::DesactiveBoutonDupliquer()
{
    maFenetre->activeBouton(&maFenetre->boutonDupliquer(), false);
}

void FenAjoutDicoEcran::DegriseCheck(int numero)
{
    maFenetre->proprietes().degriseCheck(numero);
}

void FenAjoutDicoEcran::GriseCheck(int numero)
{
    maFenetre->proprietes().griseCheck(numero);
}

bool FenAjoutDicoEcran::DonneCheck(int numero)
{
    return maFenetre->proprietes().donneCheck(numero);
}

void FenAjoutDicoEcran::AllumeCheck(int numero)
{
    maFenetre->proprietes().allumeCheck(numero);
}

void FenAjoutDicoEcran::EteintCheck(int numero)
{
    maFenetre->proprietes().eteintCheck(numero);
}

void FenAjoutDicoEcran::DonneTexteVedette(char* tampon, std::size_t taille)
{
    CopieMacRoman(maFenetre->donneTexteVedette(), tampon, taille);
}

void FenAjoutDicoEcran::EffaceLaVedette()
{
    maFenetre->effaceLaVedette();
}

void FenAjoutDicoEcran::AfficheVedette(const char* texte)
{
    maFenetre->afficheVedette(Utf8(texte));
}

void FenAjoutDicoEcran::MetsTargetSurVedette()
{
    maFenetre->metsTargetSurVedette();
}

void FenAjoutDicoEcran::DonneLaGraphieFiltray(char* tampon, std::size_t taille)
{
    // At most 199 bytes and a NUL are written, even into a larger buffer; a longer form comes back
    // empty, not cut.
    CopieMacRoman(maFenetre->donneLaGraphie(), tampon, std::min<std::size_t>(taille, 200));
}

void FenAjoutDicoEcran::AfficheLaGraphie(const char* texte, bool active)
{
    maFenetre->afficheLaGraphie(Utf8(texte), active);
}

void FenAjoutDicoEcran::DonneMorphoFiltree(int code, char* tampon, std::size_t taille)
{
    // Only forms 0 to 3 exist; another code still has to leave a readable, empty buffer.
    if (code < 0 || code > 3) {
        if (tampon != nullptr && taille > 0) tampon[0] = '\0';
        return;
    }
    CopieMacRoman(maFenetre->proprietes().donneMorphoFiltree(code), tampon, std::min<std::size_t>(taille, 200));
}

void FenAjoutDicoEcran::AfficheMorpho(int code, const char* texte, bool active)
{
    // A code outside 0 to 3 is ignored; it would name no field of the panel.
    if (code >= 0 && code <= 3) maFenetre->proprietes().afficheMorpho(code, Utf8(texte), active);
}

void FenAjoutDicoEcran::EffaceMorpho(int code)
{
    if (code >= 0 && code <= 3) maFenetre->proprietes().effaceMorpho(code);
}

void FenAjoutDicoEcran::AfficheLemme(const char* texte)
{
    maFenetre->afficheLemme(Utf8(texte));
}

void FenAjoutDicoEcran::AllumeIcone(bool masculin)
{
    maFenetre->proprietes().allumeIcone(masculin);
}

void FenAjoutDicoEcran::EteintIcone(bool masculin)
{
    maFenetre->proprietes().eteintIcone(masculin);
}

bool FenAjoutDicoEcran::IconeEteint(bool masculin)
{
    return maFenetre->proprietes().iconeEteint(masculin);
}

int FenAjoutDicoEcran::DonneTypeModeleVerbeU()
{
    return maFenetre->proprietes().donneTypeModeleVerbeU();
}

// A negative answer from DonneRangeeDeModele falls back to row 0, and the note follows the row
// shown, not the model.
void FenAjoutDicoEcran::AfficheModeleVerbeU(std::uint8_t modele)
{
    // The row of the model's type, and its note faded in.
    const int rangee = std::max(DonneRangeeDeModele(modele), 0);
    maFenetre->proprietes().afficheModeleVerbeU(static_cast<std::uint8_t>(rangee));
    maFenetre->proprietes().afficheNoteModeleVerbeU(DonneNoteDeRangee(rangee));
}

// Rows keep the order received and carry noInsertion along; FenDicoPerso needs that number to
// translate rows once the list is sorted.
void FenAjoutDicoEcran::MetsListeMots(const std::vector<LigneListeMots>& lignes)
{
    std::vector<MotControlleur> rangees;
    rangees.reserve(lignes.size());
    for (const LigneListeMots& l : lignes)
        rangees.push_back(
            MotControlleur::motControlleur(Utf8(l.mot.c_str()), Utf8(l.categorie.c_str()), l.noInsertion, l.noEtat));
    maFenetre->MetsListeMots(std::move(rangees));
}

void FenAjoutDicoEcran::AjusteEnTeteColonne()
{
    maFenetre->ajusteEnTeteColonne();
}

void FenAjoutDicoEcran::SelectionneItemDsListe(int rangee)
{
    maFenetre->selectionneItemDsListe(rangee);
}

void FenAjoutDicoEcran::EnleveSelectionDsListe()
{
    maFenetre->enleveSelectionDsListe();
}

// Rows are appended to what the vector holds, with -1 standing for an empty selection, so pass it
// empty.
void FenAjoutDicoEcran::DonneIndexMotsSelectionnes(std::vector<int>& rangees)
{
    maFenetre->donneIndexMotsSelectionnes(rangees);
}

int FenAjoutDicoEcran::DonneNbMotsSelectionnay()
{
    return maFenetre->donneNbMotsSelectionnay();
}

void FenAjoutDicoEcran::ActiveBoutonSupprimer()
{
    maFenetre->activeBouton(&maFenetre->boutonSupprimer(), true);
}

void FenAjoutDicoEcran::DesactiveBoutonSupprimer()
{
    maFenetre->activeBouton(&maFenetre->boutonSupprimer(), false);
}

void FenAjoutDicoEcran::AfficheFeuilletConfirmationSupprimer(int nombre)
{
    maFenetre->afficheFeuilletConfirmationSupprimer(nombre);
}

void FenAjoutDicoEcran::AfficheFeuilletConfirmationDupliquer()
{
    maFenetre->afficheFeuilletConfirmationDupliquer();
}

bool FenAjoutDicoEcran::AfficheCateg(std::uint16_t categorie, bool active)
{
    return maFenetre->afficheCateg(categorie, active);
}

void FenAjoutDicoEcran::AffichePanneauGraphie()
{
    maFenetre->affichePanneauGraphie();
}

void FenAjoutDicoEcran::AffichePanneauMorpho()
{
    maFenetre->affichePanneauMorpho();
}

std::uint16_t FenAjoutDicoEcran::DonneCateg()
{
    return maFenetre->donneCateg();
}

void FenAjoutDicoEcran::AfficheAttributs(std::uint16_t categorie, std::uint16_t attributs)
{
    // The low byte goes to b0 and the high byte to b1: 0x0304 gives b0 = 0x04 and b1 = 0x03.
    const ProprietesMotsDicoU::AttributsChoisis choisis{static_cast<std::uint8_t>(attributs & 0xFF),
                                                        static_cast<std::uint8_t>(attributs >> 8)};
    maFenetre->proprietes().afficheAttributs(&choisis, categorie);
}

// Merges the panel's answer into the word's bits, touching only those the category shows. With
// attributs 0x0105, montres 0x0003 and a panel value of 0x0002, the two low bits are cleared
// (0x0104) and the result is 0x0106. A category that shows none gives the bits back unchanged.
std::uint16_t FenAjoutDicoEcran::DonneAttributs(std::uint16_t categorie, std::uint16_t attributs)
{
    const std::uint16_t montres = ProprietesMotsDicoU::bitsMontres(categorie);
    if (montres == 0) return attributs;
    const ProprietesMotsDicoU::AttributsChoisis choisis = maFenetre->proprietes().donneAttributs(categorie);
    const auto panneau = static_cast<std::uint16_t>(choisis.b0 | (choisis.b1 << 8));
    return static_cast<std::uint16_t>((attributs & ~montres) | (panneau & montres));
}

void FenAjoutDicoEcran::AfficheDef(const char* texte)
{
    std::string t = Utf8(texte);
    // CR and LF are one byte each and never part of a longer UTF-8 sequence, so the swap is done
    // in place.
    for (char& c : t)
        if (c == '\r') c = '\n';
    maFenetre->afficheDef(t);
}

void FenAjoutDicoEcran::EffaceDef()
{
    maFenetre->effaceDef();
}

void FenAjoutDicoEcran::DonneDefinition(char* tampon, std::size_t taille)
{
    CopieMacRoman(maFenetre->donneDefinition(), tampon, taille);
}

void FenAjoutDicoEcran::Montre()
{
    maFenetre->Montre();
}

bool FenAjoutDicoEcran::EstOuvert()
{
    return maFenetre->estOuvert();
}

// bloc has to hold 800 bytes: form 2, for instance, starts at byte 400. A field may fill its 200
// bytes without a NUL, so strnlen bounds it and the copy supplies the terminator Utf8 needs.
void FenAjoutDicoEcran::AfficheLes4Morpho(const char* bloc, bool active)
{
    if (bloc == nullptr) return;
    for (int code = 0; code < 4; ++code) {
        const char* champ = bloc + static_cast<std::size_t>(code) * kTailleChampMorpho;
        const std::string texte(champ, strnlen(champ, kTailleChampMorpho));
        maFenetre->proprietes().afficheMorpho(code, Utf8(texte.c_str()), active);
    }
}

void FenAjoutDicoEcran::RafraichisAttributs(bool rafraichir)
{
    // Kept as well as applied, because DonneRafraichir answers from the copy.
    monRafraichir = rafraichir;
    maFenetre->rafraichisAttributs(rafraichir);
}

void FenAjoutDicoEcran::Ouvre()
{
    // The logic shows the window itself; with none attached nothing happens.
    if (AjoutDico* logique = maFenetre->logique()) logique->AfficheFenetre();
}

bool FenAjoutDicoEcran::DemandeFichierPourEnregistrer(std::string& dossier, std::string& nom,
                                                      UniChaine::eCodage& codage)
{
    const std::optional<std::string> chemin = maFenetre->demandeFichierEtCodage(true);
    if (!chemin) return false;
    const std::filesystem::path p(*chemin);
    // A path ending in a separator has no file name and counts as no answer.
    if (!p.has_filename()) return false;
    // "/tmp/mots.txt" splits into "/tmp" and "mots.txt"; a bare "mots.txt" gets "." as its folder.
    dossier = p.has_parent_path() ? p.parent_path().string() : std::string(".");
    nom = p.filename().string();
    codage = UniChaine::kCodageUTF8;
    return true;
}

bool FenAjoutDicoEcran::DemandeFichierPourOuvrir(std::string& chemin)
{
    const std::optional<std::string> choisi = maFenetre->demandeFichierEtCodage(false);
    if (!choisi) return false;
    chemin = *choisi;
    return true;
}
