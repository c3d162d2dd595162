/*
 * Loads the visual dictionary's files and answers look-ups by term, label, illustration, plate or
 * word. The constructor loads the base file, then the module or its teaser, then the override
 * table, then the special brackets. Each file section becomes a table that reads through the
 * file's shared reader, so tables must go before their file. A section that did not load stays a
 * null pointer, which LisDans treats as a record not found, so look-ups then answer 0, null or an
 * empty list. Plate lists start from the sub-images of a thumbnail or plate record and go through
 * ParSousImage, which turns label numbers into drawing elements.
 */
#include "dictionaries/visual/DonneesPanorelFormatElvorin.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "base/io/DossiersApplication.h"
#include "base/text/ConversionsNombres.h"
#include "base/text/Exception.h"
#include "base/text/ServiceAlertes.h"
#include "dictionaries/visual/ChiffrePanorel.h"
#include "platform/runloop/FilPrincipal.h"
#include "platform/sys/Dossiers.h"

namespace panorel {

// Read when the module is loaded and again at each ModuleEstDisponible call. Setting it hides a
// loaded module at once, but clearing it does not bring back a module that was skipped at
// construction.
bool ModuleForceAbsent = false;

namespace {

// Number of 32-bit offsets that follow the four version bytes, so the header takes 4 + 5 * 4 = 24
// bytes in the base file and 4 + 6 * 4 = 28 in the module or teaser. Changing a count moves the
// origin of the section offsets.
constexpr int kSectionsBase = 5;
constexpr int kSectionsModule = 6;
// Only the first version byte is compared with these three values; the other bytes do not decide
// whether a file is accepted.
constexpr uint8_t kVersionBase = 0;
constexpr uint8_t kVersionModule = 2;
constexpr uint8_t kVersionIncitatif = 1;

void VerifieFil()
{
    assert(plat::EstFilPrincipal());
}

UniChaine Texte(const std::string& utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

// Keeps the first two bytes and ends with a dot: bytes 2, 1, 7, 0 give "2.1.".
std::string Version(const std::array<uint8_t, 4>& v)
{
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + ".";
}

void Alerte(TypesDialogue::typNiveauDlg niveau, const std::string& message)
{
    MessageAlerteChaines(niveau, Texte(message), UniChaine(), TypesDialogue::kSorteOK);
}

UniChemin Joins(const UniChemin& dossier, const char* nom)
{
    // Works on a copy, so the folder passed in can serve again for another file name.
    UniChaine chemin = dossier;
    AjouteAvecSeparateur(chemin, Texte(nom));
    return UniChemin(chemin);
}

// Reads the section offsets after the version bytes; the sections begin after
// the header.
bool LisDecalages(LecteurPanorel& lecteur, int n, std::vector<uint64_t>& debuts)
{
    // Offsets are stored relative to the end of the header, so all of them must be read before the
    // position is taken. In a base file the position is then 24, and a stored offset of 100 means
    // byte 124. The sum is made on 64 bits and cannot wrap. A short read returns false and leaves
    // debuts as it was.
    std::vector<uint32_t> decalages(n);
    for (uint32_t& d : decalages)
        if (!lecteur.LisU32(d)) return false;
    const uint64_t finEntete = static_cast<uint64_t>(lecteur.Flux().DonnePosition());
    debuts.clear();
    for (uint32_t d : decalages) debuts.push_back(finEntete + d);
    return true;
}

}  // namespace

SourcesPanorel SourcesPanorel::Installees()
{
    // The module's folder under the support folder's name, in the user's
    // data folder (looked up, never created) then in each system one.
    constexpr const char* kSupport = "Quorel";
    constexpr const char* kModule = "Module Panorel";
    SourcesPanorel sources;
    sources.dossierDonnees = UniChemin(DonneBundleDesDonnees());
    std::vector<std::string> dossiers;
    const std::string utilisateur = plat::DossierDonneesUtilisateur();
    // The user's folder goes first because ChargeModule stops at the first folder that holds the
    // module.
    if (!utilisateur.empty()) dossiers.push_back(utilisateur);
    const char* systeme = std::getenv("XDG_DATA_DIRS");
    // A variable that is unset and one that is set but empty both give the default list.
    const std::string liste = systeme && *systeme ? systeme : "/usr/local/share:/usr/share";
    // Splits the list on colons. With "/a:/b" (size 5), the first pass finds the colon at 2 and
    // takes "/a"; the second finds none, so min brings the end back to 5 and "/b" is taken; debut
    // becomes 6 and the loop ends. The start may equal the size after a trailing colon, which
    // gives an empty entry.
    for (size_t debut = 0; debut <= liste.size();) {
        const size_t fin = std::min(liste.find(':', debut), liste.size());
        const std::string dossier = liste.substr(debut, fin - debut);
        // Empty and relative entries are dropped, so the result does not depend on the current
        // directory.
        if (!dossier.empty() && dossier[0] == '/') dossiers.push_back(dossier);
        debut = fin + 1;
    }
    for (const std::string& d : dossiers)
        sources.dossiersModule.push_back(
            UniChemin(plat::URLFichier::DepuisChemin(d).AvecComposant(kSupport).AvecComposant(kModule)));
    sources.substitutions = SubstitutionsIntegrees();
    return sources;
}

std::vector<unsigned char> SourcesPanorel::SubstitutionsIntegrees()
{
    // Version 100, counts on 8 bytes, 113 slots, no entry, load factor 0.8.
    bdx::TableHache<uint32_t, uint32_t> vide(113, 0.8f);
    bdx::TamponMemoire tampon(256);
    bdx::ElementFichierTable<uint16_t>::Ecris(tampon, 100);
    bdx::ElementFichierTable<uint16_t>::Ecris(tampon, 8);
    bdx::ElementFichierTable<uint16_t>::Ecris(tampon, 1);
    bdx::ElementFichierTable<uint64_t>::Ecris(tampon, 113);
    bdx::ElementFichierTable<uint64_t>::Ecris(tampon, 0);
    // The load factor is written as the bit pattern of the float, so it is stored without
    // rounding.
    bdx::ElementFichierTable<uint32_t>::Ecris(tampon, std::bit_cast<uint32_t>(0.8f));
    const unsigned char* d = tampon.DonneDonnees();
    // Copies the bytes out, since the buffer is destroyed on return.
    return std::vector<unsigned char>(d, d + tampon.DonneTaille());
}

DonneesPanorelFormatElvorin::DonneesPanorelFormatElvorin() : DonneesPanorelFormatElvorin(SourcesPanorel::Installees())
{}

DonneesPanorelFormatElvorin::DonneesPanorelFormatElvorin(const SourcesPanorel& sources)
{
    // The order below matters in one place: ChargeModule may fall back on the teaser, but neither
    // load depends on the other's success, so a missing base file still lets the module load.
    VerifieFil();
    ChargeBase(sources);
    ChargeModule(sources);
    if (!sources.substitutions.empty()) {
        // The buffer takes a non-const pointer and the sources are const, so it is given a copy.
        // The copy is declared before the buffer and therefore outlives it.
        std::vector<unsigned char> octets = sources.substitutions;
        bdx::TamponMemoire tampon(reinterpret_cast<char*>(octets.data()), static_cast<long>(octets.size()));
        LecteurPanorel lecteur(tampon, octets.size());
        try {
            uint64_t nbCases = 0, nbElements = 0;
            // The header is checked against the real size before the table is loaded. The check
            // reads through the same buffer, hence the return to position 0 so that Lis meets the
            // header again.
            VerifieEnteteTable(lecteur, nbCases, nbElements);
            tampon.Positionne(0);
            mesSubstitutions.Lis(tampon);
        } catch (const bdx::exceptions::TableNonValide&) {
            // A damaged table leaves no override.
        }
    }
    RemplisCrochetsSpeciaux();
}

// Members are destroyed in reverse order of declaration, so the tables go before maBase and
// monModule, whose readers they were built on. Keep that order in the class when adding a table.
DonneesPanorelFormatElvorin::~DonneesPanorelFormatElvorin() = default;

bool DonneesPanorelFormatElvorin::Ouvre(const UniChemin& chemin, FichierOuvert& ouvert, std::array<uint8_t, 4>& version)
{
    // Cleared first so that a file that cannot be opened does not show the version of one opened
    // earlier; its alert then says "0.0.".
    version = {};
    // The old reader refers to the old file, so it goes before the file is replaced.
    ouvert.lecteur.reset();
    ouvert.fichier = std::make_unique<bdx::Fichier>();
    ouvert.fichier->Ouvre(chemin, 2, UniChaine::kCodageMacRoman, true);
    if (!ouvert.fichier->EstEnBonEtat()) {
        ouvert.fichier.reset();
        return false;
    }
    // The size is found by moving to the end of the file; the return to 0 is needed for the
    // version bytes to be read from the start.
    ouvert.fichier->PositionneALaFin();
    const long taille = ouvert.fichier->DonnePosition();
    ouvert.fichier->Positionne(0);
    // A negative position would turn into a huge unsigned size, so it is replaced by 0. After the
    // version is read, the reader stands at the first section offset, where LisDecalages expects
    // it.
    ouvert.lecteur = std::make_unique<LecteurPanorel>(*ouvert.fichier, taille < 0 ? 0 : static_cast<uint64_t>(taille));
    return ouvert.lecteur->LisOctets(version.data(), 4);
}

void DonneesPanorelFormatElvorin::ChargeBase(const SourcesPanorel& sources)
{
    const UniChemin chemin = Joins(sources.dossierDonnees, "Illustrations.psi");
    if (!bdx::Fichier::FichierExiste(chemin)) return;
    const bool lisible = Ouvre(chemin, maBase, maVersionBase);
    // Both tests are needed: Ouvre clears the version, and 0 is also the accepted base version, so
    // an unreadable file would pass the version test alone.
    if (!lisible || maVersionBase[0] != kVersionBase) {
        maBase = {};
        Alerte(TypesDialogue::kNiveauCritique,
               "Impossible d'utiliser les Illustrations " + Version(maVersionBase) + "\n");
        return;
    }
    try {
        std::vector<uint64_t> debuts;
        // A header that is too short is raised as an exception so that it shares the clean-up and
        // alert of a damaged section.
        if (!LisDecalages(*maBase.lecteur, kSectionsBase, debuts))
            bdx::detail_table::LeveTableNonValide(bdx::detail_table::kFichierTropCourt);
        LecteurPanorel& l = *maBase.lecteur;
        // The position in debuts fixes which section is which: index, illustrations, thumbnails,
        // terms, boxes. This order belongs to the file format.
        monIndex = std::make_unique<Table>(l, debuts[0]);
        mesIllustrations = std::make_unique<Table>(l, debuts[1]);
        mesVignettes = std::make_unique<TableEcrans>(l, debuts[2]);
        mesTermes = std::make_unique<Table>(l, debuts[3]);
        mesBoites = std::make_unique<Table>(l, debuts[4]);
    } catch (const bdx::exceptions::Exception&) {
        // A failure may come after some tables are built. All are dropped, before the file they
        // read from, so look-ups find either the whole base or nothing.
        monIndex.reset();
        mesIllustrations.reset();
        mesVignettes.reset();
        mesTermes.reset();
        mesBoites.reset();
        maBase = {};
        Alerte(TypesDialogue::kNiveauCritique, "Les Illustrations sont corrompues.\n");
    }
}

// Picks a file, then judges it. An installed module that cannot be read or whose first version
// byte is not 2 is replaced by the teaser; jeSuisIncitatif records which of the two is being
// judged, and so which version is expected.
void DonneesPanorelFormatElvorin::ChargeModule(const SourcesPanorel& sources)
{
    UniChemin chemin;
    for (const UniChemin& dossier : sources.dossiersModule) {
        const UniChemin candidat = Joins(dossier, "ModulePanorel.psi");
        if (bdx::Fichier::FichierExiste(candidat)) {
            chemin = candidat;
            // The first file found is kept even if its version is refused later; the remaining
            // folders are not tried, and the teaser is the next choice.
            break;
        }
    }
    const UniChemin incitatif = Joins(sources.dossierDonnees, "IncitatifPanorel.psi");
    if (chemin.EstVide() || ModuleForceAbsent) {
        chemin = incitatif;
        jeSuisIncitatif = true;
    }
    if (!bdx::Fichier::FichierExiste(chemin)) return;
    bool lisible = Ouvre(chemin, monModule, maVersionModule);
    if (!jeSuisIncitatif && (!lisible || maVersionModule[0] != kVersionModule)) {
        monModule = {};
        Alerte(TypesDialogue::kNiveauAvertissement,
               "Le module Panorel " + Version(maVersionModule) + " ne peut être utilisé.");
        // From here the teaser is the file in question, so the test below applies to it. If the
        // teaser is missing, the flag stays set with no section loaded.
        jeSuisIncitatif = true;
        if (!bdx::Fichier::FichierExiste(incitatif)) return;
        lisible = Ouvre(incitatif, monModule, maVersionModule);
    }
    // Serves both ways of reaching the teaser: chosen from the start, or opened after a refused
    // module. maVersionModule keeps the refused version once the file is closed.
    if (jeSuisIncitatif && (!lisible || maVersionModule[0] != kVersionIncitatif)) {
        monModule = {};
        Alerte(TypesDialogue::kNiveauCritique,
               "Impossible d'utiliser l'Incitatif Panorel " + Version(maVersionModule) + "\n");
        return;
    }
    // Reached by the module and the teaser alike. Damaged sections close the file without trying
    // another one.
    if (!ChargeSectionsModule()) {
        FermeModule();
        Alerte(TypesDialogue::kNiveauCritique, "Le module Panorel est endommagé.");
    }
}

// Builds the six tables in the order of the file's offsets. On false, some of them may already
// exist, so the caller must call FermeModule.
bool DonneesPanorelFormatElvorin::ChargeSectionsModule()
{
    try {
        std::vector<uint64_t> debuts;
        if (!LisDecalages(*monModule.lecteur, kSectionsModule, debuts)) return false;
        LecteurPanorel& l = *monModule.lecteur;
        mesCrochets = std::make_unique<Table>(l, debuts[0]);
        mesEcrans = std::make_unique<TableEcrans>(l, debuts[1]);
        mesEtiquettes = std::make_unique<Table>(l, debuts[2]);
        mesLiens = std::make_unique<Table>(l, debuts[3]);
        mesPoints = std::make_unique<Table>(l, debuts[4]);
        mesVignettesExplosees = std::make_unique<Table>(l, debuts[5]);
        return true;
    } catch (const bdx::exceptions::Exception&) {
        return false;
    }
}

// Drops the tables before the file whose reader they use. Tables that were not built are null, and
// resetting them does nothing.
void DonneesPanorelFormatElvorin::FermeModule()
{
    mesCrochets.reset();
    mesEcrans.reset();
    mesEtiquettes.reset();
    mesLiens.reset();
    mesPoints.reset();
    mesVignettesExplosees.reset();
    monModule = {};
}

// --- Simple look-ups ---------------------------------------------------------

namespace {

// Common path of the record look-ups: a null table and an unknown key both give false. The record
// type chooses what is read from an entry; the same label table is read as Etiquette for texts and
// sounds and as PlaceEtiquette for positions.
template <class TableT, class Cle, class R>
bool LisDans(const std::unique_ptr<TableT>& table, const Cle& cle, R& enregistrement)
{
    return table && table->Lis(cle, enregistrement);
}

}  // namespace

bool DonneesPanorelFormatElvorin::ModuleEstDisponible()
{
    return !ModuleForceAbsent && ModuleEstCharge();
}

bool DonneesPanorelFormatElvorin::ModuleEstUtilisable()
{
    return ModuleEstDisponible();
}

// The teaser fills the same six tables, so the flag must be tested as well as the pointers.
// ModuleForceAbsent is left out here and added by ModuleEstDisponible.
bool DonneesPanorelFormatElvorin::ModuleEstCharge()
{
    return !jeSuisIncitatif && mesCrochets && mesEcrans && mesEtiquettes && mesLiens && mesPoints &&
           mesVignettesExplosees;
}

TexteP DonneesPanorelFormatElvorin::DonneDefinition(uint32_t etiquette)
{
    VerifieFil();
    Etiquette e;
    return LisDans(mesEtiquettes, etiquette, e) ? e.maDefinition : nullptr;
}

TexteP DonneesPanorelFormatElvorin::DonneTerme(uint32_t terme)
{
    VerifieFil();
    Terme t;
    // The number goes through Replie before the look-up, as in DonnePositionEtiquette; the other
    // term look-ups use it as given.
    return LisDans(mesTermes, Replie(terme), t) ? t.monTexte : nullptr;
}

uint32_t DonneesPanorelFormatElvorin::DonneIdTermeParent(uint32_t terme)
{
    Terme t;
    // As in the other numeric look-ups, 0 means both "no record" and a stored 0; callers cannot
    // tell them apart.
    return LisDans(mesTermes, terme, t) ? t.monIdParent : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneIdVignette(const IdEcran& ecran)
{
    VignetteSansImage v;
    return LisSousImagesVignette(ecran, v) ? v.monIdTerme : 0;
}

bool DonneesPanorelFormatElvorin::LisVignette(const IdEcran& ecran, Vignette& vignette)
{
    VerifieFil();
    return LisDans(mesVignettes, ecran, vignette);
}

bool DonneesPanorelFormatElvorin::LisSousImagesVignette(const IdEcran& ecran, VignetteSansImage& vignette)
{
    VerifieFil();
    return LisDans(mesVignettes, ecran, vignette);
}

uint32_t DonneesPanorelFormatElvorin::DonneEtiquetteIllustration(uint32_t illustration)
{
    uint32_t terme = 0;
    // An override wins over the illustration's own record and answers even when the base file is
    // not loaded.
    if (mesSubstitutions.Contient(illustration, &terme)) return terme;
    IllusAvecSelection i;
    return LisDans(mesIllustrations, illustration, i) ? i.monIdTerme : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneIdSecondaireVignette(uint32_t terme)
{
    // Without thumbnails the answer is 0 in any case, so this saves the two term reads below.
    if (!mesVignettes) return 0;
    VignetteSansImage v;
    // Goes from the term to its plate and sub-plate numbers, then to the thumbnail at that place.
    // An unknown term gives the key (0, 0).
    const IdEcran ecran(DonneNoEcran(terme), static_cast<int32_t>(DonneNoSousEcran(terme)));
    return LisSousImagesVignette(ecran, v) ? v.monIdSecondaire : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneIdSecondaireTerme(uint32_t terme)
{
    Terme t;
    return LisDans(mesTermes, terme, t) ? t.monIdSecondaire : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneNoEcran(uint32_t terme)
{
    Terme t;
    return LisDans(mesTermes, terme, t) ? t.monNoEcran : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneNoSousEcran(uint32_t terme)
{
    Terme t;
    return LisDans(mesTermes, terme, t) ? t.monNoSousEcran : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneEtiquetteSousImage(uint32_t sousImage)
{
    InfoIllus info;
    return LisDans(mesBoites, sousImage, info) ? info.monIdTerme : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneIdSon(uint32_t etiquette)
{
    Etiquette e;
    if (!LisDans(mesEtiquettes, etiquette, e)) return 0;
    // A label without a sound number of its own uses its own number. Label 300 gives 120 if its
    // record says 120, 300 if it says 0, and 0 if there is no such label.
    return e.monIdSon != 0 ? e.monIdSon : etiquette;
}

std::vector<uint32_t> DonneesPanorelFormatElvorin::DonneIllustrationsLexie(uint32_t lexie)
{
    VerifieFil();
    std::vector<uint32_t> illustrations;
    LisDans(monIndex, lexie, illustrations);
    return illustrations;
}

OctetsP DonneesPanorelFormatElvorin::DonneImageEcran(const IdEcran& ecran)
{
    Ecran e;
    if (!LisDans(mesEcrans, ecran, e)) return nullptr;
    // Plate images are stored enciphered and are deciphered in place in the record just read.
    // Thumbnails, exploded or not, are returned as read.
    DechiffreBloc(*e.monImage);
    return e.monImage;
}

OctetsP DonneesPanorelFormatElvorin::DonneImageVignette(const IdEcran& ecran)
{
    Vignette v;
    return LisVignette(ecran, v) ? v.monImage : nullptr;
}

OctetsP DonneesPanorelFormatElvorin::DonneImageVignetteExplosee(uint32_t sousImage)
{
    VignetteExplosee v;
    return LisDans(mesVignettesExplosees, sousImage, v) ? v.monImage : nullptr;
}

// The exploded form is tried only with the real module available. It goes from the illustration's
// own term, not the override, to a sub-image. The ordinary thumbnail is used when that sub-image
// number is 0; a nonzero number without an exploded image gives null.
OctetsP DonneesPanorelFormatElvorin::DonneImageIllustration(uint32_t illustration, bool explosee)
{
    IllusAvecSelection i;
    if (!LisDans(mesIllustrations, illustration, i)) return nullptr;
    if (explosee && ModuleEstDisponible()) {
        const uint32_t s = DonneSousImageTerme(i.monIdTerme);
        if (s != 0) return DonneImageVignetteExplosee(s);
    }
    return DonneImageVignette(IdEcran(i.monNoEcran, static_cast<int32_t>(i.monNoSousEcran)));
}

OctetsP DonneesPanorelFormatElvorin::DonneImageIllustrationBase64(uint32_t illustration, bool explosee)
{
    OctetsP image = DonneImageIllustration(illustration, explosee);
    if (!image) return nullptr;
    auto texte = std::make_shared<bdx::TamponMemoire>(256);
    EncodeBase64(*image, *texte);
    // Writing left the position at the end of the text; the caller receives the buffer ready to be
    // read from its start.
    texte->Positionne(0);
    return texte;
}

OctetsP DonneesPanorelFormatElvorin::DonneSonEtiquette(uint32_t etiquette)
{
    if (!mesEtiquettes) return nullptr;
    Etiquette e;
    // Two reads of the same table: DonneIdSon finds which label carries the sound, then that
    // label's record is read for it. Several labels can thus share one sound.
    if (!LisDans(mesEtiquettes, DonneIdSon(etiquette), e)) return nullptr;
    DechiffreBloc(*e.monSon);
    return e.monSon;
}

uint32_t DonneesPanorelFormatElvorin::DonneIllustrationEtiquette(uint32_t terme)
{
    Terme t;
    return LisDans(mesTermes, terme, t) ? t.monTypIllus : 0;
}

const UniChaine& DonneesPanorelFormatElvorin::DonneTypeMimeImages()
{
    // Created at the first call and never deleted, so the returned reference stays valid until the
    // program ends, even during the destruction of static objects.
    static const UniChaine* type = new UniChaine("image/jpeg", UniChaine::kCodageUTF8);
    return *type;
}

void DonneesPanorelFormatElvorin::DonneRectangleVignette(uint32_t terme, double& x1, double& y1, double& x2, double& y2,
                                                         bool& valide)
{
    // The outputs are set before the look-up, so an unknown term gives a zero rectangle marked as
    // not valid.
    x1 = y1 = x2 = y2 = 0;
    valide = false;
    IllusAvecSelection i;
    if (!LisDans(mesIllustrations, DonneIllustrationEtiquette(terme), i)) return;
    x1 = i.monX1;
    y1 = i.monY1;
    x2 = i.monX2;
    y2 = i.monY2;
    // The coordinates are copied whether or not the selection is valid; callers must test this
    // flag before using them.
    valide = i.maSelectionEstValide;
}

void DonneesPanorelFormatElvorin::DonneRectangleIllustration(uint32_t sousImage, double& x1, double& y1, double& x2,
                                                             double& y2)
{
    InfoIllus info;
    // The result is not tested: for an unknown box, the rectangle is that of a newly made
    // InfoIllus.
    LisDans(mesBoites, sousImage, info);
    x1 = info.monRectangle.monX1;
    y1 = info.monRectangle.monY1;
    x2 = info.monRectangle.monX2;
    y2 = info.monRectangle.monY2;
}

PositionEtiquette DonneesPanorelFormatElvorin::DonnePositionEtiquette(uint32_t etiquette)
{
    PositionEtiquette position;
    PlaceEtiquette e;
    // An unknown label returns the position as constructed, without its number filled in.
    if (!LisDans(mesEtiquettes, Replie(etiquette), e)) return position;
    position.monX = e.monX;
    position.monY = e.monY;
    // Keeps the number as the caller gave it, not the one returned by Replie for the look-up, so
    // that it matches the other lists of the plate.
    position.monIdEtiquette = etiquette;
    position.maDirection = e.maDirection;
    return position;
}

// --- Plate layout lists ------------------------------------------------------

uint32_t DonneesPanorelFormatElvorin::DonneSousImageTerme(uint32_t terme)
{
    // A term whose box the data name otherwise.
    if (terme == 4759) return 5254;
    // Three choices in order: the sub-image whose box names the term, one whose first label is the
    // term, then the first of the plate. With sub-images 10 (labels 7, 8) and 11 (label 9) and no
    // box naming the term, term 9 gives 11, while term 8 gives 10 by default. A plate without
    // sub-images gives 0.
    const SousImages sousImages =
        DonneSousImages(IdEcran(DonneNoEcran(terme), static_cast<int32_t>(DonneNoSousEcran(terme))));
    uint32_t reponse = 0;
    for (const SousImage& s : sousImages) {
        InfoIllus info;
        if (LisDans(mesBoites, s.monNumero, info) && info.monIdTerme == terme) return s.monNumero;
        // Only a candidate: the loop goes on, since a later box may name the term exactly. Among
        // several candidates the last one is kept.
        if (!s.mesEtiquettes.empty() && s.mesEtiquettes.front() == terme) reponse = s.monNumero;
    }
    if (reponse == 0 && !sousImages.empty()) reponse = sousImages.front().monNumero;
    return reponse;
}

// Calls construis for each label and keeps the elements for which it returns true. Each sub-image
// keeps its place in the result even if its list is empty: labels 1, 2, 3 with 2 refused give 1,
// 3, in the stored order.
template <class T>
ListeParSousImage<T> DonneesPanorelFormatElvorin::ParSousImage(const SousImages& sousImages, const auto& construis)
{
    ListeParSousImage<T> liste;
    liste.reserve(sousImages.size());
    for (const SousImage& s : sousImages) {
        std::vector<T> elements;
        for (uint32_t n : s.mesEtiquettes) {
            T element;
            if (construis(n, element)) elements.push_back(std::move(element));
        }
        liste.emplace_back(s.monNumero, std::move(elements));
    }
    return liste;
}

ListeParSousImage<CrochetEtiquette> DonneesPanorelFormatElvorin::DonneCrochets(const IdEcran& ecran)
{
    EcranSansImage e;
    if (!LisDans(mesEcrans, ecran, e)) return {};
    return ParSousImage<CrochetEtiquette>(e.mesSousImagesCrochets, [&](uint32_t n, CrochetEtiquette& c) {
        // The record fills only the Crochet part of the element, hence the cast; the label number
        // is the table's key and is added afterwards.
        if (!LisDans(mesCrochets, n, static_cast<Crochet&>(c))) return false;
        c.monIdEtiquette = n;
        return true;
    });
}

ListeParSousImage<FiletCrochetEtiquette> DonneesPanorelFormatElvorin::DonneFiletsCrochets(const IdEcran& ecran)
{
    EcranSansImage e;
    if (!LisDans(mesEcrans, ecran, e)) return {};
    return ParSousImage<FiletCrochetEtiquette>(e.mesSousImagesCrochets, [&](uint32_t n, FiletCrochetEtiquette& f) {
        if (!LisDans(mesCrochets, n, static_cast<Crochet&>(f.monCrochet))) return false;
        f.monCrochet.monIdEtiquette = n;
        // The bracket decides whether the element is kept; a label without a stored position still
        // gives one, with a default position.
        f.maPosition = DonnePositionEtiquette(n);
        return true;
    });
}

namespace {

// Searches the labels of all the sub-images one after the other, so its cost grows with the number
// of labels on the plate.
bool Nomme(const SousImages& sousImages, uint32_t n)
{
    for (const SousImage& s : sousImages)
        if (std::find(s.mesEtiquettes.begin(), s.mesEtiquettes.end(), n) != s.mesEtiquettes.end()) return true;
    return false;
}

}  // namespace

// Finds the labels of the thumbnail that the plate record does not place in any of its three
// lists. The result is one flat list, so each element carries its sub-image number.
std::vector<FiletIllustration> DonneesPanorelFormatElvorin::DonneFiletsIllustrations(const IdEcran& ecran)
{
    EcranSansImage e;
    VignetteSansImage v;
    std::vector<FiletIllustration> filets;
    if (!LisDans(mesEcrans, ecran, e) || !LisSousImagesVignette(ecran, v)) return filets;
    for (const SousImage& s : v.mesSousImages) {
        for (uint32_t n : s.mesEtiquettes) {
            if (Nomme(e.mesSousImagesCrochets, n) || Nomme(e.mesSousImages2, n) || Nomme(e.mesSousImages1, n)) continue;
            // A label can appear under several sub-images. If label 40, which has a stored
            // position, is under sub-images 2 and 3, the line for 2 is kept and the one for 3
            // skipped.
            const bool dejaVu = std::any_of(filets.begin(), filets.end(), [n](const FiletIllustration& f) {
                return f.maPosition.monIdEtiquette == n;
            });
            if (dejaVu) continue;
            FiletIllustration f;
            f.maPosition = DonnePositionEtiquette(n);
            f.monNoSousImage = s.monNumero;
            filets.push_back(f);
        }
    }
    return filets;
}

ListeParSousImage<FiletLienEtiquette> DonneesPanorelFormatElvorin::DonneFiletsLiens(const IdEcran& ecran)
{
    if (!mesVignettes || !mesLiens) return {};
    EcranSansImage e;
    VignetteSansImage v;
    if (!LisDans(mesEcrans, ecran, e) || !LisSousImagesVignette(ecran, v)) return {};
    return ParSousImage<FiletLienEtiquette>(v.mesSousImages, [&](uint32_t n, FiletLienEtiquette& f) {
        Lien lien;
        // A label that the plate already shows with a bracket gets no link line, even if it has a
        // link record.
        if (Nomme(e.mesSousImagesCrochets, n) || !LisDans(mesLiens, n, lien)) return false;
        f.monLien.monX = lien.monX;
        f.monLien.monY = lien.monY;
        f.monLien.monIdEtiquette = n;
        f.monLien.monIdLie = lien.monIdLie;
        f.maPosition = DonnePositionEtiquette(n);
        return true;
    });
}

ListeParSousImage<FiletPointEtiquette> DonneesPanorelFormatElvorin::DonneFiletsPoints(const IdEcran& ecran)
{
    VignetteSansImage v;
    // Needs only the thumbnail and the points, not the plate record, unlike the link lines.
    if (!mesPoints || !LisSousImagesVignette(ecran, v)) return {};
    return ParSousImage<FiletPointEtiquette>(v.mesSousImages, [&](uint32_t n, FiletPointEtiquette& f) {
        Coordonnee point;
        if (!LisDans(mesPoints, n, point)) return false;
        f.monPoint.monX = point.monX;
        f.monPoint.monY = point.monY;
        f.monPoint.monIdEtiquette = n;
        f.maPosition = DonnePositionEtiquette(n);
        return true;
    });
}

ListeParSousImage<PositionEtiquette> DonneesPanorelFormatElvorin::DonnePositionsEtiquettes(const IdEcran& ecran)
{
    VignetteSansImage v;
    if (!mesEtiquettes || !LisSousImagesVignette(ecran, v)) return {};
    return ParSousImage<PositionEtiquette>(v.mesSousImages, [&](uint32_t n, PositionEtiquette& p) {
        p = DonnePositionEtiquette(n);
        // No label is refused, so each list has as many elements as the sub-image has labels;
        // those without a stored position hold the default one.
        return true;
    });
}

ListeParSousImage<LienEtiquette> DonneesPanorelFormatElvorin::DonneLiens(const IdEcran& ecran)
{
    VignetteSansImage v;
    if (!mesLiens || !LisSousImagesVignette(ecran, v)) return {};
    return ParSousImage<LienEtiquette>(v.mesSousImages, [&](uint32_t n, LienEtiquette& l) {
        Lien lien;
        if (!LisDans(mesLiens, n, lien)) return false;
        l.monX = lien.monX;
        l.monY = lien.monY;
        l.monIdEtiquette = n;
        l.monIdLie = lien.monIdLie;
        return true;
    });
}

ListeParSousImage<CoordonneeEtiquette> DonneesPanorelFormatElvorin::DonnePoints(const IdEcran& ecran)
{
    VignetteSansImage v;
    if (!mesPoints || !LisSousImagesVignette(ecran, v)) return {};
    return ParSousImage<CoordonneeEtiquette>(v.mesSousImages, [&](uint32_t n, CoordonneeEtiquette& c) {
        Coordonnee point;
        if (!LisDans(mesPoints, n, point)) return false;
        c.monX = point.monX;
        c.monY = point.monY;
        c.monIdEtiquette = n;
        return true;
    });
}

SousImages DonneesPanorelFormatElvorin::DonneSousImages(const IdEcran& ecran)
{
    VignetteSansImage v;
    if (!LisSousImagesVignette(ecran, v)) {
        SousImages vide;
        // Reserves room only; the list is still empty, which DonneSousImageTerme relies on for its
        // answer of 0.
        vide.reserve(16);
        return vide;
    }
    return v.mesSousImages;
}

// --- Special brackets and the last slots -------------------------------------

bool DonneesPanorelFormatElvorin::ACrochetSpecial(uint32_t etiquette)
{
    // Looks only in the built-in table, so the answer does not depend on which files were loaded.
    return mesCrochetsSpeciaux.Contient(etiquette);
}

Traits DonneesPanorelFormatElvorin::DonneCrochetSpecial(uint32_t etiquette)
{
    Traits traits;
    // An unknown label leaves the strokes as constructed; ACrochetSpecial tells the two cases
    // apart.
    mesCrochetsSpeciaux.Contient(etiquette, &traits);
    return traits;
}

bool DonneesPanorelFormatElvorin::EcranEstDisponible(const IdEcran& ecran)
{
    // Tests the key without reading the plate. The plates may come from the teaser, so true does
    // not mean that the module is available.
    return mesEcrans && mesEcrans->Contient(ecran);
}

uint32_t DonneesPanorelFormatElvorin::DonneNbIllustrationsLexie(uint32_t lexie)
{
    // Reads the whole list to count it; a caller that also needs the illustrations should fetch
    // them once and take their size.
    return static_cast<uint32_t>(DonneIllustrationsLexie(lexie).size());
}

uint32_t DonneesPanorelFormatElvorin::DonneNoEcranIllustration(uint32_t illustration)
{
    IllusAvecSelection i;
    return LisDans(mesIllustrations, illustration, i) ? i.monNoEcran : 0;
}

uint32_t DonneesPanorelFormatElvorin::DonneNoSousEcranIllustration(uint32_t illustration)
{
    IllusAvecSelection i;
    return LisDans(mesIllustrations, illustration, i) ? i.monNoSousEcran : 0;
}

}  // namespace panorel
