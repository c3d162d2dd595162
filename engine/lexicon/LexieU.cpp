/*
 * Turns a word record of the user dictionary into traits and export text. LisTraitsUsager decodes
 * the record's header into maSorte, mesAttributs and monIndexSecondaire, then hands the traits to
 * a collector. The definition and export methods work from those fields, so they need a lexeme
 * that has been read, or a clone of one. The Attributs walk turns kind and flags into traits, line
 * names and XML tags, which keeps reading and both exports in step. Record bytes are read under
 * the dictionary level's read lock, after DonneEnregistrement has checked the block's bounds.
 */
#include "engine/lexicon/LexieU.h"

#include <algorithm>
#include <cstring>

#include "base/containers/Tas.h"
#include "base/text/FluxSortie.h"
#include "engine/lexicon/Dico.h"
#include "engine/lexicon/IDicoUsager.h"
#include "engine/lexicon/Niveau12DeTRIE.h"
#include "engine/lexicon/NiveauDeTRIE.h"

// Indexed by word kind, and the low four bits of a record's byte 4 hold that index, so the row
// order is part of the stored format. NP and Acronyme share category 68, Adv and LocutionLatine
// share 35: a category alone does not identify a kind.
const SorteMotUsager TableSortesMotUsager[kNbSortesMotUsager] = {
    {"", 0},    {"Adj", 51},      {"Adv", 35},    {"Interj", 1},          {"Nom", 45},
    {"NP", 68}, {"Acronyme", 68}, {"Verbe", 151}, {"LocutionLatine", 35},
};

// Indexed by the value of trait 461, which AjouteAttributs looks up for kind 8: 0 gives Adjectif,
// 1 gives Adverbe.
const SorteMotUsager TableSortesLocution[kNbSortesLocution] = {{"Adjectif", 51}, {"Adverbe", 35}};

// Indexed by the type byte of a record item, so reordering it would change what stored records
// mean. Slot 0 is a filler, because type 0 closes the items.
const uint16_t TypesElementsUsager[kNbTypesElementsUsager] = {0,   9,   10,  11,   12,  2927, 2899,
                                                              437, 450, 451, 2739, 461, 1293};

// The search starts at 1 to skip the end mark. A code that is not in the table falls back to type
// 5: 461 gives 11, 700 gives 5.
int DonneTypeElement(int code)
{
    for (int type = 1; type < kNbTypesElementsUsager; ++type)
        if (TypesElementsUsager[type] == code) return type;
    return 5;
}

// A type outside the table, 0 included, gives 2927, the code at which the record readers stop.
int DonneCodeElement(int type)
{
    return type >= 1 && type < kNbTypesElementsUsager ? TypesElementsUsager[type] : 2927;
}

// Arithmetic form for codes 9 to 12 and 2927, where it agrees with the table: 9 gives 1, 12 gives
// 4. The range is left to the caller.
int DonneTypeElementSimple(int code)
{
    return code == 2927 ? 5 : code - 8;
}

// Matches DonneCodeElement for types 1 to 5. Beyond them the two differ: 6 gives 14 here, 2899 in
// the table.
int DonneCodeElementSimple(int type)
{
    return type == 5 ? 2927 : type + 8;
}

// The first matching row wins, so 68 gives 5 (NP) and not 6, and 35 gives 2 (Adv) and not 8. An
// unknown category gives 0.
int DonneSorteDeCategorie(int categorie)
{
    for (int i = 0; i < kNbSortesMotUsager; ++i)
        if (TableSortesMotUsager[i].categorie == categorie) return i;
    return 0;
}

// The match is exact, case included. 0 stands for no match and also for a null text, so callers
// can test the result as a boolean.
int DonneSorteDeNom(const char* texte)
{
    if (texte == nullptr) return 0;
    for (int i = 1; i < kNbSortesMotUsager; ++i)
        if (std::strcmp(TableSortesMotUsager[i].nom, texte) == 0) return i;
    return 0;
}

bool EstNomDeSorte(const char* texte)
{
    return DonneSorteDeNom(texte) != 0;
}

namespace {

void Ecris(bdx::FluxSortie& flux, const char* texte)
{
    flux.Mets(reinterpret_cast<const unsigned char*>(texte), std::strlen(texte));
}

void Ecris(bdx::FluxSortie& flux, const char* texte, int longueur)
{
    if (longueur > 0) flux.Mets(reinterpret_cast<const unsigned char*>(texte), static_cast<unsigned long>(longueur));
}

// Most significant byte first: bytes 0, 1, 2 give 258. The caller must have checked that three
// bytes are readable.
uint32_t Lis24(const unsigned char* p)
{
    return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

// One row of the attribute table that applies: its names in the line export
// and the XML export (null: none), and the traits it adds. A semantic trait
// may be qualified by a class.
struct Ligne {
    const char* nom = nullptr;
    const char* balise = nullptr;
};

// Nom drops rows beyond this limit, while the traits of such rows would still be added. Raise it
// if a kind can yield more names.
constexpr int kMaxLignes = 16;

// The rows of the attribute table that apply to the flags of a word kind, in
// table order; the traits they add go to the collector when given.
class Attributs {
public:
    // The walk runs in the constructor body, after the initialisers have set nb to 0 and stored
    // the collector, so the rows are ready as soon as the object exists. With a null collector
    // only the names are gathered.
    Attributs(int sorte, uint16_t a, RecueilTraits* recueil) : monRecueil(recueil) { Parcours(sorte, a); }

    int nb = 0;
    Ligne lignes[kMaxLignes];

private:
    void Trait(uint16_t code)
    {
        if (monRecueil != nullptr) monRecueil->AjouteTrait(code);
    }
    void Sem(uint16_t code, int16_t classe = 0)
    {
        if (monRecueil != nullptr) monRecueil->AjouteSememe(classe, code, 0, 255, 0, false);
    }
    void Nom(const char* nom, const char* balise)
    {
        if (nb < kMaxLignes) lignes[nb++] = Ligne{nom, balise};
    }

    // A flag bit has a meaning only together with the kind: 0x40 is Langue for kind 1, Temps for
    // 2, Bruit for 3, Personne for 4. Calls outside a flag test apply to every word of the kind.
    void Parcours(int sorte, uint16_t a)
    {
        auto a1 = [a](uint16_t f) { return (a & f) != 0; };
        switch (sorte) {
            case 1:  // Adj
                if (a1(0x80)) Trait(1229);
                if (a1(0x20)) {
                    Sem(1641);
                    Nom("Habitant", "habitant");
                    // Langue counts only under Habitant: flags 0x60 give both rows, 0x40 alone
                    // gives neither.
                    if (a1(0x40)) {
                        Sem(1668);
                        Nom("Langue", "langue");
                    }
                }
                Trait(2510);
                Trait(2512);
                Trait(997);
                break;
            case 2:  // Adv
                if (a1(0x10)) {
                    Trait(1037);
                    Nom("Maniere", "maniere");
                }
                if (a1(0x40)) {
                    Sem(1862);
                    Nom("Temps", "temps");
                }
                if (a1(0x20)) {
                    Sem(1677);
                    Nom("Lieu", "lieu");
                }
                if (a1(0x80)) Trait(1229);
                break;
            case 3:  // Interj
                if (a1(0x10)) Nom("Sensation", "sensation");
                if (a1(0x40)) Nom("Bruit", "bruit");
                if (a1(0x20)) Nom("Message", "message");
                if (a1(0x80)) Trait(1229);
                Trait(1098);
                break;
            case 4:  // Nom
                if (a1(0x20)) {
                    Sem(1466);
                    Nom("Animal", "animal");
                }
                if (a1(0x80)) Trait(1229);
                if (a1(0x40)) {
                    Sem(1645);
                    Nom("Personne", "personne");
                    if (a1(0x08)) {
                        Trait(372);
                        Nom("Fonction", "fonction");
                    }
                }
                if (a1(0x04)) {
                    Sem(1511);
                    Nom("Chose", "chose");
                    if (a1(0x10)) {
                        Trait(1069);
                        Nom("Entite", "entite");
                    }
                }
                break;
            case 5:  // NP
                if (a1(0x80)) Trait(1229);
                // For proper names the main flags exclude each other and the order of the tests
                // sets the priority: with 0x2040, Famille wins and Prenom is not looked at.
                if (a1(0x2000)) {
                    Sem(1726);
                    Sem(1645);
                    Nom("Famille", "famille");
                } else if (a1(0x40)) {
                    Sem(1783);
                    Sem(1645);
                    Nom("Prenom", "prenom");
                } else if (a1(0x20)) {
                    Sem(1645, 581);
                    Nom("Lieu", "lieu");
                    if (a1(0x8000)) {
                        Sem(1524);
                        Nom("Ville", "ville");
                    }
                    if (a1(0x02)) {
                        Sem(1647);
                        Nom("Ile", "ile");
                    }
                    if (a1(0x0800)) {
                        Sem(1677);
                        Nom("VoieDeCirculation", nullptr);
                    }
                    if (a1(0x01)) {
                        Sem(1811);
                        Nom("Region", "region");
                    }
                    // A place with none of the four finer flags gets the general place trait. The
                    // finer flags can combine: 0x8021 gives Lieu, Ville and Region.
                    if (!a1(0x8000) && !a1(0x02) && !a1(0x0800) && !a1(0x01)) Sem(1677);
                } else if (a1(0x08)) {
                    Sem(1532);
                    Sem(1692);
                    Nom("Compagnie", "compagnie");
                } else if (a1(0x04)) {
                    Sem(1692);
                    Nom("Marque", "marque");
                } else if (a1(0x1000)) {
                    // This flag adds the semantic traits of several other rows at once. Its null
                    // line name keeps it out of the line export, while the XML export writes its
                    // tag.
                    for (uint16_t code : {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511}) Sem(code);
                    Nom(nullptr, "autre");
                } else if (a1(0x10)) {
                    Sem(1641);
                    Nom("Habitant", "habitant");
                    if (a1(0x4000)) {
                        Sem(1668);
                        Nom("Langue", "langue");
                    }
                }
                break;
            case 6:  // Acronyme
                if (a1(0x40)) {
                    Sem(1645);
                    Nom("Personne", nullptr);
                    if (a1(0x08)) {
                        Trait(372);
                        Sem(1662);
                        Nom("FonctionSociale", nullptr);
                    }
                } else if (a1(0x04)) {
                    Sem(1511);
                    Nom("Chose", nullptr);
                    if (a1(0x10)) {
                        Trait(1069);
                        Nom("NonComptable", nullptr);
                    }
                } else if (a1(0x08)) {
                    Sem(1532);
                    Sem(1692);
                    Nom("Compagnie", nullptr);
                }
                break;
            case 7:  // Verbe
                Trait(2681);
                break;
            case 8:  // LocutionLatine
                Trait(1037);
                Sem(1862);
                Sem(1677);
                break;
            default: break;
        }
    }

    RecueilTraits* monRecueil;
};

// The word kind whose rows give the XML tags of a category.
int SorteXMLDeCategorie(int categorie)
{
    // Categories not listed, verbs (151) among them, map to kind 0, for which Attributs yields no
    // rows and so no XML tags.
    switch (categorie) {
        case 1: return 3;
        case 35: return 2;
        case 45: return 4;
        case 51: return 1;
        case 68: return 5;
        default: return 0;
    }
}

}  // namespace

// The count is carried by the caller across calls, so '+' stands only between names, as in
// "Habitant+Langue". A null name leaves the count alone and adds no stray separator.
void AjouteNomAttribut(bdx::FluxSortie* flux, const char* nom, int& compte)
{
    if (flux == nullptr || nom == nullptr) return;
    if (compte > 0) flux->Mets('+');
    Ecris(*flux, nom);
    ++compte;
}

namespace {

// Text for an XML element: "&", "<" and ">" as their entities.
void EcrisXML(bdx::FluxSortie& flux, const char* texte, int longueur)
{
    // Works byte by byte, so bytes of multi-byte characters pass unchanged. Quotes are not
    // replaced, which suits element content but not attribute values.
    for (int i = 0; i < longueur; ++i) {
        switch (texte[i]) {
            case '&': Ecris(flux, "&amp;"); break;
            case '<': Ecris(flux, "&lt;"); break;
            case '>': Ecris(flux, "&gt;"); break;
            default: flux.Mets(static_cast<unsigned char>(texte[i])); break;
        }
    }
}

}  // namespace

LexieU::LexieU(IDicoUsager* dicoUsager) : monDicoUsager(dicoUsager)
{
    estLexieUsager = 1;
    monCodeEntree = 0;
}

// The dictionary pointer is not copied here, because Clone passes it to the constructor. A new
// field of this class that must survive cloning belongs in this method.
void LexieU::CopieChampsU(const LexieU& source)
{
    mesAttributs = source.mesAttributs;
    maSorte = source.maSorte;
}

Lexie* LexieU::Clone(Tas* tas, ServicesAnalexLexie* analex, bool profond) const
{
    Tas* cible = TasDeClone(tas);
    if (cible == nullptr) return nullptr;
    // The copy is allocated in the target heap and points to the same user dictionary as the
    // source.
    auto* copie = new (cible) LexieU(monDicoUsager);
    copie->CopieChampsLexie(*this, cible, analex, profond);
    copie->CopieChampsU(*this);
    return copie;
}

Niveau12DeTRIE* LexieU::DonneNiveauUsager() const
{
    Dico* dico = DonneDico();
    return dico != nullptr ? dico->DonneNiveauUsager(-1) : nullptr;
}

// The outputs are written only on success. The pointer leads into the level's own storage, so both
// callers take the read lock first and keep it while they use the bytes.
bool LexieU::DonneEnregistrement(const Niveau12DeTRIE& niveau, const unsigned char** octets, uint32_t* taille) const
{
    // The block's size stands in the two bytes before it; unit 0 and the
    // size bytes come first in the heap.
    const int n = monAdresse;
    if (n < 3) return false;
    const unsigned char* enregistrement = niveau.DonneEntreeDicoUsager(n);
    // The header must be there, and the whole block inside the heap.
    uint32_t bloc = 0;
    if (enregistrement == nullptr || !niveau.DonneLongueurEnregistrement(n, kDebutElements, &bloc)) return false;
    *octets = enregistrement;
    *taille = bloc;
    return true;
}

int32_t LexieU::DonneIdentifiantDico() const
{
    return monDicoUsager != nullptr ? monDicoUsager->DonneIdentifiantDicoUsager() : 0;
}

// User words get negative numbers, built from the dictionary identifier and the record address.
// The product is computed in 64 bits so that it cannot overflow before the final narrowing.
// Without a dictionary the identifier is 0, and address 40 gives -40.
int32_t LexieU::DonneNoLexieUsager() const
{
    const int64_t no = int64_t{DonneIdentifiantDico()} * kFacteurIdentifiant + monAdresse;
    return static_cast<int32_t>(-no);
}

// Header fields used here: byte 4 holds kind and case, bytes 5 to 7 the secondary index, bytes 8
// and 9 the attribute flags. The items follow, each a type byte and a 24-bit value. An unreadable
// record leaves the fields and the collector untouched.
void LexieU::LisTraitsUsager(RecueilTraits& recueil)
{
    Niveau12DeTRIE* niveau = DonneNiveauUsager();
    if (niveau == nullptr) return;
    Niveau12DeTRIE::VerrouLecture verrou(*niveau);
    const unsigned char* r = nullptr;
    uint32_t taille = 0;
    if (!DonneEnregistrement(*niveau, &r, &taille)) return;
    monNoLexie = DonneNoLexieUsager();
    monIndexSecondaire = static_cast<int32_t>(Lis24(r + 5));
    // The flags are stored low byte first, unlike the 24-bit values around them.
    mesAttributs = static_cast<uint16_t>(r[8] | (r[9] << 8));
    // Byte 4 = 0x25 gives kind 5 and case 2; its top bit is ignored. The kind can be as high as
    // 15, hence the bounds tests before the table lookups.
    maSorte = r[4] & 0x0F;
    MetsCasse(static_cast<uint8_t>((r[4] >> 4) & 7));
    // Must follow the reading of mesAttributs, which it consults. The null stream means that only
    // traits are produced.
    AjouteAttributs(maSorte, nullptr, &recueil);
    // The items, up to a type 0 or the end of the record.
    for (uint32_t i = kDebutElements; i < taille && r[i] != 0; i += kTailleElement) {
        // A last item cut short by the end of the block is dropped rather than read past it.
        if (i + kTailleElement > taille) break;
        const int type = r[i];
        const int32_t valeur = static_cast<int32_t>(Lis24(r + i + 1));
        const auto code = static_cast<uint16_t>(DonneCodeElement(type));
        switch (type) {
            case 1:
            case 2:
            case 3:
            case 4:
            // The value of these items locates text and is not passed on; DonneTexteTraitUsager
            // fetches the text on demand.
            case 10: recueil.AjouteTrait(code, 0); break;
            case 7:
            case 8:
            case 9:
            case 11:
            // Here the value itself is the information: type 7 with bytes 0, 1, 2 adds trait 437
            // with value 258.
            case 12: recueil.AjouteTrait(code, valeur); break;
            case 6:
                // The shift is the position of the lowest set bit: value 8 gives 3. Zero is
                // handled apart because __builtin_ctz is undefined for it.
                maValeurRegistre = valeur;
                monDecalageRegistre =
                    static_cast<uint8_t>(valeur == 0 ? 0 : __builtin_ctz(static_cast<uint32_t>(valeur)));
                break;
            default:
                // The word's own text ends the items.
                recueil.AjouteTrait(2927, 0);
                return;
        }
    }
}

// Serves both reading (collector, no stream) and the line export (stream). One count runs through
// all three steps, so their names join up with '+'.
void LexieU::AjouteAttributs(int sorte, bdx::FluxSortie* flux, RecueilTraits* recueil)
{
    int compte = 0;
    // The collector is searched as well as the lexeme, so the trait is found in either place.
    if (ATrait(1293) || (recueil != nullptr && ChercheTrait(1293, recueil->mesTraits))) {
        AjouteNomAttribut(flux, "NePasUtiliserPourAnalyse", compte);
    }
    const Attributs attributs(sorte, mesAttributs, recueil);
    for (int i = 0; i < attributs.nb; ++i) AjouteNomAttribut(flux, attributs.lignes[i].nom, compte);
    if (sorte == 8) {
        int32_t valeur = 0;
        // The value comes from the stored record, so it is checked against the table before it
        // serves as an index.
        if (ATrait(461, &valeur) && valeur >= 0 && valeur < kNbSortesLocution)
            AjouteNomAttribut(flux, TableSortesLocution[valeur].nom, compte);
    }
}

// Returns the number of bytes copied, without the closing zero. On any failure the result is 0
// and, if there is room for a byte, dest holds an empty string.
int LexieU::DonneTexteTraitUsager(int code, int, char* dest, int capacite, bool* drapeau)
{
    if (drapeau != nullptr) *drapeau = false;
    if (dest == nullptr || capacite <= 0) return 0;
    dest[0] = 0;
    // These codes reach their string through a secondary record, whereas 2927 gives the string
    // position directly.
    const bool forme = (code >= 9 && code <= 12) || code == 2739;
    if (code != 2927 && !forme) return 0;
    Niveau12DeTRIE* niveau = DonneNiveauUsager();
    if (niveau == nullptr) return 0;
    Niveau12DeTRIE::VerrouLecture verrou(*niveau);
    const unsigned char* r = nullptr;
    uint32_t taille = 0;
    if (!DonneEnregistrement(*niveau, &r, &taille)) return 0;
    for (uint32_t i = kDebutElements; i + kTailleElement <= taille && r[i] != 0; i += kTailleElement) {
        const int type = r[i];
        // The test on 12 keeps an unknown type, which DonneCodeElement would turn into 2927, from
        // passing for the word's own text.
        if (type > 12 || DonneCodeElement(type) != code) {
            // The word's own text ends the items.
            if (DonneCodeElement(type) == 2927) return 0;
            continue;
        }
        int chaine = static_cast<int>(Lis24(r + i + 1));
        if (forme) {
            // A form's item names its secondary record, whose last four
            // bytes give the string.
            const unsigned char* s = niveau->DonneEntreeDicoUsager(chaine);
            // Bytes 8 to 11 are read below, so the address of the last one is tested as well as
            // the start.
            if (s == nullptr || niveau->DonneEntreeDicoUsager(chaine + 11) == nullptr) return 0;
            const uint32_t n = (uint32_t{s[8]} << 24) | (uint32_t{s[9]} << 16) | (uint32_t{s[10]} << 8) | s[11];
            // A larger value would turn negative in the int that holds the string position.
            if (n > 0x7FFFFFFF) return 0;
            chaine = static_cast<int>(n);
        }
        const char* texte = niveau->DonneChaineDicoUsager(chaine);
        if (texte == nullptr) return 0;
        // Longer text is cut to fit: with a capacity of 8, a 10-byte string yields 7 bytes and the
        // zero. The copy is made while the read lock is still held.
        const int n = std::min(static_cast<int>(std::strlen(texte)), capacite - 1);
        std::memcpy(dest, texte, static_cast<std::size_t>(n));
        dest[n] = 0;
        return n;
    }
    return 0;
}

// Index 0 means no secondary record, and is answered with an empty string. Otherwise the result
// points into the buffer from DonneTampon, so it is not the caller's to free.
const char* LexieU::DonneDefinitionUsager()
{
    if (monIndexSecondaire == 0 || monDicoUsager == nullptr) return "";
    char* tampon = DonneTampon();
    if (tampon == nullptr) return "";
    const int n = monDicoUsager->LisDefinitionUsager(monIndexSecondaire, tampon, kTailleTampon);
    // The clamp keeps the closing zero inside the buffer even if the reported length is negative
    // or exceeds its size.
    tampon[std::clamp(n, 0, kTailleTampon - 1)] = 0;
    return tampon;
}

bool LexieU::EstNomDeSocieteOuMarque() const
{
    // Flag 0x1000 gives a proper name the company and brand traits along with many others, so
    // these traits say nothing specific there and the answer is settled before the base class is
    // asked.
    if (DonneCategorie() == 68 && (mesAttributs & 0x1000) != 0) return false;
    return Lexie::EstNomDeSocieteOuMarque();
}

uint16_t LexieU::CategorieDeSorte() const
{
    // A Latin locution can act as an adjective or an adverb, so its category is taken from the
    // lexeme and not from its table row.
    if (maSorte == 8) return DonneCategorie();
    return maSorte < kNbSortesMotUsager ? TableSortesMotUsager[maSorte].categorie : 0;
}

void LexieU::EcrisFormesExport(bdx::FluxSortie& flux)
{
    const uint16_t categorie = CategorieDeSorte();
    static constexpr int kGenresNombres[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& gn : kGenresNombres) {
        // The tab comes before the category test so that a word without inflected forms still
        // fills its four columns. Verbs (151) and adverbs (35) fall outside the range and leave
        // them empty.
        flux.Mets('\t');
        if (categorie < 45 || categorie > 150) continue;
        char forme[NiveauDeTRIE::kMaxChaine];
        int longueur = 0;
        DonneFormeFlechie(1, gn[0], gn[1], 0, 0x400, forme, sizeof forme, longueur);
        Ecris(flux, forme, std::clamp(longueur, 0, static_cast<int>(sizeof forme) - 1));
    }
}

void LexieU::EcrisLigneExport(bdx::FluxSortie& flux)
{
    const char* definition = DonneDefinitionUsager();
    EcrisLigneExportMot(
        flux, DonneGraphie(), maSorte < kNbSortesMotUsager ? TableSortesMotUsager[maSorte].nom : "",
        [this](bdx::FluxSortie& f) { EcrisFormesExport(f); },
        [this](bdx::FluxSortie& f) {
            // A scratch collector: the traits added to it are discarded, since only the names
            // written to the stream matter here.
            RecueilTraits recueil;
            AjouteAttributs(maSorte, &f, &recueil);
        },
        definition != nullptr ? definition : "");
}

void LexieU::EcrisAttributsXML(int categorie, bdx::FluxSortie& flux)
{
    const Attributs attributs(SorteXMLDeCategorie(categorie), mesAttributs, nullptr);
    bool ouvert = false;
    for (int i = 0; i < attributs.nb; ++i) {
        const char* balise = attributs.lignes[i].balise;
        if (balise == nullptr) continue;
        // The enclosing element is opened at the first row that has a tag, so a word without tags
        // gets no empty block.
        if (!ouvert) Ecris(flux, "  <attributs>\n");
        ouvert = true;
        Ecris(flux, "    <");
        Ecris(flux, balise);
        Ecris(flux, "/>\n");
    }
    if (ouvert) Ecris(flux, "  </attributs>\n");
}

void LexieU::EcrisXMLExport(bdx::FluxSortie& flux, bool elision)
{
    Ecris(flux, "<mot>\r");
    Ecris(flux, "  <graphie>");
    const char* graphie = DonneGraphie();
    EcrisXML(flux, graphie, static_cast<int>(std::strlen(graphie)));
    Ecris(flux, "</graphie>\r");
    Ecris(flux, "  <categorie>");
    Ecris(flux, maSorte < kNbSortesMotUsager ? TableSortesMotUsager[maSorte].nom : "");
    Ecris(flux, "</categorie>\r");
    const uint16_t categorie = CategorieDeSorte();
    // Same category range as in EcrisFormesExport, so both exports give inflected forms for the
    // same words.
    if (categorie >= 45 && categorie <= 150) {
        static constexpr struct {
            int genre, nombre;
            const char* balise;
        } kFormes[4] = {{1, 1, "mascSing"}, {1, 2, "mascPlur"}, {2, 1, "femSing"}, {2, 2, "femPlur"}};
        bool ouvert = false;
        for (const auto& f : kFormes) {
            char forme[NiveauDeTRIE::kMaxChaine];
            int longueur = 0;
            DonneFormeFlechie(1, f.genre, f.nombre, 0, elision ? 0x401 : 0x400, forme, sizeof forme, longueur);
            longueur = std::clamp(longueur, 0, static_cast<int>(sizeof forme) - 1);
            // A missing form is skipped with its tag, unlike the line export, which keeps an empty
            // column for it.
            if (longueur == 0) continue;
            if (!ouvert) Ecris(flux, "  <morphos>\n");
            ouvert = true;
            Ecris(flux, "    <");
            Ecris(flux, f.balise);
            Ecris(flux, ">");
            EcrisXML(flux, forme, longueur);
            Ecris(flux, "</");
            Ecris(flux, f.balise);
            Ecris(flux, ">\n");
        }
        if (ouvert) Ecris(flux, "  </morphos>\n");
    }
    EcrisAttributsXML(categorie, flux);
    Ecris(flux, "  <definition>");
    EcrisTexteEchappe(flux, DonneDefinitionUsager(), true);
    Ecris(flux, "</definition>\r");
    Ecris(flux, "</mot>");
}
